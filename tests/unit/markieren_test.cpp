// Marking, formatting and the character clipboard on the page grid.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Rekorder.h"
#include "Zeilentext.h"
#include "window/logik/Markieren.h"
#include "window/logik/Zwischenablage.h"

namespace {
constexpr std::uint8_t M = Attribut::Markiert;

// The columns of a grid row whose mark bit is set.
std::vector<int> Markiert(const Zustand& z, int feldzeile) {
    std::vector<int> spalten;
    for (int c = 0; c < z.BuchstabenFeld.Spalten(); ++c) {
        if (z.BuchstabenFeld(feldzeile, c).attribut & M) spalten.push_back(c);
    }
    return spalten;
}
std::vector<int> Bereich(int von, int bis) {
    std::vector<int> v;
    for (int c = von; c <= bis; ++c) v.push_back(c);
    return v;
}
}  // namespace

TEST(WortMarkieren, MitDenTrennernAnBeidenEnden) {
    Zustand z = Standardzustand();
    Schreibe(z, 0, 0, "Das ist gut, oder");
    z.akt_Spalte = 9;  // on the u of "gut"
    Rekorder r(z);
    aMarkieren_Wort(z, r);
    EXPECT_EQ(Markiert(z, 0), Bereich(7, 11)) << "the blank before and the comma after";
    EXPECT_EQ(Markierung_ausschneiden(z, r), QStringLiteral("gut,"));
    EXPECT_EQ(Zeilentext(z, 0), "Das ist      oder");
    EXPECT_EQ(Markiert(z, 0), std::vector<int>{7}) << "the marked blank stays as it was";

    // At the line's two ends the word runs to the first and the last column.
    Zustand rand = Standardzustand();
    Schreibe(rand, 0, 0, "Anfang");
    Schreibe(rand, 0, 54, "Schluss");  // up to the last column, 60
    rand.akt_Spalte = 2;
    aMarkieren_Wort(rand, r);
    EXPECT_EQ(Markiert(rand, 0), Bereich(0, 6));
    rand.akt_Spalte = 58;
    aMarkieren_Wort(rand, r);
    EXPECT_EQ(Markiert(rand, 0), Bereich(53, 60)) << "the earlier mark is reset first";

    // On a blank cell nothing is marked, but the mark is still reset.
    rand.akt_Spalte = 30;
    aMarkieren_Wort(rand, r);
    EXPECT_TRUE(Markiert(rand, 0).empty());
    EXPECT_TRUE(Worttrenner(u'~') && Worttrenner(u'[') && Worttrenner(u'?') && Worttrenner(u'('));
    EXPECT_FALSE(Worttrenner(u'#') || Worttrenner(u'\'') || Worttrenner(u'{') || Worttrenner(u'ä'));
}

TEST(AbsatzMarkieren, EndetAnLeerenZeilenUndAnDerSeite) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    Schreibe(z, 64, 0, "letzte Zeile von Seite 1");
    for (int zeile : {65, 66, 67, 69}) Schreibe(z, zeile, 3, "Text");
    z.akt_Seite = 2;
    z.akt_Zeile = 1;
    Rekorder r(z);
    aMarkieren_Absatz(z, r);
    for (int zeile : {65, 66, 67}) EXPECT_EQ(Markiert(z, zeile), Bereich(0, 60)) << zeile;
    EXPECT_TRUE(Markiert(z, 68).empty());
    EXPECT_TRUE(Markiert(z, 69).empty());
    EXPECT_TRUE(Markiert(z, 64).empty()) << "the page before is never marked";

    Zustand leer = Standardzustand();
    leer.akt_Zeile = 5;
    Rekorder r2(leer);
    aMarkieren_Absatz(leer, r2);
    EXPECT_TRUE(Markiert(leer, 5).empty());
    EXPECT_TRUE(r2.Protokoll.empty()) << "an empty line: nothing marked, nothing redrawn";
}

TEST(MarkierungFormatieren, ErsetztDasGanzeAttribut) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    Schreibe(z, 2, 0, "rot fett", std::uint8_t(Attribut::Fett | rot));
    z.XFeld[0] = {u'/', std::uint8_t(Attribut::Fett | rot), 1, 2, 1};  // on the o
    z.XFeld[1] = {u'-', std::uint8_t(rot | M), 4, 9, 2};               // marked, on page 2
    z.XFeld[2] = {u'+', std::uint8_t(rot), 4, 9, 2};                   // unmarked, on page 2
    z.akt_Zeile = 2;
    z.Dateiname = "/tmp/Brief.qxt";
    Rekorder r(z);
    aMarkieren_Zeile(z, r);
    EXPECT_EQ(z.XFeld[0].attribut & M, M) << "the overstrike on a marked cell is marked too";
    aMarkierung_formatieren(z, r, blau);
    for (int c = 0; c <= 60; ++c) EXPECT_EQ(z.BuchstabenFeld(2, c).attribut, blau) << c;
    EXPECT_EQ(z.XFeld[0].attribut, blau);
    EXPECT_EQ(z.XFeld[1].attribut, rot | M) << "a mark on another page keeps its overstrikes";
    EXPECT_EQ(z.XFeld[2].attribut, rot);
    EXPECT_EQ(r.Zwischenspeicherungen(), std::vector<std::string>{"Markierung-formatieren"});
    EXPECT_TRUE(Markiert(z, 2).empty());
}

TEST(MarkierungLoeschen, LeertAnOrtUndStelleSeitenBleibenGetrennt) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    Schreibe(z, 0, 0, "eins zwei drei", rot);
    Schreibe(z, 65, 0, "andere Seite");
    z.XFeld[0] = {u'/', rot, 5, 0, 1};  // on the z of "zwei"
    Rekorder r(z);
    z.akt_Spalte = 6;
    aMarkieren_Wort(z, r);
    // A mark on page 2 is not touched by commands on page 1.
    z.BuchstabenFeld(65, 0).attribut |= M;
    aMarkierung_loeschen(z, r);
    EXPECT_EQ(Zeilentext(z, 0), "eins      drei");
    EXPECT_EQ(z.BuchstabenFeld(0, 6), TBuchstabe{});
    EXPECT_EQ(z.XFeld[0], XBuchstabe{});
    EXPECT_EQ(z.BuchstabenFeld(65, 0).attribut, M);
    aMarkierung_ausschalten(z, r);
    EXPECT_EQ(z.BuchstabenFeld(65, 0).attribut, M) << "marks on other pages stay";
}

TEST(Zwischenablage, KopierenMitLeerzeichenAusschneidenOhne) {
    Zustand z = Standardzustand();
    Schreibe(z, 4, 10, "Hallo Welt");
    z.akt_Zeile = 4;
    Rekorder r(z);
    aMarkieren_Zeile(z, r);
    const QString kopie = Markierung_kopieren(z);
    EXPECT_EQ(kopie.size(), 61);
    EXPECT_EQ(kopie.trimmed(), QStringLiteral("Hallo Welt"));
    EXPECT_EQ(Markierung_ausschneiden(z, r), QStringLiteral("HalloWelt"));
    EXPECT_EQ(Zeilentext(z, 4), "");
    EXPECT_TRUE(Markierung_kopieren(Standardzustand()).isEmpty());
}

TEST(Zwischenablage, EinfuegenInLeereZellen) {
    struct Fall {
        const char* name;
        int zeile, spalte;
        QString text;
        int belegt_ab;  // an occupied cell this many cells after the cursor, or -1
        std::vector<std::string> nachrichten;
        int zeile_danach, spalte_danach;
    };
    const Fall faelle[] = {
        {"5 von 5", 0, 0, "abcde", -1, {}, 0, 5},
        {"2 von 10", 0, 0, "abcdefghij", 2, {"Es wurden 2 von 10 Zeichen eingefügt."}, 0, 10},
        {"7 von 7 bis ans Seitenende",
         64,
         54,
         "abcdefg",
         -1,
         {"Es wurden 7 von 7 Zeichen eingefügt."},
         64,
         60},
        {"0 auf belegter Zelle", 0, 0, "abc", 0, {"Es wurden 0 von 3 Zeichen eingefügt."}, 0, 3},
        {"über das Zeilenende", 0, 58, "abcd", -1, {}, 1, 1},
    };
    for (const Fall& f : faelle) {
        Zustand z = Standardzustand();
        z.akt_Zeile = f.zeile;
        z.akt_Spalte = f.spalte;
        if (f.belegt_ab >= 0) z.BuchstabenFeld(f.zeile, f.spalte + f.belegt_ab) = {u'X', 0};
        z.BuchstabenFeld(f.zeile, f.spalte).attribut |= rot;  // the cell keeps its attribute
        Rekorder r(z);
        Text_einfuegen(z, r, f.text);
        EXPECT_EQ(r.Nachrichten(), f.nachrichten) << f.name;
        EXPECT_EQ(z.akt_Zeile, f.zeile_danach) << f.name;
        EXPECT_EQ(z.akt_Spalte, f.spalte_danach) << f.name;
        if (f.belegt_ab != 0) {
            EXPECT_EQ(z.BuchstabenFeld(f.zeile, f.spalte).attribut, rot) << f.name;
            EXPECT_EQ(z.BuchstabenFeld(f.zeile, f.spalte).Zeichen, u'a') << f.name;
        }
    }
    // Writing stops for good at the first occupied cell, though blank cells follow it.
    Zustand z = Standardzustand();
    z.BuchstabenFeld(0, 2) = {u'X', 0};
    Rekorder r(z);
    Text_einfuegen(z, r, QStringLiteral("abcdef"));
    EXPECT_EQ(Zeilentext(z, 0), "abX");
    // A line break is two cells.
    Zustand umbruch = Standardzustand();
    Text_einfuegen(umbruch, r, QStringLiteral("a\r\nb"));
    EXPECT_EQ(umbruch.BuchstabenFeld(0, 1).Zeichen, u'\r');
    EXPECT_EQ(umbruch.BuchstabenFeld(0, 2).Zeichen, u'\n');
    EXPECT_EQ(umbruch.BuchstabenFeld(0, 3).Zeichen, u'b');
}

// Each of the 22 separators ends the word on either side and is marked with it; every other
// character the grid may hold belongs to the word.
TEST(WortMarkieren, JederTrennerAnBeidenEnden) {
    const std::u16string_view trenner = u" !\"()*+,-./:;<=>?[\\]_~";
    ASSERT_EQ(trenner.size(), 22u);
    for (const char16_t t : trenner) {
        Zustand z = Standardzustand();
        // "xx" t "Wort" t "yy" from column 10: the word is columns 13 to 16.
        Schreibe(z, 0, 10,
                 QStringLiteral("xx") + QChar(t) + QStringLiteral("Wort") + QChar(t) +
                     QStringLiteral("yy"));
        z.akt_Spalte = 14;
        Rekorder r(z);
        aMarkieren_Wort(z, r);
        EXPECT_EQ(Markiert(z, 0), Bereich(12, 17)) << "separator U+" << std::hex << int(t);
    }
    const std::u16string_view wortzeichen = u"#$%&'^{|}@`09azAZäÄß§°µé\x01\x7f";
    for (const char16_t k : wortzeichen) {
        Zustand z = Standardzustand();
        Schreibe(z, 0, 10,
                 QStringLiteral("xx") + QChar(k) + QStringLiteral("Wort") + QChar(k) +
                     QStringLiteral("yy"));
        z.akt_Spalte = 14;
        Rekorder r(z);
        aMarkieren_Wort(z, r);
        // The blanks before and after the run end it.
        EXPECT_EQ(Markiert(z, 0), Bereich(9, 20)) << "character U+" << std::hex << int(k);
    }
}

// Deleting the mark empties the current page's marked cells and marked overstrikes; the marks,
// cells and overstrikes of the pages before and after stay as they are.
TEST(MarkierungLoeschen, NurDieAktuelleSeiteMitIhrenUeberschlaegen) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 3;
    z.BuchstabenFeld.neu(3 * 65, 61);
    for (int seite = 1; seite <= 3; ++seite) {
        const int zeile = z.Zeile_im_Feld(seite, 2);
        Schreibe(z, zeile, 0, "markiert", std::uint8_t(rot | M));
        Schreibe(z, zeile, 9, "frei", rot);
        z.XFeld[seite] = {u'/', std::uint8_t(blau | M), 1, 2, seite};    // on a marked cell
        z.XFeld[10 + seite] = {u'-', std::uint8_t(blau), 10, 2, seite};  // on an unmarked one
    }
    z.akt_Seite = 2;
    const Zustand vorher = z;
    Rekorder r(z);
    aMarkierung_loeschen(z, r);
    EXPECT_EQ(Zeilentext(z, z.Zeile_im_Feld(2, 2)), "         frei");
    EXPECT_EQ(z.BuchstabenFeld(z.Zeile_im_Feld(2, 2), 0), TBuchstabe{});
    EXPECT_EQ(z.XFeld[2], XBuchstabe{});
    EXPECT_EQ(z.XFeld[12], vorher.XFeld[12]);
    for (int seite : {1, 3}) {
        for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
            const int feldzeile = z.Zeile_im_Feld(seite, zeile);
            for (int c = 0; c <= z.Spalten_max; ++c) {
                EXPECT_EQ(z.BuchstabenFeld(feldzeile, c), vorher.BuchstabenFeld(feldzeile, c))
                    << "page " << seite << " line " << zeile << " column " << c;
            }
        }
        EXPECT_EQ(z.XFeld[seite], vorher.XFeld[seite]) << seite;
        EXPECT_EQ(z.XFeld[10 + seite], vorher.XFeld[10 + seite]) << seite;
    }
    EXPECT_EQ(z.Zeichenzahl, 4);
}
