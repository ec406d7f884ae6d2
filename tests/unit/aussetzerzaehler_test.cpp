// The dropout counter of the audio callback, on made-up timelines: a device that takes 256
// frames every 5.8 ms with a queue of 10 ms.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sound/logik/Aussetzerzaehler.h"

namespace {
constexpr int Rate = 44100;
constexpr std::int64_t Ms = 1'000'000;
constexpr std::int64_t Periode_ns = 256LL * 1'000'000'000 / Rate;  // 5.8 ms

// Callbacks of 256 frames: the queue is filled at the start (two periods at once), then one
// period each 5.8 ms, each late by the delay the timeline gives for it.
std::uint64_t Aussetzer(const std::vector<std::int64_t>& verspaetungen_ns) {
    Aussetzerzaehler z(10 * Ms, Rate);
    z.Periode(0, 256);
    z.Periode(0, 256);
    std::int64_t takt = 0;
    for (std::int64_t spaet : verspaetungen_ns) {
        takt += Periode_ns;
        z.Periode(takt + spaet, 256);
    }
    return z.Aussetzer();
}

TEST(Aussetzerzaehler, ZaehltNurWasDieWarteschlangeLeerlaufenLaesst) {
    struct Fall {
        const char* name;
        std::vector<std::int64_t> verspaetungen;
        std::uint64_t aussetzer;
    };
    const std::vector<Fall> faelle = {
        {"on time", std::vector<std::int64_t>(1000, 0), 0},
        {"jitter within the queue", {3 * Ms, 0, 9 * Ms, 1 * Ms, 0, 9'900'000}, 0},
        {"one callback later than the queue lasts", {0, 0, 10'100'000, 0, 0}, 1},
        // A late callback is followed by others that catch up at once; the stream has not
        // started anew, so each late one counts for itself.
        {"two late callbacks", {0, 11 * Ms, 0, 0, 0, 0, 0, 25 * Ms, 0}, 2},
        // Small delays that add up: each callback a little later than the one before.
        {"delays that add up", {2 * Ms, 4 * Ms, 6 * Ms, 8 * Ms, 10 * Ms, 12 * Ms}, 1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Aussetzer(f.verspaetungen), f.aussetzer) << f.name;
    }
}

// After a dropout the device starts the stream anew: what was late before is not counted again,
// and the periods are all counted.
TEST(Aussetzerzaehler, NachEinemAussetzerBeginntDieZaehlungNeu) {
    Aussetzerzaehler z(10 * Ms, Rate);
    z.Periode(0, 256);
    z.Periode(0, 256);
    z.Periode(200 * Ms, 256);  // the device stalled for 200 ms
    std::int64_t takt = 200 * Ms;
    for (int i = 0; i < 100; ++i) {
        takt += Periode_ns;
        z.Periode(takt, 256);
    }
    EXPECT_EQ(z.Aussetzer(), 1u);
    EXPECT_EQ(z.Perioden(), 103u);
}
}  // namespace
