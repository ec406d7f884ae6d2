// The page as a screen reader reads it: text, places of cells, units and attributes.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <limits>
#include <tuple>

#include "Fixtures.h"
#include "window/logik/Seitentext.h"
#include "window/logik/Ueberschlaege.h"

namespace {
// Page 2 of a two-page document holds "Hallo Welt" on line 0 (with blanks after it) and
// "  zweite  Zeile" on line 2; page 1 holds text that must not be read.
Zustand Zweite_Seite() {
    Zustand z = Standardzustand();
    z.BuchstabenFeld.Zeilen_einfuegen(z.BuchstabenFeld.Zeilen(), z.Zeilen_max + 1);
    z.Seitenanzahl = 2;
    z.akt_Seite = 2;
    Schreibe(z, 0, 0, QStringLiteral("erste Seite"));
    const int oben = z.Zeile_im_Feld(2, 0);
    Schreibe(z, oben, 0, QStringLiteral("Hallo Welt"));
    Schreibe(z, oben + 2, 2, QStringLiteral("zweite  Zeile"), rot | Attribut::Fett);
    return z;
}

std::string Teil(const Seitentext& t, Textbereich b) {
    return t.Text().mid(b.anfang, b.ende - b.anfang).toStdString();
}
}  // namespace

TEST(Seitentext, ZeilenDerSeiteOhneBlankeAmEnde) {
    const Zustand z = Zweite_Seite();
    const Seitentext t(z);
    ASSERT_EQ(t.Zeilenzahl(), z.Zeilen_max + 1);
    const QStringList zeilen = t.Text().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), z.Zeilen_max + 1);
    EXPECT_EQ(zeilen[0].toStdString(), "Hallo Welt");
    EXPECT_EQ(zeilen[1].toStdString(), "");
    EXPECT_EQ(zeilen[2].toStdString(), "  zweite  Zeile");
    EXPECT_EQ(zeilen.last().toStdString(), "");
}

// A file may put any code unit in a cell; one that breaks a line in a text reads as a blank, so
// the text still has one line for each line of the page.
TEST(Seitentext, ZeilenumbruchImFeldIstEinBlank) {
    for (char16_t umbruch : {u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'}) {
        Zustand z = Zweite_Seite();
        const int oben = z.Zeile_im_Feld(2, 0);
        z.BuchstabenFeld(oben, 5) = {umbruch, 0};
        z.BuchstabenFeld(oben + 1, 0) = {umbruch, 0};
        const Seitentext t(z);
        const QStringList zeilen = t.Text().split(QLatin1Char('\n'));
        ASSERT_EQ(zeilen.size(), z.Zeilen_max + 1) << int(umbruch);
        EXPECT_EQ(zeilen[0].toStdString(), "Hallo Welt") << int(umbruch);
        EXPECT_EQ(zeilen[1].toStdString(), " ") << int(umbruch);
        EXPECT_EQ(t.Bereich_bei(3, Texteinheit::Wort), (Textbereich{0, 5})) << int(umbruch);
    }
}

TEST(Seitentext, ZelleUndStelleEntsprechenEinander) {
    const Seitentext t(Zweite_Seite());
    struct Fall {
        Textstelle zelle;
        int stelle;
        Textstelle zurueck;
    };
    // Line 0 is 10 characters, line 1 is empty, line 2 starts at 12.
    for (const Fall& f :
         {Fall{{0, 0}, 0, {0, 0}}, Fall{{0, 6}, 6, {0, 6}},
          Fall{{0, 10}, 10, {0, 10}},  // just after "Welt": the line's end
          Fall{{0, 40}, 10, {0, 10}},  // on trailing blanks: the line's end
          Fall{{1, 5}, 11, {1, 0}},    // an empty line
          Fall{{2, 2}, 14, {2, 2}}, Fall{{2, 15}, 27, {2, 15}}, Fall{{-1, -3}, 0, {0, 0}}}) {
        EXPECT_EQ(t.Stelle(f.zelle), f.stelle) << f.zelle.zeile << "," << f.zelle.spalte;
        EXPECT_EQ(t.Zelle(f.stelle), f.zurueck) << f.stelle;
    }
    const int ende = static_cast<int>(t.Text().size());
    EXPECT_EQ(t.Stelle({500, 500}), ende);
    EXPECT_EQ(t.Zelle(ende).zeile, t.Zeilenzahl() - 1);
}

TEST(Seitentext, ZeichenWortUndZeileBeiVorUndNach) {
    const Seitentext t(Zweite_Seite());
    using E = Texteinheit;
    EXPECT_EQ(Teil(t, t.Bereich_bei(1, E::Zeichen)), "a");
    EXPECT_EQ(Teil(t, t.Bereich_vor(1, E::Zeichen)), "H");
    EXPECT_EQ(Teil(t, t.Bereich_nach(1, E::Zeichen)), "l");
    EXPECT_EQ(Teil(t, t.Bereich_bei(8, E::Wort)), "Welt");
    EXPECT_EQ(Teil(t, t.Bereich_bei(5, E::Wort)), " ");
    EXPECT_EQ(Teil(t, t.Bereich_vor(8, E::Wort)), " ");
    EXPECT_EQ(Teil(t, t.Bereich_nach(2, E::Wort)), " ");
    EXPECT_EQ(Teil(t, t.Bereich_bei(18, E::Wort)), "zweite");
    EXPECT_EQ(Teil(t, t.Bereich_bei(21, E::Wort)), "  ");
    // The line around a place, its line break not counted; the end of a line belongs to it.
    EXPECT_EQ(Teil(t, t.Bereich_bei(10, E::Zeile)), "Hallo Welt");
    EXPECT_EQ(Teil(t, t.Bereich_bei(11, E::Zeile)), "");
    EXPECT_EQ(Teil(t, t.Bereich_bei(27, E::Zeile)), "  zweite  Zeile");
    EXPECT_EQ(Teil(t, t.Bereich_vor(14, E::Zeile)), "");
    EXPECT_EQ(Teil(t, t.Bereich_vor(11, E::Zeile)), "Hallo Welt");
    EXPECT_EQ(Teil(t, t.Bereich_nach(3, E::Zeile)), "");
    EXPECT_EQ(t.Bereich_nach(3, E::Zeile), (Textbereich{11, 11}));
    EXPECT_EQ(Teil(t, t.Bereich_nach(11, E::Zeile)), "  zweite  Zeile");
    EXPECT_EQ(Teil(t, t.Bereich_bei(0, E::Alles)), t.Text().toStdString());
    // Nothing before the start, nothing after the end, nothing outside the text.
    const int ende = static_cast<int>(t.Text().size());
    EXPECT_EQ(t.Bereich_vor(0, E::Zeichen), Textbereich{});
    EXPECT_EQ(t.Bereich_vor(0, E::Zeile), Textbereich{});
    EXPECT_EQ(t.Bereich_nach(ende, E::Zeichen), Textbereich{});
    EXPECT_EQ(t.Bereich_nach(ende - 1, E::Zeile), (Textbereich{ende, ende}));  // the last line
    EXPECT_EQ(t.Bereich_nach(ende, E::Zeile), Textbereich{});
    EXPECT_EQ(Teil(t, t.Bereich_vor(ende, E::Zeichen)), "\n");
}

// A place outside the text, however far, is taken into it: every unit around it and every
// attribute run is that of the text's start or end, and lies within the text.
TEST(Seitentext, StellenAusserhalbWerdenInDenTextGenommen) {
    const Zustand z = Zweite_Seite();
    const Seitentext t(z);
    const int ende = t.Laenge();
    const std::pair<int, int> faelle[] = {{std::numeric_limits<int>::min(), 0},
                                          {-1, 0},
                                          {ende + 1, ende},
                                          {std::numeric_limits<int>::max(), ende}};
    for (auto [stelle, begrenzt] : faelle) {
        SCOPED_TRACE(stelle);
        EXPECT_EQ(t.Begrenzt(stelle), begrenzt);
        EXPECT_EQ(t.Zelle(stelle), t.Zelle(begrenzt));
        for (Texteinheit e :
             {Texteinheit::Zeichen, Texteinheit::Wort, Texteinheit::Zeile, Texteinheit::Alles}) {
            EXPECT_EQ(t.Bereich_bei(stelle, e), t.Bereich_bei(begrenzt, e));
            EXPECT_EQ(t.Bereich_vor(stelle, e), t.Bereich_vor(begrenzt, e));
            EXPECT_EQ(t.Bereich_nach(stelle, e), t.Bereich_nach(begrenzt, e));
        }
        Textbereich lauf, lauf_begrenzt;
        EXPECT_EQ(Textattribute(z, t, stelle, &lauf),
                  Textattribute(z, t, begrenzt, &lauf_begrenzt));
        EXPECT_EQ(lauf, lauf_begrenzt);
        EXPECT_TRUE(0 <= lauf.anfang && lauf.anfang <= lauf.ende && lauf.ende <= ende);
    }
    // The start's character and line; at the end the empty place after the last line.
    EXPECT_EQ(Teil(t, t.Bereich_bei(-1, Texteinheit::Zeichen)), "H");
    EXPECT_EQ(Teil(t, t.Bereich_bei(-1, Texteinheit::Zeile)), "Hallo Welt");
    EXPECT_EQ(t.Bereich_bei(std::numeric_limits<int>::max(), Texteinheit::Wort),
              (Textbereich{ende, ende}));
    EXPECT_EQ(t.Bereich_nach(std::numeric_limits<int>::max(), Texteinheit::Zeile), Textbereich{});
}

TEST(Seitentext, TeileWerdenInDenTextGenommen) {
    const Seitentext t(Zweite_Seite());
    const int ende = t.Laenge();
    constexpr int gross = std::numeric_limits<int>::max();
    constexpr int klein = std::numeric_limits<int>::min();
    struct Fall {
        int anfang, ende;
        Textbereich teil;
    };
    for (const Fall& f :
         {Fall{0, -1, {0, ende}},  // -1: to the end
          Fall{0, gross, {0, ende}}, Fall{-5, 3, {0, 3}}, Fall{klein, gross, {0, ende}},
          Fall{gross, gross, {ende, ende}}, Fall{5, 2, {5, 5}},  // end before start
          Fall{4, -2, {4, 4}}, Fall{klein, klein, {0, 0}}, Fall{3, 8, {3, 8}}}) {
        EXPECT_EQ(t.Begrenzt(f.anfang, f.ende), f.teil) << f.anfang << ".." << f.ende;
    }
}

// Whether a kept text is still the page's: every change of a cell of the page, of the page shown
// or of the page's shape says no; what changes no cell of the page says yes.
TEST(Seitentext, GiltBisSichDieSeiteAendert) {
    using Aenderung = std::function<void(Zustand&)>;
    const int oben = Zweite_Seite().Zeile_im_Feld(2, 0);
    const std::tuple<const char*, Aenderung, bool> faelle[] = {
        {"nichts", [](Zustand&) {}, true},
        {"ein Zeichen", [oben](Zustand& z) { z.BuchstabenFeld(oben + 2, 5).Zeichen = u'X'; },
         false},
        {"ein Zeichen hinter dem Zeilenende",
         [oben](Zustand& z) { z.BuchstabenFeld(oben + 1, 60).Zeichen = u'X'; }, false},
        {"das letzte Zeichen einer Zeile gelöscht",
         [oben](Zustand& z) { z.BuchstabenFeld(oben, 9).Zeichen = u' '; }, false},
        {"die letzte Zelle der Seite",
         [oben](Zustand& z) {
             z.BuchstabenFeld(oben + z.Zeilen_max, z.Spalten_max).Zeichen = u'.';
         },
         false},
        {"ein Zeichen auf der ersten Seite",
         [](Zustand& z) { z.BuchstabenFeld(3, 3).Zeichen = u'X'; }, true},
        {"Farbe, Schnitt und Markierung",
         [oben](Zustand& z) {
             z.BuchstabenFeld(oben, 1).attribut = blau | Attribut::Kursiv | Attribut::Markiert;
         },
         false},
        {"ein Überschlag",
         [](Zustand& z) {
             z.XFeld.push_back(XBuchstabe{u'/', 0, 1, 0, 2});
         },
         true},
        {"der Wagen", [](Zustand& z) { z.akt_Spalte = 7; }, true},
        {"der Wagen hinter dem Zeilenende", [](Zustand& z) { z.akt_Spalte = 12; }, false},
        {"der Wagen auf einer leeren Zeile", [](Zustand& z) { z.akt_Zeile = 1; }, true},
        {"der Wagen eingerückt auf einer leeren Zeile",
         [](Zustand& z) {
             z.akt_Zeile = 1;
             z.akt_Spalte = 3;
         },
         true},
        {"der Wagen hinter einer anderen Zeile",
         [](Zustand& z) {
             z.akt_Zeile = 2;
             z.akt_Spalte = 20;
         },
         false},
        {"umgeblättert", [](Zustand& z) { z.akt_Seite = 1; }, false},
        {"eine Seite angehängt",
         [](Zustand& z) {
             z.BuchstabenFeld.Zeilen_einfuegen(z.BuchstabenFeld.Zeilen(), z.Zeilen_max + 1);
         },
         true},
        {"die Seite davor entfernt",
         [](Zustand& z) {
             z.BuchstabenFeld.Zeilen_entfernen(0, z.Zeilen_max + 1);
             z.Seitenanzahl = 1;
         },
         false},
        {"weniger Zeilen", [](Zustand& z) { z.Zeilen_max -= 1; }, false},
        {"ein neues Feld mit mehr Spalten",
         [](Zustand& z) {
             z.Spalten_max += 10;
             z.BuchstabenFeld.neu(z.BuchstabenFeld.Zeilen(), z.Spalten_max + 1);
         },
         false},
        {"ein leeres Feld", [](Zustand& z) { z.BuchstabenFeld.neu(0, 0); }, false},
    };
    for (const auto& [was, aendern, gilt] : faelle) {
        Zustand z = Zweite_Seite();
        const Seitentext t(z);
        aendern(z);
        EXPECT_EQ(t.Gilt_fuer(z), gilt) << was;
        // A text that holds is the one the page gives now.
        if (t.Gilt_fuer(z)) {
            EXPECT_EQ(t.Text(), Seitentext(z).Text()) << was;
        }
    }
}

// The blanks up to the carriage belong to its line: a blank typed after a word is in the text at
// once, and the carriage's place is the cell it stands on. Other lines end at their last
// character, and an empty line stays empty wherever the carriage stands on it.
TEST(Seitentext, DieZeileDesWagensReichtBisZumWagen) {
    struct Fall {
        int zeile, spalte;
        const char* zeile0;
        const char* zeile1;
        int stelle;
        int spalte_der_stelle;
    };
    for (const Fall& f : {Fall{0, 4, "Hallo Welt", "", 4, 4}, Fall{0, 10, "Hallo Welt", "", 10, 10},
                          Fall{0, 12, "Hallo Welt  ", "", 12, 12},
                          Fall{1, 3, "Hallo Welt", "", 11, 0}, Fall{1, 0, "Hallo Welt", "", 11, 0},
                          // A carriage beyond the row (no command leaves it there) lengthens
                          // the line to the row, no further.
                          Fall{0, 500, "Hallo Welt", "", 0, 0}}) {
        Zustand z = Zweite_Seite();
        z.akt_Zeile = f.zeile;
        z.akt_Spalte = f.spalte;
        const Seitentext t(z);
        const QStringList zeilen = t.Text().split(QLatin1Char('\n'));
        SCOPED_TRACE(f.spalte);
        if (f.spalte > z.Spalten_max) {
            EXPECT_EQ(zeilen[0].size(), z.Spalten_max + 1);
            EXPECT_TRUE(zeilen[0].startsWith(QLatin1String(f.zeile0)));
            continue;
        }
        EXPECT_EQ(zeilen[0].toStdString(), f.zeile0);
        EXPECT_EQ(zeilen[1].toStdString(), f.zeile1);
        EXPECT_EQ(zeilen[2].toStdString(), "  zweite  Zeile");
        EXPECT_EQ(t.Stelle({f.zeile, f.spalte}), f.stelle);
        EXPECT_EQ(t.Zelle(f.stelle), (Textstelle{f.zeile, f.spalte_der_stelle}));
    }
}

TEST(Seitentext, EineLeereSeiteUndEinLeeresFeld) {
    Zustand z = Standardzustand();
    const Seitentext t(z);
    EXPECT_EQ(t.Text(), QString(z.Zeilen_max, QLatin1Char('\n')));
    EXPECT_EQ(t.Stelle({3, 7}), 3);
    Zustand leer;
    const Seitentext nichts(leer);
    EXPECT_TRUE(nichts.Text().isEmpty());
    EXPECT_EQ(nichts.Stelle({2, 2}), 0);
    EXPECT_EQ(nichts.Zelle(5), (Textstelle{0, 0}));
}

TEST(Textattribute, FarbbandSchnittMarkierungUndUeberschlag) {
    Zustand z = Zweite_Seite();
    const int oben = z.Zeile_im_Feld(2, 0);
    z.BuchstabenFeld(oben, 1).attribut = Orange | Attribut::Kursiv | Attribut::Markiert;
    for (char16_t k : {u'X', u'_', u';', u':'}) Ueberschlag_eintragen(z, XBuchstabe{k, 0, 1, 0, 2});
    Ueberschlag_eintragen(z, XBuchstabe{u'Y', 0, 2, 0, 1});  // page 1: not on this page
    const Seitentext t(z);
    const Grundfarben grund{RGB(250, 250, 240), RGB(10, 20, 30)};
    const std::string schwarz_auf_papier =
        "color:rgb(0,0,0);farbband:schwarz;font-weight:400;font-style:normal;"
        "background-color:rgb(250,250,240);";
    Textbereich lauf;
    EXPECT_EQ(Textattribute(z, t, 0, &lauf, grund).toStdString(), schwarz_auf_papier);
    EXPECT_EQ(lauf, (Textbereich{0, 1}));
    EXPECT_EQ(Textattribute(z, t, 1, &lauf, grund).toStdString(),
              "color:rgb(250,142,14);farbband:orange;font-weight:400;font-style:italic;"
              "background-color:rgb(10,20,30);markiert:ja;text-line-through-type:single;"
              "ueberschlag:X _ Semikolon Doppelpunkt;");
    EXPECT_EQ(lauf, (Textbereich{1, 2}));
    EXPECT_EQ(Textattribute(z, t, 2, &lauf, grund).toStdString(), schwarz_auf_papier);
    EXPECT_EQ(lauf, (Textbereich{2, 10}));
    // "zweite  Zeile" in red and bold: one run from its first character to the line's end, the
    // blanks inside it included.
    EXPECT_EQ(Textattribute(z, t, 20, &lauf, grund).toStdString(),
              "color:rgb(255,0,0);farbband:rot;font-weight:700;font-style:normal;"
              "background-color:rgb(250,250,240);");
    EXPECT_EQ(lauf, (Textbereich{14, 27}));
    // A line break and a place outside the text have none.
    EXPECT_EQ(Textattribute(z, t, 10, &lauf), QString());
    EXPECT_EQ(lauf, (Textbereich{10, 11}));
    EXPECT_EQ(Textattribute(z, t, 9999, nullptr), QString());
}

TEST(Farbbandname, JedeFarbeDeutsch) {
    const std::pair<int, const char*> faelle[] = {{schwarz, "schwarz"}, {blau, "blau"},
                                                  {rot, "rot"},         {grau, "grau"},
                                                  {gruen, "grün"},      {Orange, "orange"}};
    for (auto [index, name] : faelle) EXPECT_EQ(Farbbandname(index).toStdString(), name);
}
