// The keys: shortcut keys, Shift+Tab, the key-down table, releases and the repeat rule, and the
// attribute of the ribbon and style buttons.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Rekorder.h"
#include "Zeilentext.h"
#include "window/logik/Knoepfe.h"
#include "window/logik/Tastatur.h"

using Protokoll = std::vector<std::string>;
using Toene = std::vector<int>;

namespace {
// Each modifier set names only the flags it turns on and leaves the rest false, so `ohne` stands
// for a plain key with nothing held.
constexpr Modifikatoren ohne{};
constexpr Modifikatoren strg{.Strg = true};
constexpr Modifikatoren umschalt{.Umschalt = true};

// Builds the default state and moves only the carriage. The tables rely on the other defaults kept
// here: Tabulatorweite 10, Spalten_max 60, Klingelabstand 10, and the 65 lines and 61 columns
// shown in the status texts.
Zustand an(int zeile, int spalte) {
    Zustand z = Standardzustand();
    z.akt_Zeile = zeile;
    z.akt_Spalte = spalte;
    return z;
}
}  // namespace

// Tone 2 is the tab's own sound. Tone 3 is the bell. From 45 the stop at 50 is reached, so the
// bell follows the tab tone. Any move that ends on column 60 gives the bell alone, even from 60
// itself, where the carriage does not move.
TEST(Tab, SpringtZumNaechstenTabstoppOderZurLetztenSpalte) {
    struct Fall {
        int von, nach;
        Toene toene;
    };
    // Tabulatorweite 10, Spalten_max 60, Klingelabstand 10.
    const Fall faelle[] = {{0, 10, {2}},     {10, 20, {2}}, {9, 10, {2}},  {39, 40, {2}},
                           {45, 50, {2, 3}}, {50, 60, {3}}, {55, 60, {3}}, {60, 60, {3}}};
    // Each case gets a fresh state and recorder, so no sound or status from one case can reach the
    // next.
    for (const Fall& f : faelle) {
        Zustand z = an(0, f.von);
        Rekorder r(z);
        // A true result means FormShortCut took the key itself.
        EXPECT_TRUE(FormShortCut(z, r, Taste::Tab, ohne));
        EXPECT_EQ(z.akt_Spalte, f.nach) << f.von;
        EXPECT_EQ(r.Sounds(), f.toene) << f.von;
        EXPECT_EQ(r.Protokoll.back(), "UpdateStatusPanel");
        // The status column is one-based. A carriage on column 50 reads "Spalte 51 von 61".
        EXPECT_EQ(r.Status.back().Spalte, QStringLiteral("Spalte %1 von 61").arg(f.nach + 1));
    }
}

// With Tabulatorweite 0 there are no stops, so Tab and Shift+Tab each move one column: 7 to 8,
// then back to 7.
TEST(Tab, OhneTabulatorweiteSchrittFuerSchritt) {
    Zustand z = an(0, 7);
    z.Tabulatorweite = 0;
    Rekorder r(z);
    FormShortCut(z, r, Taste::Tab, ohne);
    EXPECT_EQ(z.akt_Spalte, 8);
    ShiftTabExecute(z, r);
    EXPECT_EQ(z.akt_Spalte, 7);
}

// The targets in the table fit one stop below the stop at or left of the carriage, clamped at 0.
// For example, 25 lies past stop 20, so it goes to 10, and 5 would reach -10, so it stops at 0.
// The bell (3) sounds only when the carriage lands on column 0.
TEST(ShiftTab, ZurueckZumVorigenTabstopp) {
    struct Fall {
        int von, nach, ton;
    };
    const Fall faelle[] = {{20, 10, 2}, {25, 10, 2}, {15, 0, 3}, {10, 0, 3},
                           {5, 0, 3},   {0, 0, 3},   {60, 50, 2}};
    for (const Fall& f : faelle) {
        Zustand z = an(0, f.von);
        Rekorder r(z);
        ShiftTabExecute(z, r);
        EXPECT_EQ(z.akt_Spalte, f.nach) << f.von;
        // Shift+Tab moves the carriage, updates the status and sounds last. Tab instead ends with
        // the status update.
        EXPECT_EQ(r.Protokoll, (Protokoll{"bewegeschlitten", "UpdateStatusPanel",
                                          "Sound " + std::to_string(f.ton)}))
            << f.von;
    }
}

TEST(FormShortCut, BildtastenEndeUndPos1) {
    struct Fall {
        Taste taste;
        int zeile, spalte;
        Protokoll protokoll;
    };
    const Fall faelle[] = {
        {Taste::Bild_hoch, 0, 30, {"zeichne_mit_timer", "Sound 3", "UpdateStatusPanel"}},
        {Taste::Bild_runter, 64, 30, {"zeichne_mit_timer", "Sound 3", "UpdateStatusPanel"}},
        {Taste::Ende, 20, 60, {"bewegeschlitten", "Sound 3", "UpdateStatusPanel"}},
        {Taste::Pos1, 20, 0, {"bewegeschlitten", "Sound 3", "UpdateStatusPanel"}},
    };
    for (const Fall& f : faelle) {
        Zustand z = an(20, 30);
        Rekorder r(z);
        EXPECT_TRUE(FormShortCut(z, r, f.taste, ohne));
        EXPECT_EQ(z.akt_Zeile, f.zeile);
        EXPECT_EQ(z.akt_Spalte, f.spalte);
        EXPECT_EQ(r.Protokoll, f.protokoll);
    }
}

// With Shift, Ctrl or Alt held, FormShortCut refuses even its five keys. Other keys are refused
// even when plain. A refused key leaves no entry in the log.
TEST(FormShortCut, NimmtNurDieFuenfTastenOhneModifikator) {
    for (Modifikatoren mod : {umschalt, strg, Modifikatoren{.Alt = true}}) {
        for (Taste t :
             {Taste::Tab, Taste::Bild_hoch, Taste::Bild_runter, Taste::Ende, Taste::Pos1}) {
            Zustand z = an(20, 30);
            Rekorder r(z);
            EXPECT_FALSE(FormShortCut(z, r, t, mod));
            EXPECT_TRUE(r.Protokoll.empty());
        }
    }
    for (Taste t : {Taste::Eingabe, Taste::Links, Taste::Rueck, Taste::Leertaste, Taste::Andere}) {
        Zustand z = an(20, 30);
        Rekorder r(z);
        EXPECT_FALSE(FormShortCut(z, r, t, ohne));
        EXPECT_TRUE(r.Protokoll.empty());
    }
}

TEST(FormKeyDown, BewegungstastenUndEingabe) {
    struct Fall {
        const char* name;
        Taste taste;
        bool sm_modus;
        int zeile, spalte;
        int zeile_danach, spalte_danach;
        Toene toene;
    };
    const Fall faelle[] = {
        {"Enter feeds a line", Taste::Eingabe, false, 3, 17, 4, 0, {7}},
        {"Enter on the last line", Taste::Eingabe, false, 64, 17, 64, 17, {3}},
        {"Left steps", Taste::Links, false, 3, 5, 3, 4, {10}},
        {"Left onto column 0", Taste::Links, false, 3, 1, 3, 0, {3}},
        {"Left wraps to the line above", Taste::Links, false, 3, 0, 2, 60, {10}},
        {"Left does not wrap in SM mode", Taste::Links, true, 3, 0, 3, 0, {}},
        {"Left at the page's start", Taste::Links, false, 0, 0, 0, 0, {}},
        {"Right steps", Taste::Rechts, false, 3, 5, 3, 6, {10}},
        {"Right onto the last column", Taste::Rechts, false, 3, 59, 3, 60, {3}},
        {"Right wraps to the line below", Taste::Rechts, false, 3, 60, 4, 0, {10}},
        {"Right does not wrap in SM mode", Taste::Rechts, true, 3, 60, 3, 60, {}},
        {"Right at the page's end", Taste::Rechts, false, 64, 60, 64, 60, {}},
        {"Up", Taste::Hoch, false, 5, 9, 4, 9, {10}},
        {"Up onto line 0", Taste::Hoch, false, 1, 9, 0, 9, {3, 10}},
        {"Up on line 0", Taste::Hoch, false, 0, 9, 0, 9, {}},
        {"Down", Taste::Runter, false, 5, 9, 6, 9, {10}},
        {"Down onto the last line", Taste::Runter, false, 63, 9, 64, 9, {3, 10}},
        {"Down on the last line", Taste::Runter, false, 64, 9, 64, 9, {}},
        {"Escape", Taste::Escape, false, 5, 9, 5, 9, {}},
        {"a key without a row", Taste::Andere, false, 5, 9, 5, 9, {}},
    };
    for (const Fall& f : faelle) {
        Zustand z = an(f.zeile, f.spalte);
        z.SM_Modus = f.sm_modus;
        Rekorder r(z);
        FormKeyDown(z, r, f.taste, ohne);
        EXPECT_EQ(z.akt_Zeile, f.zeile_danach) << f.name;
        EXPECT_EQ(z.akt_Spalte, f.spalte_danach) << f.name;
        EXPECT_EQ(r.Sounds(), f.toene) << f.name;
        // Only the key with no row is exempt from the check that the log ends with a status
        // update.
        if (f.taste != Taste::Andere) {
            EXPECT_EQ(r.Protokoll.back(), "UpdateStatusPanel") << f.name;
        }
    }
}

TEST(FormKeyDown, EnterWagenruecklaufUndZeilenschaltung) {
    Zustand z = an(3, 17);
    Rekorder r(z);
    FormKeyDown(z, r, Taste::Eingabe, ohne);
    EXPECT_EQ(r.Protokoll,
              (Protokoll{"bewegeschlitten", "zeichne_mit_timer", "Sound 7", "UpdateStatusPanel"}));
    EXPECT_EQ(r.Status[0].Zeile, QStringLiteral("Zeilen 5 von 65"));
    EXPECT_EQ(r.Status[0].Spalte, QStringLiteral("Spalte 1 von 61"));
}

// Escape redraws the page and its characters without a sound. It does not move the carriage.
TEST(FormKeyDown, EscapeZeichnetDieSeiteNeu) {
    Zustand z = an(3, 17);
    Rekorder r(z);
    FormKeyDown(z, r, Taste::Escape, ohne);
    EXPECT_EQ(r.Protokoll, (Protokoll{"zeichnen", "buchstaben_zeichnen", "UpdateStatusPanel"}));
}

// Backspace and Delete blank one cell as a typewriter's correction key does: nothing moves, the
// attribute stays, the overstrikes on that cell go, and the count falls only for a character it
// counted. Line 2 holds "Hallo" in red and a ! in the last column; there are overstrikes on the
// second l, the o and the !, and one on the line below.
TEST(FormKeyDown, RueckUndEntfLeerenEineZelle) {
    // `geleert` is the column that is blanked. For Backspace it is the cell left of the carriage;
    // for Delete it is the cell under the carriage.
    struct Fall {
        const char* name;
        Taste taste;
        int spalte;
        int zahl;     // Zeichenzahl before the key
        int geleert;  // the column blanked, or -1
        int zahl_danach;
        int spalte_danach;
        std::string zeile_danach;
        Protokoll protokoll;
    };
    // Both keys log the same redraw and carriage steps; only the tone differs, 8 for Backspace and
    // 9 for Delete.
    const Protokoll rueck{"zeichnen", "buchstaben_zeichnen", "bildzeichnen", "bewegeschlitten",
                          "Sound 8",  "UpdateStatusPanel"};
    const Protokoll entf{"zeichnen", "buchstaben_zeichnen", "bildzeichnen", "bewegeschlitten",
                         "Sound 9",  "UpdateStatusPanel"};
    const std::string voll = "Hallo" + std::string(55, ' ') + "!";
    // Backspace from column 5 blanks the o in column 4, lowers the count from 7 to 6 and leaves
    // the carriage on 4. Delete on column 3 blanks the second l and steps to 4. Delete on column
    // 60 blanks the "!" and stays there, so only "Hallo" is left in the expected text. A blank
    // cell or a count of 0 leaves the count as it was.
    const Fall faelle[] = {
        {"Backspace blanks the cell left of the carriage", Taste::Rueck, 5, 7, 4, 6, 4,
         "Hall" + std::string(56, ' ') + "!", rueck},
        {"Backspace on column 0 only sounds",
         Taste::Rueck,
         0,
         7,
         -1,
         7,
         0,
         voll,
         {"Sound 8", "UpdateStatusPanel"}},
        {"Backspace on a blank cell", Taste::Rueck, 8, 7, 7, 7, 7, voll, rueck},
        {"Backspace with nothing counted", Taste::Rueck, 5, 0, 4, 0, 4,
         "Hall" + std::string(56, ' ') + "!", rueck},
        {"Backspace on a blank cell, nothing counted", Taste::Rueck, 8, 0, 7, 0, 7, voll, rueck},
        {"Delete blanks the cell under the carriage and steps on", Taste::Entf, 3, 7, 3, 6, 4,
         "Hal o" + std::string(55, ' ') + "!", entf},
        {"Delete on the last column stays there", Taste::Entf, 60, 7, 60, 6, 60, "Hallo", entf},
        {"Delete on a blank cell", Taste::Entf, 7, 7, 7, 7, 8, voll, entf},
        {"Delete with nothing counted", Taste::Entf, 60, 0, 60, 0, 60, "Hallo", entf},
        {"Delete on a blank cell, nothing counted", Taste::Entf, 7, 0, 7, 0, 8, voll, entf},
    };
    for (const Fall& f : faelle) {
        Zustand z = an(2, f.spalte);
        Schreibe(z, 2, 0, "Hallo", rot);
        Schreibe(z, 2, 60, "!", blau);
        Schreibe(z, 3, 4, "x");
        z.Zeichenzahl = f.zahl;
        z.XFeld[1] = {u'/', 0, 4, 2, 1};   // on the o
        z.XFeld[2] = {u'/', 0, 4, 3, 1};   // on the line below
        z.XFeld[3] = {u'-', 0, 3, 2, 1};   // on the second l
        z.XFeld[7] = {u'-', 0, 60, 2, 1};  // on the !
        // A copy taken before the key, so the attributes and overstrike positions can be compared
        // with it afterwards.
        const Zustand vorher = z;
        Rekorder r(z);

        FormKeyDown(z, r, f.taste, ohne);
        EXPECT_EQ(Zeilentext(z, 2), f.zeile_danach) << f.name;
        EXPECT_EQ(Zeilentext(z, 3), "    x") << f.name;
        // The blanked cell gets a blank character but keeps its attribute: red for a letter of
        // "Hallo", blue for the "!".
        if (f.geleert >= 0) {
            EXPECT_EQ(z.BuchstabenFeld(2, f.geleert),
                      (TBuchstabe{u' ', vorher.BuchstabenFeld(2, f.geleert).attribut}))
                << f.name << ": the attribute stays";
        }
        for (std::size_t i : {1u, 3u, 7u}) {
            const bool auf_der_zelle = vorher.XFeld[i].spalte == f.geleert;
            EXPECT_EQ(z.XFeld[i].frei(), auf_der_zelle) << f.name << ", entry " << i;
        }
        EXPECT_EQ(z.XFeld[2], vorher.XFeld[2]) << f.name;
        EXPECT_EQ(z.Zeichenzahl, f.zahl_danach) << f.name;
        EXPECT_EQ(z.akt_Spalte, f.spalte_danach) << f.name;
        EXPECT_EQ(r.Protokoll, f.protokoll) << f.name;
        // Every case, including the one that only sounds, makes exactly one status update.
        ASSERT_EQ(r.Status.size(), 1u) << f.name;
        if (f.geleert >= 0) {
            EXPECT_EQ(r.Status[0].Spalte,
                      QStringLiteral("Spalte %1 von 61").arg(f.spalte_danach + 1))
                << f.name;
            EXPECT_EQ(r.Status[0].Zeichen, QStringLiteral("Zeichen %1 von 0").arg(f.zahl_danach))
                << f.name;
        } else {
            // When no cell was blanked, the status update carries neither a column nor a character
            // count.
            EXPECT_FALSE(r.Status[0].Spalte || r.Status[0].Zeichen) << f.name;
        }
    }
}

// Both keys give tone 4 on the first key-down and set Taste_gehalten. A second key-down while the
// key is held makes no sound.
TEST(FormKeyDown, UmschaltUndFeststellKlingenNichtBeimHalten) {
    for (Taste t : {Taste::Umschalt, Taste::Feststell}) {
        Zustand z = an(0, 0);
        Rekorder r(z);
        FormKeyDown(z, r, t, umschalt);
        FormKeyDown(z, r, t, umschalt);
        EXPECT_EQ(r.Sounds(), Toene{4});
        EXPECT_TRUE(z.Taste_gehalten);
    }
}

// On release, Backspace and Delete give 6, Shift gives 4 and Caps Lock gives 5. Other keys are
// silent. Every release clears Taste_gehalten.
TEST(FormKeyUp, TonDerLoslassendenTasteUndTasteFrei) {
    struct Fall {
        Taste taste;
        Toene toene;
    };
    const Fall faelle[] = {{Taste::Rueck, {6}},     {Taste::Entf, {6}}, {Taste::Umschalt, {4}},
                           {Taste::Feststell, {5}}, {Taste::Tab, {}},   {Taste::Andere, {}}};
    for (const Fall& f : faelle) {
        Zustand z;
        z.Taste_gehalten = true;
        Rekorder r(z);
        FormKeyUp(z, r, f.taste);
        EXPECT_EQ(r.Sounds(), f.toene);
        EXPECT_FALSE(z.Taste_gehalten);
    }
}

// A held key: the platform repeats its key-down and, on X11, sends a synthetic release before
// every repeat. Only the real release at the end counts.
TEST(Tastenwiederholung, GehalteneRueckUndEntfTasten) {
    // `wiederholungston` is the Tastenwiederholungston setting. `toene` lists the tones from the
    // first key-down to the real release.
    struct Fall {
        Taste taste;
        bool wiederholungston;
        Toene toene;
    };
    // With the repeat tone off, only the first key-down's tone and the real release's 6 sound.
    // With it on, each of the two repeats sounds its key's tone as well.
    const Fall faelle[] = {{Taste::Rueck, false, {8, 6}},
                           {Taste::Rueck, true, {8, 8, 8, 6}},
                           {Taste::Entf, false, {9, 6}},
                           {Taste::Entf, true, {9, 9, 9, 6}}};
    for (const Fall& f : faelle) {
        Zustand z = an(0, 30);
        z.Tastenwiederholungston = f.wiederholungston;
        Rekorder r(z);
        FormKeyDown(z, r, f.taste, ohne);
        for (int i = 0; i < 2; ++i) {
            // `true` marks the synthetic release. It neither sounds nor clears the hold, so the
            // next key-down still counts as a repeat.
            FormKeyUp(z, r, f.taste, true);
            FormKeyDown(z, r, f.taste, ohne);
        }
        FormKeyUp(z, r, f.taste);
        EXPECT_EQ(r.Sounds(), f.toene);
        // From column 30, the three key-downs leave Backspace on 27 and Delete on 33, whether the
        // repeat tone is on or not.
        EXPECT_EQ(z.akt_Spalte, f.taste == Taste::Rueck ? 27 : 33) << "every repeat acts";
        EXPECT_FALSE(z.Taste_gehalten);
    }
}

TEST(FormKeyDown, StrgTastenRufenDieLueckenbefehle) {
    // Ctrl turns Backspace, Delete and Space into commands that close or open a gap in the line
    // instead of blanking or striking.
    Zustand z = an(0, 2);
    Schreibe(z, 0, 0, "abcd");
    z.Zeichenzahl = 4;
    Rekorder r(z);

    FormKeyDown(z, r, Taste::Rueck, strg);  // deletes b, closes the gap
    EXPECT_EQ(Zeilentext(z, 0), "acd");
    EXPECT_EQ(z.akt_Spalte, 1);
    FormKeyDown(z, r, Taste::Entf, strg);  // deletes c
    EXPECT_EQ(Zeilentext(z, 0), "ad");
    // Ctrl+Space puts a blank into the line at the carriage, shifting "d" right by one. The
    // carriage stays on column 1.
    FormKeyDown(z, r, Taste::Leertaste, strg);
    EXPECT_EQ(Zeilentext(z, 0), "a d");
    EXPECT_EQ(z.akt_Spalte, 1);
    // Each deletion sounds 9, and the inserted blank sounds 2.
    EXPECT_EQ(r.Sounds(), (Toene{9, 9, 2}));

    // With Shift as well, Backspace is the plain key again: it blanks and steps back.
    r.leeren();
    FormKeyDown(z, r, Taste::Rueck, Modifikatoren{.Umschalt = true, .Strg = true});
    // The blank in column 0 comes from this key. The blank in column 1 is the one Ctrl+Space put
    // there.
    EXPECT_EQ(Zeilentext(z, 0), "  d");
    EXPECT_EQ(z.akt_Spalte, 0);
}

TEST(FormKeyDown, StrgEnterSchiebtEineLeerzeileEinUndSchaltetWeiter) {
    Zustand z = an(3, 17);
    Schreibe(z, 3, 0, "erste");
    Schreibe(z, 4, 0, "zweite");
    Rekorder r(z);
    FormKeyDown(z, r, Taste::Eingabe, strg);
    EXPECT_EQ(Zeilentext(z, 3), "");
    EXPECT_EQ(Zeilentext(z, 4), "erste");
    EXPECT_EQ(Zeilentext(z, 5), "zweite");
    EXPECT_EQ(z.akt_Zeile, 4);
    EXPECT_EQ(z.akt_Spalte, 0);
    EXPECT_EQ(r.Protokoll,
              (Protokoll{"zeichnen", "buchstaben_zeichnen", "Sound 7", "bewegeschlitten",
                         "zeichne_mit_timer", "Sound 7", "UpdateStatusPanel"}));
}

TEST(FormKeyDown, StrgEnterAufDerLetztenZeileWirdGemeldetUndKlingelt) {
    Zustand z = an(64, 17);
    Rekorder r(z);
    FormKeyDown(z, r, Taste::Eingabe, strg);
    EXPECT_EQ(r.Protokoll,
              (Protokoll{"Nachricht: Am Seitenende kann keine Zeile eingeschoben werden!",
                         "Sound 3", "UpdateStatusPanel"}));
}

// Each pair links a button to the bits it should add. Fettkursiv's 24 is the sum of Standardfett's
// 8 and Standardkursiv's 16. The expected attribute is the style's bits OR'd with the colour's.
TEST(AttributAusKnoepfen, JeEinKnopfJederGruppe) {
    struct Stil {
        bool Knopfstellung::*knopf;
        std::uint8_t bits;
    };
    const Stil stile[] = {{&Knopfstellung::Standard, 0},
                          {&Knopfstellung::Standardfett, 8},
                          {&Knopfstellung::Standardkursiv, 16},
                          {&Knopfstellung::Fettkursiv, 24}};
    const Stil farben[] = {{&Knopfstellung::schwarz, schwarz}, {&Knopfstellung::blau, blau},
                           {&Knopfstellung::rot, rot},         {&Knopfstellung::gruen, gruen},
                           {&Knopfstellung::grau, grau},       {&Knopfstellung::Orange, Orange}};
    for (const Stil& s : stile) {
        for (const Stil& f : farben) {
            // Standard and schwarz are set false, so neither adds to the result. Each pass then
            // presses exactly one style and one colour.
            Knopfstellung k{.Standard = false, .schwarz = false};
            k.*s.knopf = true;
            k.*f.knopf = true;
            EXPECT_EQ(Attribut_aus_Knoepfen(k), s.bits | f.bits);
        }
    }
}

TEST(AttributAusKnoepfen, DieReihenfolgeEntscheidet) {
    EXPECT_EQ(Attribut_aus_Knoepfen({.Standard = false, .schwarz = false}), 0)
        << "no ribbon button down: black";
    // Standard is applied after Standardfett and clears it; grau after gruen adds to it.
    EXPECT_EQ(Attribut_aus_Knoepfen({.Standard = true, .Standardfett = true}), 0);
    EXPECT_EQ(Attribut_aus_Knoepfen({.schwarz = false, .gruen = true, .grau = true}), 7);
}
