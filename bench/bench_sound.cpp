// What a sound costs the keystroke that asks for it: SoundAbspielen through the real player,
// with the audio device open. The player only publishes the request for the audio callback, so
// this must stay far below a millisecond. Without a device there is nothing to measure: the
// benchmarks say so and report no figure.

#include <benchmark/benchmark.h>

#include "model/Zustand.h"
#include "sound/Soundspieler.h"
#include "sound/logik/Soundregeln.h"

namespace {
constexpr const char* Ohne_Geraet =
    "no audio device open (start the test sound server: scripts/tonserver.sh)";

void BM_SoundAbspielen(benchmark::State& state) {
    Zustand z;
    z.Lautstaerke3 = 0.5;
    Soundspieler spieler;
    if (!spieler.Geraet_offen()) {
        state.SkipWithError(Ohne_Geraet);
        return;
    }
    int n = 0;
    for (auto _ : state) {
        SoundAbspielen(z, spieler, n + 1);
        n = (n + 1) % Sound_Anzahl;
    }
    state.SetLabel("device open");
}
BENCHMARK(BM_SoundAbspielen);

// Start-up: decoding the fourteen embedded sounds and opening the device.
void BM_Soundspieler_anlegen(benchmark::State& state) {
    for (auto _ : state) {
        Soundspieler spieler;
        if (!spieler.Geraet_offen()) {
            state.SkipWithError(Ohne_Geraet);
            break;
        }
    }
    state.SetLabel("device open");
}
BENCHMARK(BM_Soundspieler_anlegen)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
