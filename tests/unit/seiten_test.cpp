// The page commands: inserting a blank page, deleting the current one, turning pages, each with
// the overstrikes travelling with their pages.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Rekorder.h"
#include "Zeilentext.h"
#include "window/logik/Seiten.h"

using Protokoll = std::vector<std::string>;

namespace {
// Dokument and Seitentexte find page p's first grid row as (p - 1) * Zeilen, and the tests check
// BuchstabenFeld.Zeilen() against multiples of it.
constexpr int Zeilen = 65;  // rows of a standard page

// `seiten` standard pages, page p holding "Seite p" on its line 3 and an overstrike "p" on its
// line 4; the cursor on page `aktuell`, line 7, column 9.
Zustand Dokument(int seiten, int aktuell) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = seiten;
    // The grid is sized for all pages at once, 61 columns per row, before any page is written.
    z.BuchstabenFeld.neu(seiten * Zeilen, 61);
    for (int p = 1; p <= seiten; ++p) {
        Schreibe(z, (p - 1) * Zeilen + 3, 0, QStringLiteral("Seite %1").arg(p));
        // The XFeld index equals the page number, so index 0 stays free; the character '0' + p is
        // a single digit only while p is at most 9.
        z.XFeld[static_cast<std::size_t>(p)] = {static_cast<char16_t>(u'0' + p), 0, 2, 4, p};
    }
    z.akt_Seite = aktuell;
    z.akt_Zeile = 7;
    z.akt_Spalte = 9;
    return z;
}

// The text of every page's line 3, and every occupied overstrike as "character@page".
std::vector<std::string> Seitentexte(const Zustand& z) {
    std::vector<std::string> aus;
    for (int p = 1; p <= z.Seitenanzahl; ++p) aus.push_back(Zeilentext(z, (p - 1) * Zeilen + 3));
    return aus;
}
std::vector<std::string> Ueberschlaege(const Zustand& z) {
    std::vector<std::string> aus;
    // Entries are listed in XFeld order, which is their original page order, so an expected "3@4"
    // means page 3's overstrike moved with its page to page 4.
    for (const XBuchstabe& x : z.XFeld) {
        if (!x.frei())
            aus.push_back(std::string(1, static_cast<char>(x.Zeichen)) + "@" +
                          std::to_string(x.seite));
    }
    return aus;
}
}  // namespace

TEST(SeiteHinzufuegen, LeereSeiteNachDerAktuellenWirdAktuell) {
    struct Fall {
        int seiten, aktuell;
        std::vector<std::string> texte, ueberschlaege;
    };
    const Fall faelle[] = {
        {3, 2, {"Seite 1", "Seite 2", "", "Seite 3"}, {"1@1", "2@2", "3@4"}},
        {3, 3, {"Seite 1", "Seite 2", "Seite 3", ""}, {"1@1", "2@2", "3@3"}},
        {1, 1, {"Seite 1", ""}, {"1@1"}},
    };
    for (const Fall& f : faelle) {
        Zustand z = Dokument(f.seiten, f.aktuell);
        Rekorder r(z);
        aSeite_hinzufuegen(z, r);
        EXPECT_EQ(z.Seitenanzahl, f.seiten + 1);
        EXPECT_EQ(z.BuchstabenFeld.Zeilen(), (f.seiten + 1) * Zeilen);
        EXPECT_EQ(Seitentexte(z), f.texte) << f.aktuell;
        EXPECT_EQ(Ueberschlaege(z), f.ueberschlaege) << f.aktuell;
        EXPECT_EQ(z.akt_Seite, f.aktuell + 1);
        EXPECT_EQ(z.akt_Zeile, 0);
        EXPECT_EQ(z.akt_Spalte, 0);
        // The exact order of the calls is checked, so any added, dropped or reordered call breaks
        // the test.
        EXPECT_EQ(r.Protokoll, (Protokoll{"UpdateStatusPanel", "Seitensteuerung", "Seitenwechsel",
                                          "Sound 12", "zeichne_mit_timer", "bewegeschlitten"}));
        EXPECT_EQ(r.Zwischenspeicherungen().size(), 0u) << "no interim save for an insert";
    }
}

TEST(SeiteLoeschen, SpaeterSeitenRueckenNachDieLetzteWirdAktuell) {
    struct Fall {
        int seiten, aktuell;
        std::vector<std::string> texte, ueberschlaege;
        int danach_aktuell;
    };
    // Deleting page 2 of 4 moves pages 3 and 4 up one place; deleting the last page makes the new
    // last page current.
    const Fall faelle[] = {
        {4, 2, {"Seite 1", "Seite 3", "Seite 4"}, {"1@1", "3@2", "4@3"}, 3},
        {2, 1, {"Seite 2"}, {"2@1"}, 1},
        {3, 3, {"Seite 1", "Seite 2"}, {"1@1", "2@2"}, 2},
        // A single page keeps its text; only the cursor goes to its start.
        {1, 1, {"Seite 1"}, {"1@1"}, 1},
    };
    for (const Fall& f : faelle) {
        Zustand z = Dokument(f.seiten, f.aktuell);
        z.Dateiname = "/tmp/Brief.qxt";
        Rekorder r(z);
        aSeite_loeschen(z, r);
        // The page count is read off the number of expected texts, since each remaining page
        // contributes one.
        EXPECT_EQ(z.Seitenanzahl, static_cast<int>(f.texte.size()));
        EXPECT_EQ(z.BuchstabenFeld.Zeilen(), z.Seitenanzahl * Zeilen);
        EXPECT_EQ(Seitentexte(z), f.texte) << f.seiten << '/' << f.aktuell;
        EXPECT_EQ(Ueberschlaege(z), f.ueberschlaege) << f.seiten << '/' << f.aktuell;
        EXPECT_EQ(z.akt_Seite, f.danach_aktuell);
        EXPECT_EQ(z.akt_Zeile, 0);
        EXPECT_EQ(z.akt_Spalte, 0);
        EXPECT_EQ(r.Protokoll, (Protokoll{"Zwischenspeichern: Seite löschen", "UpdateStatusPanel",
                                          "Seitensteuerung", "Seitenwechsel", "Sound 13",
                                          "zeichne_mit_timer", "bewegeschlitten"}));
        // The last status update must already show the page and count after the deletion.
        EXPECT_EQ(r.Status.back().Seite,
                  QStringLiteral("Seite %1 von %2").arg(f.danach_aktuell).arg(z.Seitenanzahl));
    }
}

TEST(SeiteLoeschen, OhneZwischenspeicherungBleibtAlles) {
    Zustand z = Dokument(3, 2);
    z.Dateiname = "/tmp/Brief.qxt";
    Rekorder r(z);
    // A failed interim save must stop the deletion, leaving pages, current page and even the
    // cursor line untouched.
    r.Zwischenspeichern_gelingt = false;
    aSeite_loeschen(z, r);
    EXPECT_EQ(z.Seitenanzahl, 3);
    EXPECT_EQ(Seitentexte(z), (std::vector<std::string>{"Seite 1", "Seite 2", "Seite 3"}));
    EXPECT_EQ(z.akt_Seite, 2);
    EXPECT_EQ(z.akt_Zeile, 7);

    // Without a file name there is nothing to save first.
    z.Dateiname.clear();
    Rekorder ohne(z);
    aSeite_loeschen(z, ohne);
    EXPECT_TRUE(ohne.Zwischenspeicherungen().empty());
    EXPECT_EQ(z.Seitenanzahl, 2);
}

TEST(Blaettern, VorUndZurueckAnDenSeitenanfang) {
    Zustand z = Dokument(3, 2);
    Schreibe(z, Zeilen * 2 + 5, 0, "abc");  // page 3 holds "Seite 3" and "abc": 9 characters
    Rekorder r(z);
    Seite_vor(z, r);
    EXPECT_EQ(z.akt_Seite, 3);
    EXPECT_EQ(z.akt_Zeile, 0);
    EXPECT_EQ(z.akt_Spalte, 0);
    EXPECT_EQ(r.Protokoll, (Protokoll{"Seitensteuerung", "Seitenwechsel", "Sound 12",
                                      "bewegeschlitten", "zeichne_mit_timer"}));
    // 9 = the 6 non-blank characters of "Seite 3" plus the 3 of "abc"; neither the blank nor page
    // 3's overstrike is counted.
    EXPECT_EQ(z.Zeichenzahl, 9);
    // On the last page the page stays, and the rest happens all the same.
    z.akt_Zeile = 4;
    Seite_vor(z, r);
    EXPECT_EQ(z.akt_Seite, 3);
    EXPECT_EQ(z.akt_Zeile, 0);
    // From page 3 the turns reach 2 and then 1; the third turn finds page 1 and stays there.
    for (int erwartet : {2, 1, 1}) {
        Seite_zurueck(z, r);
        EXPECT_EQ(z.akt_Seite, erwartet);
    }
    // Five turns were made, two of them without any page change, and each one still played sound
    // 12.
    EXPECT_EQ(r.Sounds(), (std::vector<int>(5, 12)));
}

TEST(SeiteLoeschen, Frage) {
    // The line break is "\n\r", in that order.
    EXPECT_EQ(
        Frage_Seite_loeschen(12),
        QString::fromUtf8("Wollen Sie die komplette Seite 12 löschen?\n\rDieser Befehl kann "
                          "über das Laden der Zwischenspeicherung rückgängig gemacht werden."));
}
