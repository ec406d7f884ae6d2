// Striking characters: the accepted set, sounds, overstrikes, insert mode and the wrap.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Rekorder.h"
#include "Zeilentext.h"
#include "window/logik/Anschlag.h"
#include "window/logik/Tastatur.h"

using Protokoll = std::vector<std::string>;

namespace {
// Sends each UTF-16 unit of `text` to FormKeyPress as one keystroke, in order, all with the same
// ribbon attribute.
void tippe(Zustand& z, Rueckmeldung& r, const QString& text, std::uint8_t attribut = 0) {
    for (QChar k : text) FormKeyPress(z, r, k.unicode(), attribut);
}
}  // namespace

// The strings give the ends of the digit and letter ranges ("09", "AZ", "az") and not every
// member, so only the range ends are checked here.
TEST(ZeichenErlaubt, DieTastaturDerSchreibmaschine) {
    for (char16_t k : std::u16string_view(u" !\"#$%&()*+,-./09:;<=>?@AZ[]^_`az{|}~")) {
        EXPECT_TRUE(Zeichen_erlaubt(k)) << int(k);
    }
    for (char16_t k : std::u16string_view(u"§°²³´µÀÁÄÈÉÌÍÒÓÖÚÜßàáäèéìíòóöùúü")) {
        EXPECT_TRUE(Zeichen_erlaubt(k)) << int(k);
    }
    // The apostrophe, the backslash, control characters, the rest of Latin-1 and anything above.
    for (char16_t k : std::u16string_view(u"'\\\b\t\r\x1b\x7f\xa0\xa3\xc2\xd9\xf1\xff€")) {
        EXPECT_FALSE(Zeichen_erlaubt(k)) << int(k);
    }
}

// A refused character makes no callback, leaves the sheet unchanged and does not move the
// carriage.
TEST(FormKeyPress, EinAbgelehntesZeichenBleibtOhneJedeWirkung) {
    Zustand z = Standardzustand();
    const Zustand vorher = z;
    Rekorder r(z);
    for (char16_t k : {u'\'', u'\\', u'€', u'\r', u'\b'}) FormKeyPress(z, r, k, 0);
    EXPECT_TRUE(r.Protokoll.empty());
    EXPECT_EQ(z.BuchstabenFeld, vorher.BuchstabenFeld);
    EXPECT_EQ(z.akt_Spalte, 0);
}

// The strike writes the character with its attribute, counts it and advances the carriage from 5
// to 6. The one-based status then shows "Spalte 7".
TEST(FormKeyPress, EinAnschlagSchreibtZaehltRuecktUndKlingt) {
    Zustand z = Standardzustand();
    z.akt_Zeile = 3;
    z.akt_Spalte = 5;
    Rekorder r(z);
    FormKeyPress(z, r, u'a', Attribut::Fett | rot);

    EXPECT_EQ(z.BuchstabenFeld(3, 5), (TBuchstabe{u'a', Attribut::Fett | rot}));
    EXPECT_EQ(z.Zeichenzahl, 1);
    EXPECT_EQ(z.akt_Spalte, 6);
    // Only the struck cell is drawn at once; the whole sheet follows with the delayed redraw.
    EXPECT_EQ(r.Protokoll, (Protokoll{"zeichne_mit_timer", "UpdateStatusPanel", "zelle 3 5",
                                      "bewegeschlitten", "Sound 1"}));
    EXPECT_EQ(r.Status[0].Spalte, QStringLiteral("Spalte 7 von 61"));
    EXPECT_EQ(r.Status[0].Zeichen, QStringLiteral("Zeichen 1 von 0"));
}

// Each cell keeps the ribbon attribute that was given with its stroke.
TEST(FormKeyPress, AbcAufEinerLeerenSeite) {
    Zustand z = Standardzustand();
    Rekorder r(z);
    tippe(z, r, "abc", blau);
    EXPECT_EQ(Zeilentext(z, 0), "abc");
    for (int c = 0; c < 3; ++c) EXPECT_EQ(z.BuchstabenFeld(0, c).attribut, blau);
    EXPECT_EQ(z.Zeichenzahl, 3);
    EXPECT_EQ(z.akt_Spalte, 3);
    EXPECT_EQ(r.Sounds(), (std::vector<int>{1, 1, 1}));
}

// Lowercase letters, digits, ß and É sound 1. The capitals in the table, Ä, Ö and Ü among them,
// sound 11, and a blank sounds 2. A stroke from 49 or 59 reaches 50 or 60, and one on 60 stays
// there; in each of these the bell replaces the character's tone. Strokes from 48 and 50 stay
// plain.
TEST(FormKeyPress, KlangNachZeichenUndSpalte) {
    struct Fall {
        char16_t k;
        int spalte;
        int ton;
    };
    // Spalten_max 60, Klingelabstand 10: the bell rings when the carriage arrives at 50 or 60.
    const Fall faelle[] = {
        {u'a', 0, 1},  {u'1', 0, 1},  {u'ß', 0, 1},  {u'É', 0, 1},  {u'A', 0, 11}, {u'Z', 0, 11},
        {u'Ä', 0, 11}, {u'Ö', 0, 11}, {u'Ü', 0, 11}, {u' ', 0, 2},  {u'a', 48, 1}, {u'a', 49, 3},
        {u'A', 49, 3}, {u' ', 49, 3}, {u'a', 50, 1}, {u'a', 59, 3}, {u'A', 59, 3}, {u'a', 60, 3},
    };
    for (const Fall& f : faelle) {
        Zustand z = Standardzustand();
        z.akt_Spalte = f.spalte;
        Rekorder r(z);
        FormKeyPress(z, r, f.k, 0);
        EXPECT_EQ(r.Sounds(), std::vector<int>{f.ton}) << int(f.k) << " at " << f.spalte;
    }
}

// A blank takes the cell with the ribbon's attribute but is not counted. After the sound comes a
// second status update, which reports the carriage's new column 5 as "Spalte 6".
TEST(FormKeyPress, EinLeerzeichenBelegtNichtsUndMeldetDieSpalteNochEinmal) {
    Zustand z = Standardzustand();
    z.akt_Spalte = 4;
    Rekorder r(z);
    FormKeyPress(z, r, u' ', gruen);
    EXPECT_EQ(z.BuchstabenFeld(0, 4), (TBuchstabe{u' ', gruen}));
    EXPECT_EQ(z.Zeichenzahl, 0);
    EXPECT_EQ(r.Protokoll, (Protokoll{"zeichne_mit_timer", "UpdateStatusPanel", "zelle 0 4",
                                      "bewegeschlitten", "Sound 2", "UpdateStatusPanel"}));
    EXPECT_EQ(r.Status[1].Spalte, QStringLiteral("Spalte 6 von 61"));
}

// With the wrap off, 'a' fills the free column 60. 'b' meets a taken cell and goes into overstrike
// entry 1. The carriage stays on 60, and both strokes ring the bell.
TEST(FormKeyPress, AmZeilenendeBleibtDerWagenStehen) {
    Zustand z = Standardzustand();
    z.AutoZeilenUmbruch = false;
    z.akt_Spalte = 60;
    Rekorder r(z);
    tippe(z, r, "ab");
    EXPECT_EQ(z.akt_Spalte, 60);
    EXPECT_EQ(z.BuchstabenFeld(0, 60).Zeichen, u'a');
    EXPECT_EQ(z.XFeld[1], (XBuchstabe{u'b', 0, 60, 0, 1}));
    EXPECT_EQ(r.Sounds(), (std::vector<int>{3, 3}));
}

TEST(Ueberschlag, BleibtUeberDemZeichenUndNimmtDenNiedrigstenFreienEintrag) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    z.akt_Seite = 2;
    z.akt_Zeile = 4;
    Schreibe(z, z.akt_Feldzeile(), 0, "ab");
    z.Zeichenzahl = 2;
    Rekorder r(z);

    tippe(z, r, "X/", rot);
    EXPECT_EQ(Zeilentext(z, z.akt_Feldzeile()), "ab");
    EXPECT_EQ(z.XFeld[0], XBuchstabe{}) << "index 0 is never filled by typing";
    EXPECT_EQ(z.XFeld[1], (XBuchstabe{u'X', rot, 0, 4, 2}));
    EXPECT_EQ(z.XFeld[2], (XBuchstabe{u'/', rot, 1, 4, 2}));
    EXPECT_EQ(z.Zeichenzahl, 2);
    EXPECT_EQ(z.akt_Spalte, 2);
    EXPECT_EQ(r.Protokoll[2], "zelle 4 0");

    // A blank character frees entry 1. The next overstrike then takes entry 1 again, before any
    // later free entry.
    z.XFeld[1].Zeichen = u' ';
    z.akt_Spalte = 0;
    FormKeyPress(z, r, u'-', 0);
    EXPECT_EQ(z.XFeld[1], (XBuchstabe{u'-', 0, 0, 4, 2})) << "a freed entry is taken again";
}

// A full list grows: no overstrike already typed is lost, on this page or another.
TEST(Ueberschlag, EineVolleListeWaechst) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    z.akt_Seite = 2;
    Schreibe(z, 65, 0, "a");
    // Entries 1 to 499 are filled at a position away from the struck cell, so only index 0 is
    // free, and index 0 is not used for typing.
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) z.XFeld[i] = {u'o', 0, 9, 9, 1};
    const std::vector<XBuchstabe> vorher = z.XFeld;
    Rekorder r(z);
    FormKeyPress(z, r, u'X', 0);
    // The full list of 500 doubles to 1000. The new overstrike takes index 500, the first index
    // past the old size, and every entry after it is empty.
    ASSERT_EQ(z.XFeld.size(), 1000u);
    EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), z.XFeld.begin()));
    EXPECT_EQ(z.XFeld[500], (XBuchstabe{u'X', 0, 0, 0, 2}));
    EXPECT_TRUE(std::all_of(z.XFeld.begin() + 501, z.XFeld.end(),
                            [](const XBuchstabe& x) { return x == XBuchstabe{}; }));
}

// A blank on a taken cell strikes nothing over it. The list does not change even when it is full,
// and the carriage still advances.
TEST(Ueberschlag, EinLeerzeichenAufEinemZeichenHinterlaesstNichts) {
    Zustand z = Standardzustand();
    Schreibe(z, 0, 0, "a");
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) z.XFeld[i] = {u'o', 0, 9, 9, 1};
    const std::vector<XBuchstabe> vorher = z.XFeld;
    Rekorder r(z);
    FormKeyPress(z, r, u' ', 0);
    EXPECT_EQ(z.XFeld, vorher) << "a full list neither grows nor loses an entry";
    EXPECT_EQ(z.BuchstabenFeld(0, 0).Zeichen, u'a');
    EXPECT_EQ(z.akt_Spalte, 1);
}

// A list of size 0 or 1 has no usable entry, since index 0 is skipped. It grows to 500, and entry
// 1 takes the overstrike.
TEST(Ueberschlag, EineListeOhneEintraegeBekommtPlatz) {
    for (std::size_t groesse : {0u, 1u}) {
        Zustand z = Standardzustand();
        z.XFeld.assign(groesse, XBuchstabe{});
        Schreibe(z, 0, 0, "a");
        Rekorder r(z);
        FormKeyPress(z, r, u'X', 0);
        ASSERT_EQ(z.XFeld.size(), 500u) << groesse;
        EXPECT_TRUE(z.XFeld[0].frei());
        EXPECT_EQ(z.XFeld[1], (XBuchstabe{u'X', 0, 0, 0, 1}));
    }
}

TEST(Einfuegemodus, MachtPlatzFuerJedesZeichen) {
    Zustand z = Standardzustand();
    z.Modus_Einfuegen = true;
    z.akt_Spalte = 10;
    // Ten dots, fifty x and a blank in column 60, so the line's last cell is free for the shift.
    const QString zeile = QString(10, u'.') + QString(50, u'x') + QChar(u' ');
    Schreibe(z, 0, 0, zeile);
    z.BuchstabenFeld(0, 10).attribut = grau;
    z.XFeld[3] = {u'/', 0, 10, 0, 1};
    Rekorder r(z);

    // Columns 10 to 59 move right by one, with their attributes and overstrikes: grau and entry 3
    // go from column 10 to 11. Then y is struck on column 10. The log shows a full redraw with
    // tone 2 for the shift, then the ordinary strike sequence.
    FormKeyPress(z, r, u'y', blau);
    EXPECT_EQ(Zeilentext(z, 0), std::string(10, '.') + 'y' + std::string(50, 'x'));
    EXPECT_EQ(z.BuchstabenFeld(0, 10), (TBuchstabe{u'y', blau}));
    EXPECT_EQ(z.BuchstabenFeld(0, 11).attribut, grau);
    EXPECT_EQ(z.XFeld[3].spalte, 11);
    EXPECT_EQ(z.akt_Spalte, 11);
    EXPECT_EQ(r.Protokoll,
              (Protokoll{"zeichnen", "buchstaben_zeichnen", "Sound 2", "zeichne_mit_timer",
                         "UpdateStatusPanel", "zelle 0 10", "bewegeschlitten", "Sound 1"}));
}

// When column 60 is taken, insert mode refuses the stroke with a message only. The sheet and the
// carriage stay as they were.
TEST(Einfuegemodus, EinBelegtesZeilenendeWirdGemeldet) {
    Zustand z = Standardzustand();
    z.Modus_Einfuegen = true;
    z.akt_Spalte = 10;
    Schreibe(z, 0, 60, "z");
    const Zustand vorher = z;
    Rekorder r(z);
    FormKeyPress(z, r, u'y', 0);
    EXPECT_EQ(r.Protokoll,
              Protokoll{"Nachricht: Zum Einfügen muss das letzte Zeichen der Zeile frei sein."});
    EXPECT_EQ(z.BuchstabenFeld, vorher.BuchstabenFeld);
    EXPECT_EQ(z.akt_Spalte, 10);
}

TEST(Einfuegemodus, DerKnopfSchaltetUndBeschriftet) {
    Zustand z;
    // The button sets the mode to its argument. It returns the label when the mode is on and an
    // empty text when it is off.
    EXPECT_EQ(Modus_Einfuegen_ButtonClick(z, true), QStringLiteral(u"Modus: Einfügen"));
    EXPECT_TRUE(z.Modus_Einfuegen);
    EXPECT_EQ(Modus_Einfuegen_ButtonClick(z, false), QString());
    EXPECT_FALSE(z.Modus_Einfuegen);
}

// The wrap: line 5 ends with "Haus" in columns 57 to 60, the carriage on column 60.
namespace {
struct Umbruchfall {
    const char* name;
    std::string zeile5;
    std::string zeile6;
    char16_t k;
    int zeile_danach;
    int spalte_danach;
    std::string zeile5_danach;
    std::string zeile6_danach;
    std::vector<int> toene;
};

Zustand Umbruchseite(const Umbruchfall& f) {
    Zustand z = Standardzustand();
    Schreibe(z, 5, 0, QString::fromStdString(f.zeile5));
    Schreibe(z, 6, 0, QString::fromStdString(f.zeile6));
    z.akt_Zeile = 5;
    z.akt_Spalte = 60;
    return z;
}
}  // namespace

TEST(Zeilenumbruch, DieDreiAusgaenge) {
    const std::string haus = std::string(57, ' ') + "Haus";
    const std::string voll(61, 'x');
    const std::string fast_voll = ' ' + std::string(60, 'x');
    const Umbruchfall faelle[] = {
        {"the word moves", haus, "", u'e', 6, 5, "", "Hause", {7}},
        {"no room: overprint", haus, "  ?", u'e', 5, 60, haus, "  ?", {3}},
        {"a blank ends the line, the word stays", haus, "  ?", u' ', 6, 0, haus, "  ?", {7}},
        // The word needs its four cells and a free one after it for the character typed.
        {"no room for the character after the word",
         haus,
         "    ?",
         u'e',
         5,
         60,
         haus,
         "    ?",
         {3}},
        {"just room for the character after the word",
         haus,
         "     ?",
         u'e',
         6,
         5,
         "",
         "Hause?",
         {7}},
        // A word that fills the line from column 0 has no start before it: it never moves.
        {"no blank in the line", voll, "", u'e', 5, 60, voll, "", {3}},
        {"no blank, a blank typed", voll, "", u' ', 6, 0, voll, "", {7}},
        // Only column 0 free: the word of 60 characters just fits with the new one after it.
        {"the longest word that moves",
         fast_voll,
         "",
         u'e',
         6,
         60,
         "",
         std::string(60, 'x') + "e",
         {7}},
    };
    for (const Umbruchfall& f : faelle) {
        Zustand z = Umbruchseite(f);
        Rekorder r(z);
        FormKeyPress(z, r, f.k, 0);
        EXPECT_EQ(z.akt_Zeile, f.zeile_danach) << f.name;
        EXPECT_EQ(z.akt_Spalte, f.spalte_danach) << f.name;
        EXPECT_EQ(Zeilentext(z, 5), f.zeile5_danach) << f.name;
        EXPECT_EQ(Zeilentext(z, 6), f.zeile6_danach) << f.name;
        EXPECT_EQ(r.Sounds(), f.toene) << f.name;
        EXPECT_EQ(Zeilentext(z, 7), "") << f.name << ": nothing reaches the line after";
    }
}

// "Das" in red fills columns 50 to 52, and "Haus" in bold blue fills 57 to 60. A blank in column
// 56 separates the words.
TEST(Zeilenumbruch, HausWandertMitFarbenUndUeberschlaegen) {
    Zustand z = Standardzustand();
    Schreibe(z, 5, 50, "Das", rot);
    Schreibe(z, 5, 57, "Haus", blau | Attribut::Fett);
    z.Zeichenzahl = 7;
    z.XFeld[1] = {u'_', 0, 60, 5, 1};  // on the s
    z.XFeld[2] = {u'_', 0, 52, 5, 1};  // on the word that stays
    z.XFeld[3] = {u'^', 0, 57, 5, 1};  // on the H, the word's first letter
    z.XFeld[4] = {u'^', 0, 56, 5, 1};  // on the blank before the word
    z.akt_Zeile = 5;
    z.akt_Spalte = 60;
    Rekorder r(z);

    FormKeyPress(z, r, u'e', 0);
    EXPECT_EQ(Zeilentext(z, 5), std::string(50, ' ') + "Das");
    EXPECT_EQ(Zeilentext(z, 6), "Hause");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(z.BuchstabenFeld(6, c).attribut, blau | Attribut::Fett);
    for (int c = 57; c <= 60; ++c) EXPECT_EQ(z.BuchstabenFeld(5, c), TBuchstabe{}) << c;
    EXPECT_EQ(z.XFeld[1], (XBuchstabe{u'_', 0, 3, 6, 1}));
    EXPECT_EQ(z.XFeld[2], (XBuchstabe{u'_', 0, 52, 5, 1}));
    EXPECT_EQ(z.XFeld[3], (XBuchstabe{u'^', 0, 0, 6, 1}));
    EXPECT_EQ(z.XFeld[4], (XBuchstabe{u'^', 0, 56, 5, 1}));
    EXPECT_EQ(z.Zeichenzahl, 8);
    EXPECT_EQ(z.akt_Zeile, 6);
    EXPECT_EQ(z.akt_Spalte, 5);
    // After the delayed redraw and the status update, the sheet is redrawn in full and the
    // carriage moves. Tone 7 marks the line end.
    EXPECT_EQ(r.Protokoll, (Protokoll{"zeichne_mit_timer", "UpdateStatusPanel", "zeichnen",
                                      "buchstaben_zeichnen", "bewegeschlitten", "Sound 7"}));
    EXPECT_EQ(r.Status[0].Zeile, QStringLiteral("Zeilen 7 von 65"));
    EXPECT_EQ(r.Status[0].Spalte, QStringLiteral("Spalte 6 von 61"));
}

TEST(Zeilenumbruch, NurWennEinGebrauchtesZeilenendeUndEineNaechsteZeileDa) {
    struct Fall {
        const char* name;
        bool auto_umbruch;
        int zeile;
    };
    for (const Fall& f : {Fall{"wrap switched off", false, 5}, Fall{"last line", true, 64}}) {
        Zustand z = Standardzustand();
        z.AutoZeilenUmbruch = f.auto_umbruch;
        Schreibe(z, f.zeile, 57, "Haus");
        z.akt_Zeile = f.zeile;
        z.akt_Spalte = 60;
        Rekorder r(z);
        FormKeyPress(z, r, u' ', 0);
        EXPECT_EQ(z.akt_Zeile, f.zeile) << f.name;
        EXPECT_EQ(z.akt_Spalte, 60) << f.name;
        EXPECT_EQ(Zeilentext(z, f.zeile), std::string(57, ' ').append("Haus")) << f.name;
        EXPECT_EQ(r.Sounds(), std::vector<int>{3}) << f.name;
    }
}

// A blank typed at the last column ends the line where the wrap may carry on: typed onto the last
// cell it would join the word before it with the next one ("Endeder Wolf").
TEST(LeerzeichenAmZeilenende, DerSatzAusDemAlltag) {
    Zustand z = Standardzustand();
    z.akt_Zeile = 5;
    z.akt_Spalte = 56;
    Rekorder r(z);
    tippe(z, r, "Ende der Wolf");
    EXPECT_EQ(Zeilentext(z, 5), std::string(56, ' ') + "Ende");
    EXPECT_EQ(Zeilentext(z, 6), "der Wolf");
    EXPECT_EQ(z.Zeichenzahl, 11);
    EXPECT_EQ(z.akt_Zeile, 6);
    EXPECT_EQ(z.akt_Spalte, 8);
}

TEST(LeerzeichenAmZeilenende, DieFaelle) {
    struct Fall {
        const char* name;
        bool auto_umbruch;
        bool einfuegen;
        int zeile;
        std::string zeile_text;  // from column 57 on
        std::string naechste;    // the next line from column 0
        int zeile_danach;
        int spalte_danach;
        std::vector<std::string> protokoll;
    };
    // The line-end path: the carriage moves, the delayed redraw runs, tone 7 sounds and the status
    // is updated. Nothing is struck.
    const std::vector<std::string> zeilenende = {"bewegeschlitten", "zeichne_mit_timer", "Sound 7",
                                                 "UpdateStatusPanel"};
    // The plain path: a blank is struck onto column 60 with the bell, followed by a second status
    // update.
    const std::vector<std::string> stehen = {"zeichne_mit_timer", "UpdateStatusPanel",
                                             "zelle 5 60",        "bewegeschlitten",
                                             "Sound 3",           "UpdateStatusPanel"};
    // Whether the last cell is free or ends a word, and whatever the next line holds, a blank on
    // column 60 ends the line. Only insert mode with a taken last cell refuses. Wrap off and the
    // last line leave the carriage standing.
    const Fall faelle[] = {
        {"last cell free", true, false, 5, "abc", "", 6, 0, zeilenende},
        {"last cell holds the end of a word", true, false, 5, "Haus", "", 6, 0, zeilenende},
        {"next line holds text", true, false, 5, "Haus", "xyz", 6, 0, zeilenende},
        {"insert mode, last cell free", true, true, 5, "abc", "", 6, 0, zeilenende},
        {"insert mode, last cell taken: refused",
         true,
         true,
         5,
         "Haus",
         "",
         5,
         60,
         {"Nachricht: Zum Einfügen muss das letzte Zeichen der Zeile frei sein."}},
        {"wrap off: the carriage stays", false, false, 5, "abc", "", 5, 60, stehen},
        {"wrap off, last cell taken", false, false, 5, "Haus", "", 5, 60, stehen},
        {"last line: the carriage stays",
         true,
         false,
         64,
         "abc",
         "",
         64,
         60,
         {"zeichne_mit_timer", "UpdateStatusPanel", "zelle 64 60", "bewegeschlitten", "Sound 3",
          "UpdateStatusPanel"}},
    };
    for (const Fall& f : faelle) {
        // Each case runs once with a plain ribbon and once with bold blue, to show whether the
        // ribbon reaches the sheet.
        for (const std::uint8_t band : {std::uint8_t{0}, std::uint8_t{blau | Attribut::Fett}}) {
            Zustand z = Standardzustand();
            z.AutoZeilenUmbruch = f.auto_umbruch;
            z.Modus_Einfuegen = f.einfuegen;
            Schreibe(z, f.zeile, 57, QString::fromStdString(f.zeile_text));
            if (f.zeile < z.Zeilen_max)
                Schreibe(z, f.zeile + 1, 0, QString::fromStdString(f.naechste));
            // A marked last cell keeps its mark and colour when the line ends there.
            z.BuchstabenFeld(f.zeile, 60).attribut = Attribut::Markiert | gruen;
            z.akt_Zeile = f.zeile;
            z.akt_Spalte = 60;
            // Sets the count from the sheet, so the check after the stroke compares with a count
            // that matches it.
            Zeichen_zaehlen(z);
            const Zustand vorher = z;
            Rekorder r(z);
            FormKeyPress(z, r, u' ', band);
            EXPECT_EQ(z.akt_Zeile, f.zeile_danach) << f.name;
            EXPECT_EQ(z.akt_Spalte, f.spalte_danach) << f.name;
            EXPECT_EQ(r.Protokoll, f.protokoll) << f.name;
            EXPECT_EQ(z.Zeichenzahl, vorher.Zeichenzahl) << f.name;
            EXPECT_EQ(z.XFeld, vorher.XFeld) << f.name;
            // True only for the plain cases, where the carriage stayed and no message refused the
            // stroke.
            const bool stehen_geblieben = f.zeile_danach == f.zeile && r.Nachrichten().empty();
            for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
                for (int c = 0; c <= z.Spalten_max; ++c) {
                    // Only a blank struck onto the free last cell leaves its ribbon there.
                    const bool angeschlagen = stehen_geblieben && zeile == f.zeile && c == 60 &&
                                              vorher.BuchstabenFeld(zeile, c).frei();
                    const TBuchstabe soll =
                        angeschlagen ? TBuchstabe{u' ', band} : vorher.BuchstabenFeld(zeile, c);
                    EXPECT_EQ(z.BuchstabenFeld(zeile, c), soll)
                        << f.name << " " << zeile << "/" << c;
                }
            }
            if (f.zeile_danach != f.zeile) {
                EXPECT_EQ(r.Wagenwege, std::vector<int>{60}) << f.name;
                EXPECT_EQ(r.Status.back().Zeile, QStringLiteral("Zeilen 7 von 65")) << f.name;
                EXPECT_EQ(r.Status.back().Spalte, QStringLiteral("Spalte 1 von 61")) << f.name;
            }
        }
    }
}
