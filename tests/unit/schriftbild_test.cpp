// The typed look as a pure function of the document: the place, the character and its attribute
// decide each strike, within bounds a reader takes for one ink and one type.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "model/Schriftbild.h"
#include "model/Strukturen.h"

namespace {
double Zittern_x(const Anschlag& a, char16_t zeichen) {
    return a.dx - Typenhebel(zeichen).dx;
}
double Zittern_y(const Anschlag& a, char16_t zeichen) {
    return a.dy - Typenhebel(zeichen).dy;
}
}  // namespace

// Every term of the document that names a strike changes it; the marking and the weight do not
// strike anew (bold lies twice where the plain strike lay once).
TEST(Schriftbild, JederBestandteilDesOrtsGibtEinenAnderenAnschlag) {
    const Anschlagsort ort{1, 5, 7, 0};
    const Anschlag grund = Anschlag_berechnen(ort, u'e', 0);
    const struct {
        const char* was;
        Anschlagsort ort;
        std::uint8_t attribut;
        bool anders;
    } faelle[] = {
        {"page", {2, 5, 7, 0}, 0, true},
        {"line", {1, 6, 7, 0}, 0, true},
        {"column", {1, 5, 8, 0}, 0, true},
        {"place among overstrikes", {1, 5, 7, 1}, 0, true},
        {"ink", {1, 5, 7, 0}, rot, true},
        {"italic", {1, 5, 7, 0}, Attribut::Kursiv, true},
        {"marked", {1, 5, 7, 0}, Attribut::Markiert, false},
    };
    for (const auto& f : faelle) {
        const Anschlag a = Anschlag_berechnen(f.ort, u'e', f.attribut);
        const bool anders = Zittern_x(a, u'e') != Zittern_x(grund, u'e') ||
                            Zittern_y(a, u'e') != Zittern_y(grund, u'e') ||
                            a.deckung != grund.deckung;
        EXPECT_EQ(anders, f.anders) << f.was;
    }
    // Another character at the same place: another strike, not only another type bar.
    const Anschlag f = Anschlag_berechnen(ort, u'f', 0);
    EXPECT_NE(Zittern_x(f, u'f'), Zittern_x(grund, u'e'));

    const Anschlag fett = Anschlag_berechnen(ort, u'e', Attribut::Fett);
    EXPECT_EQ(fett.dx, grund.dx);
    EXPECT_DOUBLE_EQ(fett.deckung, 1.0 - (1.0 - grund.deckung) * (1.0 - grund.deckung));
}

// One type bar carries the small and the capital letter: the same fixed shift and tilt every
// time the key strikes, wherever; the keys differ among themselves.
TEST(Schriftbild, JedeTasteHatIhrenTypenhebel) {
    EXPECT_EQ(Typenhebel(u'a'), Typenhebel(u'A'));
    EXPECT_EQ(Typenhebel(u'\u00e4'), Typenhebel(u'\u00c4'));
    EXPECT_NE(Typenhebel(u'a'), Typenhebel(u'b'));
    std::set<int> kippungen;
    std::set<double> hoehen;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        kippungen.insert(Typenhebel(c).kippstufe);
        hoehen.insert(Typenhebel(c).dy);
        for (int spalte = 0; spalte < 30; ++spalte) {
            const Anschlag a = Anschlag_berechnen({1, 3, spalte, 0}, c, 0);
            EXPECT_EQ(a.kippstufe, Typenhebel(c).kippstufe);
        }
    }
    EXPECT_GE(kippungen.size(), 3u);
    EXPECT_EQ(hoehen.size(), 26u);
}

// Over many strikes of many keys: no character moves by a tenth of a column or more, no strike
// is lighter than 60 % or darker than full ink, and the strikes spread over the whole band, light
// touches and hard ones, left and right.
TEST(Schriftbild, AbweichungenBleibenInIhrenGrenzenUndNutzenSie) {
    double deckung_min = 1, deckung_max = 0, zittern_min = 1, zittern_max = -1;
    for (char16_t c = u' '; c < u'\u0180'; ++c) {
        const Anschlag hebel = Typenhebel(c);
        EXPECT_LE(std::abs(hebel.kippstufe), Schriftbild::Kippstufen_max);
        for (int zeile = 0; zeile < 6; ++zeile) {
            for (int schicht = 0; schicht < 3; ++schicht) {
                for (const std::uint8_t attribut : {std::uint8_t{0}, std::uint8_t{2},
                                                    std::uint8_t{8 | 16}, std::uint8_t{7 | 32}}) {
                    const Anschlag a =
                        Anschlag_berechnen({1 + zeile % 2, zeile, c % 80, schicht}, c, attribut);
                    ASSERT_LT(std::abs(a.dx), 0.1) << int(c);
                    ASSERT_LT(std::abs(a.dy), 0.1) << int(c);
                    ASSERT_LE(std::abs(Zittern_x(a, c)), Schriftbild::Zittern_max + 1e-12);
                    ASSERT_LE(std::abs(Zittern_y(a, c)), Schriftbild::Zittern_max + 1e-12);
                    ASSERT_GE(a.deckung, 0.6);
                    ASSERT_LE(a.deckung, 1.0);
                    if ((attribut & Attribut::Fett) == 0) {
                        deckung_min = std::min(deckung_min, a.deckung);
                        deckung_max = std::max(deckung_max, a.deckung);
                    }
                    zittern_min = std::min(zittern_min, Zittern_x(a, c));
                    zittern_max = std::max(zittern_max, Zittern_x(a, c));
                }
            }
        }
    }
    EXPECT_DOUBLE_EQ(deckung_min, Schriftbild::Deckung_min);
    EXPECT_DOUBLE_EQ(deckung_max, Schriftbild::Deckung_max);
    EXPECT_LT(zittern_min, -0.8 * Schriftbild::Zittern_max);
    EXPECT_GT(zittern_max, 0.8 * Schriftbild::Zittern_max);
}

// A document keeps its look from one version of the program to the next: the same strikes come
// out of the same places.
TEST(Schriftbild, DieSelbenOrteGebenAuchKuenftigDieSelbenAnschlaege) {
    const struct {
        Anschlagsort ort;
        char16_t zeichen;
        std::uint8_t attribut;
        Anschlag erwartet;
    } faelle[] = {
        {{1, 0, 0, 0}, u'a', 0, {-0.013649195086594949, 0.01077195391775387, -1, 0.7}},
        {{2, 17, 40, 1}, u'W', 2 | 8, {0.011509269855802244, -0.053865873197528044, 0, 0.9324}},
        {{1, 300, 300, 7},
         u'\u00df',
         16 | 32,
         {-0.042775616083009081, -0.045041275654230564, -1, 0.86}},
    };
    for (const auto& f : faelle) {
        const Anschlag a = Anschlag_berechnen(f.ort, f.zeichen, f.attribut);
        EXPECT_DOUBLE_EQ(a.dx, f.erwartet.dx);
        EXPECT_DOUBLE_EQ(a.dy, f.erwartet.dy);
        EXPECT_EQ(a.kippstufe, f.erwartet.kippstufe);
        EXPECT_NEAR(a.deckung, f.erwartet.deckung, 1e-9);
    }
}
