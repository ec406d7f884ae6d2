// The player's audio side without a device: the rendering chosen for each play, and what the
// callback writes when one sound follows another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "sound/logik/Klangmischer.h"
#include "sound/logik/Klangsatz.h"
#include "sound/logik/Klangwahl.h"

namespace {
using Proben = Klangmischer::Proben;
constexpr std::size_t N = Klangmischer::Ausblenden_frames;

// A sound that holds `links` on the left and `rechts` on the right for `frames` frames.
Proben Gleichpegel(std::size_t frames, std::int16_t links, std::int16_t rechts) {
    Proben p;
    for (std::size_t i = 0; i < frames; ++i) p.insert(p.end(), {links, rechts});
    return p;
}

// Sound 1 with two renderings, sound 2 with one; the others have none.
Klangmischer Testmischer() {
    std::array<std::vector<Proben>, Sound_Anzahl> klaenge;
    klaenge[0] = {Gleichpegel(1000, 20000, -20000), Gleichpegel(1000, 100, 200)};
    klaenge[1] = {Gleichpegel(1000, 5000, 5000)};
    return Klangmischer(std::move(klaenge));
}

// Runs the callback for `frames` frames in periods of `periode` frames.
Proben Fuellen(Klangmischer& m, std::size_t frames, std::size_t periode = 256) {
    Proben aus(2 * frames, 1234);  // not silence: every sample must be written
    for (std::size_t a = 0; a < frames; a += periode) {
        m.fuellen(aus.data() + 2 * a, std::min(periode, frames - a));
    }
    return aus;
}
}  // namespace

TEST(Klangmischer, SpieltDenKlangInDerStufeUndDannStille) {
    Klangmischer m = Testmischer();
    EXPECT_EQ(Fuellen(m, 300), Proben(600, 0)) << "nothing asked yet";
    m.anfordern(1, 0, 32768);
    const Proben aus = Fuellen(m, 1200);
    for (std::size_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(aus[2 * i], 20000 * 32768 / 65535) << i;
        ASSERT_EQ(aus[2 * i + 1], -20000 * 32768 / 65535) << i;
    }
    for (std::size_t i = 2000; i < 2400; ++i) ASSERT_EQ(aus[i], 0) << i;
}

// A new sound stops the old one, which fades out within 2.5 ms underneath it instead of jumping
// to silence mid-wave; whatever the length of the callback's periods.
TEST(Klangmischer, NeuerKlangBlendetDenAltenInZweieinhalbMillisekundenAus) {
    for (std::size_t periode : {256u, 37u, 1u, 3000u}) {
        SCOPED_TRACE(periode);
        Klangmischer m = Testmischer();
        m.anfordern(1, 0, 65535);
        Fuellen(m, 100, periode);
        m.anfordern(2, 0, 65535);
        const Proben aus = Fuellen(m, 400, periode);
        double vorher = 20000 + 5000;
        for (std::size_t k = 0; k < N; ++k) {
            const int alt = aus[2 * k] - 5000;  // the old sound's part on the left
            EXPECT_EQ(aus[2 * k + 1] - 5000, -alt) << k;
            EXPECT_LT(alt, vorher - 5000) << "falls at every frame: " << k;
            EXPECT_GT(alt, 0) << k;
            // A raised cosine over N frames falls by at most pi/2 x 20000 / N per frame.
            EXPECT_LE(vorher - aus[2 * k], 3.1416 / 2 * 20000 / N + 2) << k;
            vorher = aus[2 * k];
        }
        for (std::size_t k = N; k < 400; ++k) ASSERT_EQ(aus[2 * k], 5000) << k;
    }
}

TEST(Klangmischer, WiederholterKlangBeginntVonVornUndBlendetSichAus) {
    std::array<std::vector<Proben>, Sound_Anzahl> klaenge;
    Proben rampe;
    for (std::int16_t i = 0; i < 1000; ++i) rampe.insert(rampe.end(), {i, i});
    klaenge[0] = {rampe};
    Klangmischer m(std::move(klaenge));
    m.anfordern(1, 0, 65535);
    Fuellen(m, 500);
    m.anfordern(1, 0, 65535);
    const Proben aus = Fuellen(m, 600);
    // The new start (0, 1, 2, ...) with the old one (500, 501, ...) fading above it.
    EXPECT_GT(aus[0], 490);
    for (std::size_t k = N; k < 500; ++k) ASSERT_EQ(aus[2 * k], static_cast<int>(k)) << k;
}

TEST(Klangmischer, SchnelleFolgeBleibtImBereichUndEndetMitDemLetzten) {
    Klangmischer m = Testmischer();
    // Four loud sounds a few frames apart: their fades overlap and the sum is held at full scale.
    for (int i = 0; i < 4; ++i) {
        m.anfordern(1, 0, 65535);
        Fuellen(m, 10, 10);
    }
    m.anfordern(1, 1, 65535);
    const Proben aus = Fuellen(m, 300, 16);
    EXPECT_EQ(*std::max_element(aus.begin(), aus.end()), 32767);
    EXPECT_EQ(*std::min_element(aus.begin(), aus.end()), -32768);
    for (std::size_t k = N; k < 300; ++k) {
        ASSERT_EQ(aus[2 * k], 100) << k;
        ASSERT_EQ(aus[2 * k + 1], 200) << k;
    }
}

TEST(Klangmischer, UnbekannteKlaengeUndFassungenBleibenUngehoert) {
    Klangmischer m = Testmischer();
    m.anfordern(2, 0, 65535);
    Fuellen(m, 10);
    for (auto [n, f] : {std::pair{0, 0}, {15, 0}, {1, 2}, {2, 1}, {3, 0}, {1, -1}}) {
        m.anfordern(n, f, 65535);
    }
    const Proben aus = Fuellen(m, 100);
    EXPECT_EQ(aus, Proben(200, 5000)) << "sound 2 plays on untouched";
}

TEST(Klangwahl, AnschlaegeWechselnIhreFassungNieZweimalDieselbe) {
    Klangwahl wahl(42);
    std::array<std::array<int, Anschlag_Fassungen>, 3> gezaehlt{};
    std::array<int, 3> zuletzt{-1, -1, -1};
    const int klaenge[] = {1, 11, 2};
    for (int i = 0; i < 3000; ++i) {
        const auto k = static_cast<std::size_t>(i % 3);
        const int f = wahl.waehlen(klaenge[k]);
        ASSERT_GE(f, 0);
        ASSERT_LT(f, Anschlag_Fassungen);
        ASSERT_NE(f, zuletzt[k]) << "sound " << klaenge[k] << " twice the same at " << i;
        zuletzt[k] = f;
        ++gezaehlt[k][static_cast<std::size_t>(f)];
    }
    // About 250 of each: every rendering is heard about as often as the others.
    for (const auto& je_klang : gezaehlt) {
        for (int anzahl : je_klang) EXPECT_NEAR(anzahl, 250, 60);
    }
}

TEST(Klangwahl, AndereKlaengeSpielenDieFassungDerTabelle) {
    Klangwahl wahl(7);
    for (int n = 1; n <= Sound_Anzahl; ++n) {
        if (Hat_Anschlagfassungen(n)) continue;
        EXPECT_EQ(wahl.waehlen(n), Tabellenfassung(n)) << n;
        EXPECT_EQ(wahl.waehlen(n), Tabellenfassung(n)) << n;
    }
    EXPECT_EQ(Tabellenfassung(7), Wagenweg_Stufen) << "the full carriage return";
}
