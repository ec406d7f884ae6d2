/*
 * Checks the sound rules against a recording output. Each sound 1 to 14 must play once at the
 * level of its volume group, while other numbers and a switched-off sound must play nothing.
 * Volumes become levels from 0 to 65535, rounding halves to even. Each group has a test sound, and
 * the sound table gives lengths and channel counts.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Fixtures.h"
#include "sound/logik/Soundregeln.h"

namespace {
// Replaces the real output so that every call is logged as a pair of sound number and level.
struct Soundrecorder : Soundausgabe {
    std::vector<std::pair<int, std::uint16_t>> gespielt;
    std::vector<int> wegstufen;  // of each carriage return, which is also logged as sound 7
    void abspielen(int n, std::uint16_t stufe) override { gespielt.emplace_back(n, stufe); }
    void Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) override {
        gespielt.emplace_back(7, stufe);
        wegstufen.push_back(wegstufe);
    }
};
}  // namespace

TEST(SoundAbspielen, SpieltJedenSoundMitDerLautstaerkeSeinerGruppe) {
    Zustand z;
    z.Lautstaerke1 = 0.1;
    z.Lautstaerke2 = 0.2;
    z.Lautstaerke3 = 0.3;
    z.Lautstaerke4 = 0.4;
    // Indexed by sound number, with entry 0 unused. For example, sound 3 is in group 4 and must
    // play at Lautstaerke4, which is 0.4.
    const int gruppe[15] = {0, 1, 1, 4, 3, 3, 3, 3, 3, 3, 3, 2, 4, 4, 4};
    const double lautstaerke[5] = {0, 0.1, 0.2, 0.3, 0.4};
    for (int n = 1; n <= 14; ++n) {
        Soundrecorder r;
        SoundAbspielen(z, r, n);
        ASSERT_EQ(r.gespielt.size(), 1u) << n;
        EXPECT_EQ(r.gespielt[0].first, n);
        EXPECT_EQ(r.gespielt[0].second, Lautstaerke_Stufe(lautstaerke[gruppe[n]])) << n;
    }
}

TEST(SoundAbspielen, UnbekannteNummernUndAbgeschalteterTonSpielenNichts) {
    Zustand z;
    Soundrecorder r;
    SoundAbspielen(z, r, 0);
    SoundAbspielen(z, r, 15);
    SoundAbspielen(z, r, 255);
    EXPECT_TRUE(r.gespielt.empty());
    z.Sound_an = false;
    for (int n = 1; n <= 14; ++n) SoundAbspielen(z, r, n);
    // SoundTesten is silenced by Sound_an as well.
    for (int k = 1; k <= 4; ++k) SoundTesten(z, r, k);
    EXPECT_TRUE(r.gespielt.empty());
}

TEST(LautstaerkeStufe, RundetHalbeZurGeradenStufe) {
    EXPECT_EQ(Lautstaerke_Stufe(0.0), 0);
    EXPECT_EQ(Lautstaerke_Stufe(0.5), 32768) << "32767.5 goes to the even neighbour";
    EXPECT_EQ(Lautstaerke_Stufe(1.0), 65535);
    EXPECT_EQ(Lautstaerke_Stufe(0.25), 16384) << "16383.75";
}

TEST(SoundTesten, JedeGruppeHatIhrenTestton) {
    Zustand z;
    z.Lautstaerke3 = 0.0;
    z.Lautstaerke4 = 1.0;
    Soundrecorder r;
    // Values 0 and 5 are outside groups 1 to 4 and record nothing, which leaves four calls.
    for (int k = 0; k <= 5; ++k) SoundTesten(z, r, k);
    ASSERT_EQ(r.gespielt.size(), 4u);
    EXPECT_EQ(r.gespielt[0].first, 1);
    EXPECT_EQ(r.gespielt[1].first, 11);
    EXPECT_EQ(r.gespielt[2], (std::pair<int, std::uint16_t>{13, 65535}))
        << "the group 3 test plays sound 13 at the group 4 volume";
    EXPECT_EQ(r.gespielt[3].first, 3);
}

TEST(Soundtabelle, LaengenUndKanaele) {
    // Sound 12 is the only mono sound.
    EXPECT_EQ(Sound_Daten(12).Kanaele, 1);
    for (int n = 1; n <= 14; ++n) {
        if (n != 12) {
            EXPECT_EQ(Sound_Daten(n).Kanaele, 2) << n;
        }
    }
    EXPECT_DOUBLE_EQ(Sound_Daten(5).Dauer_s, Sound_Daten(6).Dauer_s);
    EXPECT_DOUBLE_EQ(Sound_Daten(1).Dauer_s, Sound_Daten(11).Dauer_s);
}
