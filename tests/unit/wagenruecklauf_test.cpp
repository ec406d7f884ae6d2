// The carriage return's sound follows the carriage's travel: the keyboard tells how far the
// carriage came back, the sound rules pick the rendering of that length.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Fixtures.h"
#include "Rekorder.h"
#include "sound/logik/Klangsatz.h"
#include "sound/logik/Soundregeln.h"
#include "window/logik/Anschlag.h"
#include "window/logik/Loeschen_Einfuegen.h"
#include "window/logik/Tastatur.h"

namespace {
constexpr Modifikatoren ohne{};
constexpr Modifikatoren strg{.Strg = true};

struct Soundrecorder : Soundausgabe {
    std::vector<std::pair<int, std::uint16_t>> gespielt;
    std::vector<int> wegstufen;
    void abspielen(int n, std::uint16_t stufe) override { gespielt.emplace_back(n, stufe); }
    void Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) override {
        gespielt.emplace_back(7, stufe);
        wegstufen.push_back(wegstufe);
    }
};
}  // namespace

TEST(Wagenruecklauf, EnterMeldetDenWegDesWagens) {
    // Spalten_max 60: from the margin, from column 5, from the middle, from the line's end.
    for (int spalte : {0, 5, 30, 60}) {
        Zustand z = Standardzustand();
        z.akt_Zeile = 3;
        z.akt_Spalte = spalte;
        Rekorder r(z);
        FormKeyDown(z, r, Taste::Eingabe, ohne);
        EXPECT_EQ(r.Wagenwege, std::vector<int>{spalte});
        EXPECT_EQ(r.Sounds(), std::vector<int>{7});
    }
}

TEST(Wagenruecklauf, StrgEnterErstZeilenschaltungDannRuecklauf) {
    Zustand z = Standardzustand();
    z.akt_Zeile = 3;
    z.akt_Spalte = 42;
    Rekorder r(z);
    FormKeyDown(z, r, Taste::Eingabe, strg);
    // The blank line is a line feed only; then the carriage comes back from column 42.
    EXPECT_EQ(r.Wagenwege, (std::vector<int>{0, 42}));
}

TEST(Wagenruecklauf, UmbruchKommtVomZeilenende) {
    // "Haus" in columns 57 to 60 moves to the next line; e is struck at column 4.
    Zustand z = Standardzustand();
    Schreibe(z, 5, 57, "Haus");
    z.akt_Zeile = 5;
    z.akt_Spalte = 60;
    Rekorder r(z);
    FormKeyPress(z, r, u'e', 0);
    EXPECT_EQ(r.Wagenwege, std::vector<int>{56});

    // A blank at a full line whose next line has no room ends the line: one return from its end.
    Zustand voll = Standardzustand();
    Schreibe(voll, 5, 0, QString(61, u'x'));
    Schreibe(voll, 6, 2, "y");
    voll.akt_Zeile = 5;
    voll.akt_Spalte = 60;
    Rekorder r2(voll);
    FormKeyPress(voll, r2, u' ', 0);
    EXPECT_EQ(r2.Wagenwege, std::vector<int>{60});
}

TEST(Wagenruecklauf, LeerzeileIstNurZeilenschaltung) {
    Zustand z = Standardzustand();
    z.akt_Zeile = 3;
    z.akt_Spalte = 20;
    Rekorder r(z);
    Leerzeile_einfuegen(z, r);
    EXPECT_EQ(r.Wagenwege, std::vector<int>{0});
}

TEST(Wagenweg_Stufe, KleinsteStufeDieDenWegAbdeckt) {
    // Shares 0, 1/8, 1/4, 1/2, 3/4 and 1 of the line; Spalten_max 60.
    const std::pair<int, int> faelle[] = {{-3, 0}, {0, 0},  {1, 1},  {7, 1},  {8, 2},
                                          {15, 2}, {16, 3}, {30, 3}, {31, 4}, {45, 4},
                                          {46, 5}, {60, 5}, {75, 5}};
    for (const auto& [spalten, stufe] : faelle) {
        EXPECT_EQ(Wagenweg_Stufe(spalten, 60), stufe) << spalten;
    }
    EXPECT_EQ(Wagenweg_Stufe(5, 0), 0) << "a line of one column gives no travel";
    EXPECT_EQ(Wagenweg_Stufe(1, 1), Wagenweg_Stufen);
}

TEST(Wagenruecklauf_abspielen, StufeDesWegesMitGruppenlautstaerkeNurMitTon) {
    Zustand z = Standardzustand();
    z.Lautstaerke3 = 0.5;
    z.Lautstaerke1 = 0.1;
    Soundrecorder ton;
    Wagenruecklauf_abspielen(z, ton, 5);
    Wagenruecklauf_abspielen(z, ton, 60);
    Wagenruecklauf_abspielen(z, ton, 0);
    EXPECT_EQ(ton.wegstufen, (std::vector<int>{1, Wagenweg_Stufen, 0}));
    ASSERT_EQ(ton.gespielt.size(), 3u);
    for (const auto& [n, stufe] : ton.gespielt) EXPECT_EQ(stufe, 32768) << "group 3";
    z.Sound_an = false;
    Wagenruecklauf_abspielen(z, ton, 60);
    EXPECT_EQ(ton.gespielt.size(), 3u);
}
