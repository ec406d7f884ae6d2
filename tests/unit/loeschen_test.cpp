// The five commands that close or open a gap within a line or page.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Rekorder.h"
#include "Zeilentext.h"
#include "window/logik/Loeschen_Einfuegen.h"

using Protokoll = std::vector<std::string>;
using Toene = std::vector<int>;

namespace {
// Page 1 of two, cursor on line 2: "Hallo Welt" in red on line 2, text above, below and on the
// next page, and an overstrike on each of them.
Zustand Zweiseitig(int spalte) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    Schreibe(z, 1, 0, "oben");
    Schreibe(z, 2, 0, "Hallo Welt", rot);
    Schreibe(z, 3, 0, "unten", blau);
    Schreibe(z, 65 + 2, 0, "Seite 2");
    // The count is taken before the overstrikes are added: "oben" 4, "HalloWelt" 9 and "unten" 5,
    // which is 18 for page 1.
    Zeichen_zaehlen(z);
    // Entries read as character, attribute, column, line, page; entry 0 stays free.
    z.XFeld[1] = {u'/', 0, 1, 2, 1};  // on the a of Hallo
    z.XFeld[2] = {u'/', 0, 6, 2, 1};  // on the W
    z.XFeld[3] = {u'/', 0, 1, 3, 1};  // line below
    z.XFeld[4] = {u'/', 0, 6, 2, 2};  // same place on page 2
    z.XFeld[5] = {u'/', 0, 1, 1, 1};  // line above
    z.akt_Zeile = 2;
    z.akt_Spalte = spalte;
    return z;
}
}  // namespace

TEST(ZeichenLoeschen, ZiehtDenRestDerZeileNachLinks) {
    Zustand z = Zweiseitig(1);
    z.Dateiname = "/tmp/Brief.qxt";
    const int zahl = z.Zeichenzahl;
    // The Rekorder records every callback of the command in order in Protokoll, keeps the status
    // texts in Status, and gives back the sounds played.
    Rekorder r(z);

    Zeichen_loeschen(z, r);
    EXPECT_EQ(Zeilentext(z, 2), "Hllo Welt");
    // The nine remaining characters keep their red while they shift, and the freed column 60
    // becomes a default blank.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(z.BuchstabenFeld(2, c).attribut, rot) << c;
    EXPECT_EQ(z.BuchstabenFeld(2, 60), TBuchstabe{});
    EXPECT_EQ(z.XFeld[1], XBuchstabe{}) << "the deleted cell's overstrike is cleared";
    EXPECT_EQ(z.XFeld[2], (XBuchstabe{u'/', 0, 5, 2, 1})) << "stays on the W";
    // Overstrikes on another line or page keep their column.
    EXPECT_EQ(z.XFeld[3].spalte, 1);
    EXPECT_EQ(z.XFeld[4].spalte, 6);
    EXPECT_EQ(z.Zeichenzahl, zahl - 1);
    EXPECT_EQ(z.akt_Spalte, 1);
    EXPECT_EQ(Zeilentext(z, 1), "oben");
    EXPECT_EQ(Zeilentext(z, 3), "unten");
    // The order expected is: the interim save, made because a file name is set; two redraw pairs;
    // the picture; the status panel; the carriage move; and last, sound 9.
    EXPECT_EQ(r.Protokoll,
              (Protokoll{"Zwischenspeichern: Zeichen loeschen", "zeichnen", "buchstaben_zeichnen",
                         "zeichnen", "buchstaben_zeichnen", "bildzeichnen", "UpdateStatusPanel",
                         "bewegeschlitten", "Sound 9"}));
    EXPECT_EQ(r.Status[0].Zeichen, QStringLiteral("Zeichen %1 von 0").arg(zahl - 1));
}

TEST(ZeichenLoeschen, AmZeilenendeUndAufEinerLeerenZelle) {
    Zustand z = Zweiseitig(60);
    Schreibe(z, 2, 60, "!", gruen);
    ++z.Zeichenzahl;
    const int zahl = z.Zeichenzahl;
    Rekorder r(z);
    Zeichen_loeschen(z, r);
    EXPECT_EQ(z.BuchstabenFeld(2, 60), TBuchstabe{}) << "blank with attribute 0";
    EXPECT_EQ(Zeilentext(z, 2), "Hallo Welt");
    EXPECT_EQ(z.Zeichenzahl, zahl - 1);

    // Deleting the blank between the words leaves the count unchanged, because blanks are not
    // counted.
    z.akt_Spalte = 5;  // the blank between the words
    Zeichen_loeschen(z, r);
    EXPECT_EQ(Zeilentext(z, 2), "HalloWelt");
    EXPECT_EQ(z.Zeichenzahl, zahl - 1);
    // Without a Dateiname the command saves nothing in between.
    EXPECT_TRUE(r.Zwischenspeicherungen().empty()) << "an unsaved document has no interim save";
}

// A line full up to its last column: everything right of the gap moves one column left with its
// attribute and overstrikes, and the last cell comes free. Both delete commands close the gap.
TEST(ZeichenLoeschen, InEinerBisZurLetztenSpalteVollenZeile) {
    // Ctrl+Backspace deletes the cell left of the cursor, so from column 6 it removes column 5,
    // just as Ctrl+Del does on column 5.
    struct Fall {
        const char* name;
        void (*befehl)(Zustand&, Rueckmeldung&);
        int spalte;
    };
    for (const Fall& f : {Fall{"Ctrl+Del on column 5", Zeichen_loeschen, 5},
                          Fall{"Ctrl+Backspace on column 6", Zeichen_loeschen_Backspace, 6}}) {
        Zustand z = Zweiseitig(f.spalte);
        for (int c = 0; c <= 60; ++c) {
            // Digits repeat every 10 columns and attributes every 6, so a cell that shifted by the
            // wrong amount would not match.
            z.BuchstabenFeld(2, c) = {static_cast<char16_t>(u'0' + c % 10),
                                      static_cast<std::uint8_t>(c % 6)};
        }
        Zeichen_zaehlen(z);
        const int zahl = z.Zeichenzahl;
        // The copy is taken before overstrike 6 is set, and only its grid is compared afterward.
        const Zustand vorher = z;
        z.XFeld[6] = {u'/', 0, 60, 2, 1};  // on the last cell
        Rekorder r(z);
        f.befehl(z, r);
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(z.BuchstabenFeld(2, c), vorher.BuchstabenFeld(2, c)) << f.name << " " << c;
        }
        for (int c = 5; c < 60; ++c) {
            EXPECT_EQ(z.BuchstabenFeld(2, c), vorher.BuchstabenFeld(2, c + 1))
                << f.name << " " << c;
        }
        EXPECT_EQ(z.BuchstabenFeld(2, 60), TBuchstabe{}) << f.name;
        // The overstrike on column 60 follows its character to column 59 instead of being dropped.
        EXPECT_EQ(z.XFeld[6], (XBuchstabe{u'/', 0, 59, 2, 1})) << f.name;
        EXPECT_EQ(z.Zeichenzahl, zahl - 1) << f.name;
        EXPECT_EQ(z.akt_Spalte, 5) << f.name;
        EXPECT_EQ(Zeilentext(z, 3), "unten") << f.name;
    }
}

TEST(ZeichenLoeschen, DieZaehlungWirdNieNegativ) {
    Zustand z = Zweiseitig(0);
    z.Zeichenzahl = 0;
    Rekorder r(z);
    // Deleting 'H' with a count of 0 must leave 0, not −1.
    Zeichen_loeschen(z, r);
    EXPECT_EQ(z.Zeichenzahl, 0);
}

TEST(ZeichenLoeschenBackspace, LoeschtLinksVomWagenOhneZwischenspeicherung) {
    Zustand z = Zweiseitig(2);
    z.Dateiname = "/tmp/Brief.qxt";
    Rekorder r(z);
    Zeichen_loeschen_Backspace(z, r);
    EXPECT_EQ(Zeilentext(z, 2), "Hllo Welt");
    EXPECT_EQ(z.akt_Spalte, 1);
    // The status shows the column one-based: index 1 appears as "Spalte 2", out of 61 columns.
    EXPECT_EQ(r.Status[0].Spalte, QStringLiteral("Spalte 2 von 61"));
    EXPECT_EQ(r.Sounds(), Toene{9});
    // Even with a file name, Backspace makes no interim save.
    EXPECT_TRUE(r.Zwischenspeicherungen().empty());
}

TEST(ZeichenLoeschenBackspace, AufSpalte0GeschiehtNichts) {
    Zustand z = Zweiseitig(0);
    const Zustand vorher = z;
    Rekorder r(z);
    Zeichen_loeschen_Backspace(z, r);
    // On column 0 there is nothing to the left, so no callback fires and Taste_gehalten stays
    // unset.
    EXPECT_TRUE(r.Protokoll.empty());
    EXPECT_EQ(z.BuchstabenFeld, vorher.BuchstabenFeld);
    EXPECT_FALSE(z.Taste_gehalten);
}

TEST(ZeichenLoeschen, WiederholregelFuerDenTon9) {
    for (bool wiederholungston : {false, true}) {
        Zustand z = Zweiseitig(0);
        z.Tastenwiederholungston = wiederholungston;
        Rekorder r(z);
        // 'H' and then 'a' go from column 0, and Backspace on column 3 of "llo Welt" removes the
        // 'o' in column 2. The first command sets Taste_gehalten, and the two that follow play
        // sound 9 only when Tastenwiederholungston is on.
        Zeichen_loeschen(z, r);
        Zeichen_loeschen(z, r);
        z.akt_Spalte = 3;
        Zeichen_loeschen_Backspace(z, r);
        EXPECT_EQ(Zeilentext(z, 2), "ll Welt");
        EXPECT_EQ(r.Sounds(), (wiederholungston ? Toene{9, 9, 9} : Toene{9}));
        EXPECT_TRUE(z.Taste_gehalten);
    }
}

TEST(ZeileLoeschen, ZiehtDieZeilenDarunterHoch) {
    Zustand z = Zweiseitig(4);
    z.Dateiname = "/tmp/Brief.qxt";
    Schreibe(z, 64, 0, "Ende", grau);
    // The count is set by hand to 23 so that the loss of the nine characters of "Hallo Welt" gives
    // 14.
    z.Zeichenzahl = 23;
    Rekorder r(z);

    Zeile_loeschen(z, r);
    EXPECT_EQ(Zeilentext(z, 1), "oben");
    EXPECT_EQ(Zeilentext(z, 2), "unten");
    EXPECT_EQ(z.BuchstabenFeld(2, 0).attribut, blau);
    EXPECT_EQ(Zeilentext(z, 63), "Ende");
    EXPECT_EQ(z.BuchstabenFeld(63, 0).attribut, grau);
    for (int c = 0; c <= 60; ++c) EXPECT_EQ(z.BuchstabenFeld(64, c), TBuchstabe{}) << c;
    EXPECT_EQ(Zeilentext(z, 65 + 2), "Seite 2");
    // The overstrikes on the deleted line are freed, those below move up a line, and those above
    // or on page 2 stay.
    EXPECT_TRUE(z.XFeld[1].frei());
    EXPECT_TRUE(z.XFeld[2].frei());
    EXPECT_EQ(z.XFeld[3], (XBuchstabe{u'/', 0, 1, 2, 1})) << "moves up with its line";
    EXPECT_EQ(z.XFeld[4], (XBuchstabe{u'/', 0, 6, 2, 2})) << "another page";
    EXPECT_EQ(z.XFeld[5], (XBuchstabe{u'/', 0, 1, 1, 1})) << "the line above";
    EXPECT_EQ(z.akt_Zeile, 2);
    EXPECT_EQ(z.akt_Spalte, 4);
    EXPECT_EQ(z.Zeichenzahl, 14) << "the page lost the line's nine characters";
    // Unlike deleting a character, this command calls no carriage move and no picture redraw, and
    // it plays sound 14.
    EXPECT_EQ(r.Protokoll, (Protokoll{"Zwischenspeichern: Zeile loeschen", "zeichnen",
                                      "buchstaben_zeichnen", "UpdateStatusPanel", "Sound 14"}));
}

TEST(ZeileLoeschen, AufDerLetztenZeileNurLeeren) {
    Zustand z = Zweiseitig(4);
    Schreibe(z, 64, 0, "Ende", grau);
    z.XFeld[6] = {u'/', 0, 0, 64, 1};
    z.akt_Zeile = 64;
    Rekorder r(z);
    // On the page's last line nothing moves up: the characters are cleared but each cell keeps its
    // attribute.
    Zeile_loeschen(z, r);
    EXPECT_EQ(Zeilentext(z, 64), "");
    EXPECT_EQ(z.BuchstabenFeld(64, 0).attribut, grau) << "the attributes stay";
    EXPECT_TRUE(z.XFeld[6].frei());
    EXPECT_EQ(Zeilentext(z, 63), "");
    EXPECT_EQ(Zeilentext(z, 2), "Hallo Welt");
    EXPECT_EQ(r.Sounds(), Toene{14});
}

TEST(LeerzeichenEinfuegen, SchiebtDenRestDerZeileNachRechts) {
    Zustand z = Zweiseitig(1);
    z.Dateiname = "/tmp/Brief.qxt";
    const int zahl = z.Zeichenzahl;
    Rekorder r(z);
    // The inserted blank takes the attribute of the cell it pushes, and overstrikes on this line
    // from column 1 onward move one column right.
    Leerzeichen_einfuegen(z, r);
    EXPECT_EQ(Zeilentext(z, 2), "H allo Welt");
    EXPECT_EQ(z.BuchstabenFeld(2, 1), (TBuchstabe{u' ', rot})) << "the attribute stays";
    EXPECT_EQ(z.BuchstabenFeld(2, 2), (TBuchstabe{u'a', rot}));
    EXPECT_EQ(z.XFeld[1].spalte, 2);
    EXPECT_EQ(z.XFeld[2].spalte, 7);
    EXPECT_EQ(z.XFeld[3].spalte, 1);
    EXPECT_EQ(z.XFeld[4].spalte, 6);
    EXPECT_EQ(z.akt_Spalte, 1);
    // A blank adds no character, so the count is unchanged.
    EXPECT_EQ(z.Zeichenzahl, zahl);
    // There is no interim save and no status update, only the redraw and sound 2.
    EXPECT_EQ(r.Protokoll, (Protokoll{"zeichnen", "buchstaben_zeichnen", "Sound 2"}));
}

TEST(LeerzeichenEinfuegen, AufDerFreienLetztenSpalte) {
    Zustand z = Zweiseitig(60);
    Rekorder r(z);
    // With the line's last column free and the cursor on it, nothing visible changes, but sound 2
    // still plays.
    Leerzeichen_einfuegen(z, r);
    EXPECT_EQ(Zeilentext(z, 2), "Hallo Welt");
    EXPECT_EQ(z.akt_Spalte, 60);
    EXPECT_EQ(r.Sounds(), Toene{2});
}

// An overstrike pushed into the last column stays on its character; one pushed beyond the line
// stands on no cell and goes.
TEST(LeerzeichenEinfuegen, UeberschlaegeBisZurLetztenSpalteBleibenDahinterFallenSieWeg) {
    Zustand z = Zweiseitig(3);
    Schreibe(z, 2, 59, "!");
    z.XFeld[8] = {u'.', 0, 59, 2, 1};  // on the !
    z.XFeld[9] = {u'~', 0, 60, 2, 1};  // left on a blank cell by a file
    Rekorder r(z);
    // The '!' moves from column 59 to 60; the overstrike already on column 60 would land on column
    // 61, so it is freed.
    Leerzeichen_einfuegen(z, r);
    EXPECT_EQ(z.BuchstabenFeld(2, 60).Zeichen, u'!');
    EXPECT_EQ(z.XFeld[8], (XBuchstabe{u'.', 0, 60, 2, 1}));
    EXPECT_TRUE(z.XFeld[9].frei());
}

TEST(LeerzeileEinfuegen, SchiebtDieZeilenDarunterHinunter) {
    Zustand z = Zweiseitig(4);
    z.Dateiname = "/tmp/Brief.qxt";
    Schreibe(z, 63, 0, "vorletzte", grau);
    Rekorder r(z);
    Leerzeile_einfuegen(z, r);
    EXPECT_EQ(Zeilentext(z, 1), "oben");
    for (int c = 0; c <= 60; ++c) EXPECT_EQ(z.BuchstabenFeld(2, c), TBuchstabe{}) << c;
    EXPECT_EQ(Zeilentext(z, 3), "Hallo Welt");
    EXPECT_EQ(z.BuchstabenFeld(3, 0).attribut, rot);
    EXPECT_EQ(Zeilentext(z, 4), "unten");
    EXPECT_EQ(Zeilentext(z, 64), "vorletzte");
    EXPECT_EQ(Zeilentext(z, 65 + 2), "Seite 2");
    EXPECT_EQ(z.XFeld[1].Zeile, 3);
    EXPECT_EQ(z.XFeld[2].Zeile, 3);
    EXPECT_EQ(z.XFeld[3].Zeile, 4);
    EXPECT_EQ(z.XFeld[4].Zeile, 2) << "another page";
    EXPECT_EQ(z.XFeld[5].Zeile, 1) << "the line above";
    EXPECT_EQ(z.akt_Zeile, 2);
    // The interim save comes first, then the redraw and sound 7; there is no status update.
    EXPECT_EQ(r.Protokoll, (Protokoll{"Zwischenspeichern: Zeile einfuegen", "zeichnen",
                                      "buchstaben_zeichnen", "Sound 7"}));
}

// An overstrike pushed onto the page's last line stays on its character; one pushed beyond the
// page goes. The same places on the next page stay as they are.
TEST(LeerzeileEinfuegen, UeberschlaegeBisZurLetztenZeileBleibenDahinterFallenSieWeg) {
    Zustand z = Zweiseitig(4);
    Schreibe(z, 63, 0, "vorletzte");
    z.XFeld[6] = {u'_', 0, 0, 63, 1};  // on the v
    z.XFeld[7] = {u'~', 0, 5, 64, 1};  // left on the blank last line by a file
    z.XFeld[8] = {u'_', 0, 0, 63, 2};
    Rekorder r(z);
    Leerzeile_einfuegen(z, r);
    EXPECT_EQ(Zeilentext(z, 64), "vorletzte");
    EXPECT_EQ(z.XFeld[6], (XBuchstabe{u'_', 0, 0, 64, 1}));
    EXPECT_TRUE(z.XFeld[7].frei());
    EXPECT_EQ(z.XFeld[8], (XBuchstabe{u'_', 0, 0, 63, 2}));
    EXPECT_EQ(r.Sounds(), Toene{7});
}

TEST(Lueckenbefehle, AbweisungenMitIhrenMeldungen) {
    struct Fall {
        const char* name;
        void (*befehl)(Zustand&, Rueckmeldung&);
        int zeile;
        int belegt_letzte_zeile;  // a column of the page's last line holding a character, or -1
        bool zeilenende_belegt;   // column 60 of the cursor's line holds a character
        Protokoll protokoll;
    };
    const Fall faelle[] = {
        {"blank into a full line",
         Leerzeichen_einfuegen,
         2,
         -1,
         true,
         {"Nachricht: Das letzte Zeichen der Zeile muss frei sein!"}},
        {"blank line on the last line",
         Leerzeile_einfuegen,
         64,
         -1,
         false,
         {"Zwischenspeichern: Zeile einfuegen",
          "Nachricht: Am Seitenende kann keine Zeile eingeschoben werden!"}},
        {"blank line on a used last line",
         Leerzeile_einfuegen,
         64,
         0,
         false,
         {"Zwischenspeichern: Zeile einfuegen",
          "Nachricht: Am Seitenende kann keine Zeile eingeschoben werden!"}},
        {"blank line, column 0 of the last line taken",
         Leerzeile_einfuegen,
         2,
         0,
         false,
         {"Zwischenspeichern: Zeile einfuegen", "Nachricht: Die letzte Zeile muss frei sein!"}},
        {"blank line, column 60 of the last line taken",
         Leerzeile_einfuegen,
         2,
         60,
         false,
         {"Zwischenspeichern: Zeile einfuegen", "Nachricht: Die letzte Zeile muss frei sein!"}},
    };
    for (const Fall& f : faelle) {
        Zustand z = Zweiseitig(4);
        z.Dateiname = "/tmp/Brief.qxt";
        z.akt_Zeile = f.zeile;
        if (f.belegt_letzte_zeile >= 0) Schreibe(z, 64, f.belegt_letzte_zeile, "x");
        if (f.zeilenende_belegt) Schreibe(z, f.zeile, 60, "!");
        const Zustand vorher = z;
        Rekorder r(z);
        f.befehl(z, r);
        // Leerzeile_einfuegen saves in between before it checks and then refuses, while
        // Leerzeichen_einfuegen refuses without saving. Either way, the grid, the overstrikes and
        // the cursor stay as they were.
        EXPECT_EQ(r.Protokoll, f.protokoll) << f.name;
        EXPECT_EQ(z.BuchstabenFeld, vorher.BuchstabenFeld) << f.name;
        EXPECT_EQ(z.XFeld, vorher.XFeld) << f.name;
        EXPECT_EQ(z.akt_Zeile, vorher.akt_Zeile) << f.name;
        EXPECT_EQ(z.akt_Spalte, vorher.akt_Spalte) << f.name;
    }
}

// A file may bring an overstrike list without entries: no command may stumble over it.
TEST(Lueckenbefehle, EineLeereUeberschlagslisteStoertKeinenBefehl) {
    for (auto befehl : {Zeichen_loeschen, Zeichen_loeschen_Backspace, Zeile_loeschen,
                        Leerzeichen_einfuegen, Leerzeile_einfuegen}) {
        Zustand z = Zweiseitig(4);
        // With the list emptied, no command may count on the 500 entries that BuchstabenFeld_neu
        // creates; each must still finish and play its sound.
        z.XFeld.clear();
        Rekorder r(z);
        befehl(z, r);
        EXPECT_TRUE(z.XFeld.empty());
        EXPECT_FALSE(r.Sounds().empty());
    }
}
