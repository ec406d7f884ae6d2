// The sound of a keystroke, through the real player with its audio device open on the private
// PulseAudio server of the tests (null sink):
// - what a sound request costs the keystroke, and what the player's start costs;
// - key to sound: a key pressed in the typewriter window (offscreen) at 15 strokes a second, timed
//   from the key event to the audio callback that hands the device the period in which its
//   sound begins, plus the latency PulseAudio reports for the player's stream at that stroke;
// - dropouts in those strokes, counted by the player's callback (Aussetzerzaehler), with both
//   cores kept busy by `stress-ng --cpu 2` or idle.
// Each case runs with the player's settings and with its former ones side by side: what SDL
// asks for by itself (one period of 256 frames as the whole queue) and the audio thread at the
// nice level SDL gives it. Without a device there is nothing to
// measure: the benchmarks say so and report no figure.

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <QProcess>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Fensterbank.h"
#include "model/Zustand.h"
#include "sound/Soundspieler.h"
#include "sound/logik/Soundregeln.h"

namespace {
using Uhr = std::chrono::steady_clock;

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

// Asks the sound server what latency it reports for this process's stream: what it has queued
// of the stream plus what the sink holds ahead of it.
class Serverlatenz {
  public:
    Serverlatenz() {
        schleife_ = pa_threaded_mainloop_new();
        kontext_ = pa_context_new(pa_threaded_mainloop_get_api(schleife_), "bench_sound");
        pa_context_set_state_callback(kontext_, &Serverlatenz::Zustand_geaendert, this);
        pa_threaded_mainloop_lock(schleife_);
        if (pa_context_connect(kontext_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) == 0 &&
            pa_threaded_mainloop_start(schleife_) == 0) {
            while (pa_context_get_state(kontext_) != PA_CONTEXT_READY &&
                   PA_CONTEXT_IS_GOOD(pa_context_get_state(kontext_))) {
                pa_threaded_mainloop_wait(schleife_);
            }
        }
        bereit_ = pa_context_get_state(kontext_) == PA_CONTEXT_READY;
        pa_threaded_mainloop_unlock(schleife_);
    }
    ~Serverlatenz() {
        pa_threaded_mainloop_stop(schleife_);
        pa_context_disconnect(kontext_);
        pa_context_unref(kontext_);
        pa_threaded_mainloop_free(schleife_);
    }
    Serverlatenz(const Serverlatenz&) = delete;
    Serverlatenz& operator=(const Serverlatenz&) = delete;

    // Microseconds, or -1 when the server has no stream of this process.
    double abfragen() {
        if (!bereit_) return -1;
        pa_threaded_mainloop_lock(schleife_);
        antwort_ = -1;
        fertig_ = false;
        pa_operation* op =
            pa_context_get_sink_input_info_list(kontext_, &Serverlatenz::Eingang, this);
        while (op != nullptr && !fertig_) pa_threaded_mainloop_wait(schleife_);
        if (op != nullptr) pa_operation_unref(op);
        pa_threaded_mainloop_unlock(schleife_);
        return antwort_;
    }

  private:
    static void Zustand_geaendert(pa_context*, void* selbst) {
        pa_threaded_mainloop_signal(static_cast<Serverlatenz*>(selbst)->schleife_, 0);
    }
    static void Eingang(pa_context*, const pa_sink_input_info* info, int ende, void* roh) {
        auto* selbst = static_cast<Serverlatenz*>(roh);
        if (ende != 0) {
            selbst->fertig_ = true;
            pa_threaded_mainloop_signal(selbst->schleife_, 0);
            return;
        }
        const char* prozess = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
        if (prozess != nullptr && std::atoll(prozess) == getpid()) {
            selbst->antwort_ = static_cast<double>(info->buffer_usec + info->sink_usec);
        }
    }

    pa_threaded_mainloop* schleife_ = nullptr;
    pa_context* kontext_ = nullptr;
    bool bereit_ = false;
    bool fertig_ = false;
    double antwort_ = -1;
};

double Quantil(std::vector<double> werte, double q) {
    if (werte.empty()) return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(werte.size() - 1) + 0.5);
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(k), werte.end());
    return werte[k];
}

// Waits until the device has played in real time for a second: a null sink that idled renders
// up to two seconds ahead and takes no audio from a new stream until that has passed.
bool Einschwingen(const Soundspieler& spieler, int frames) {
    const auto bis = Uhr::now() + std::chrono::seconds(10);
    std::uint64_t vorher = spieler.Perioden();
    while (Uhr::now() < bis) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::uint64_t jetzt = spieler.Perioden();
        if (static_cast<double>((jetzt - vorher) * static_cast<std::uint64_t>(frames)) >
            0.9 * 44100) {
            return true;
        }
        vorher = jetzt;
    }
    return false;
}

// Both cores kept busy for as long as it lives.
class Last {
  public:
    explicit Last(int sekunden) {
        stress_.start(QStringLiteral("stress-ng"),
                      {QStringLiteral("--cpu"), QStringLiteral("2"), QStringLiteral("--timeout"),
                       QStringLiteral("%1s").arg(sekunden)});
        laeuft_ = stress_.waitForStarted(5000);
    }
    ~Last() {
        stress_.terminate();
        if (!stress_.waitForFinished(5000)) stress_.kill();
        stress_.waitForFinished(5000);
    }
    bool laeuft() const { return laeuft_; }

  private:
    QProcess stress_;
    bool laeuft_ = false;
};

// Types `sekunden` seconds at 15 strokes a second into an offscreen typewriter window whose
// sounds the real player plays: a letter each stroke, the return every 40th. Per stroke: key
// event to the hand-over of its sound's first period, plus the server's latency then.
void Tippen(benchmark::State& state, int sekunden, bool unter_last) {
    const Tonpuffer puffer{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                           state.range(2) != 0};
    Zustand z;
    Soundspieler spieler(puffer);
    if (!spieler.Geraet_offen()) {
        state.SkipWithError(Ohne_Geraet);
        return;
    }
    TTastrolix fenster(z, spieler);
    fenster.resize(1200, 900);
    fenster.show();
    fenster.StarttimerTimer();
    QApplication::processEvents();
    Serverlatenz server;
    if (!Einschwingen(spieler, puffer.frames)) {
        state.SkipWithError("the device does not play in real time");
        return;
    }
    std::unique_ptr<Last> last;
    if (unter_last) {
        last = std::make_unique<Last>(sekunden + 10);
        if (!last->laeuft()) {
            state.SkipWithError("stress-ng is missing (scripts/setup.sh installs it)");
            return;
        }
    }
    constexpr auto Abstand = std::chrono::microseconds(1'000'000 / 15);
    const int anschlaege = 15 * sekunden;
    std::vector<double> ms, server_ms;
    int ohne_klang = 0;
    std::uint64_t aussetzer = 0;
    for (auto _ : state) {
        ms.clear();
        server_ms.clear();
        ohne_klang = 0;
        const std::uint64_t aussetzer_vorher = spieler.Aussetzer();
        auto takt = Uhr::now();
        for (int i = 0; i < anschlaege; ++i) {
            const std::uint32_t vorher = spieler.Letzter_Auftrag();
            const auto taste = Uhr::now();
            if (i % 40 == 39) {
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                QStringLiteral("\r"));
                QApplication::sendEvent(&fenster, &druck);
                QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                              QStringLiteral("\r"));
                QApplication::sendEvent(&fenster, &los);
            } else {
                Taste_k(&fenster);
            }
            const std::uint32_t auftrag = spieler.Letzter_Auftrag();
            QApplication::processEvents();
            const double latenz_us = server.abfragen();
            takt += Abstand;
            std::this_thread::sleep_until(takt);
            const Soundspieler::Uebergabe u = spieler.Letzte_Uebergabe();
            const auto taste_ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(taste.time_since_epoch())
                    .count();
            if (auftrag == vorher || latenz_us < 0) {
                ++ohne_klang;  // the key asked for no sound, or the server knows no stream
                continue;
            }
            // A sound not handed over within a stroke's time counts with that time, at least.
            const double bis_uebergabe =
                u.auftrag == auftrag
                    ? static_cast<double>(u.zeit_ns - taste_ns) / 1e6
                    : std::chrono::duration<double, std::milli>(Uhr::now() - taste).count();
            ms.push_back(bis_uebergabe + latenz_us / 1000.0);
            server_ms.push_back(latenz_us / 1000.0);
        }
        aussetzer = spieler.Aussetzer() - aussetzer_vorher;
    }
    state.counters["median_ms"] = Quantil(ms, 0.5);
    state.counters["p99_ms"] = Quantil(ms, 0.99);
    state.counters["server_ms"] = Quantil(server_ms, 0.5);
    state.counters["strokes"] = static_cast<double>(anschlaege);
    state.counters["no_sound"] = ohne_klang;
    state.counters["dropouts"] = static_cast<double>(aussetzer);
    state.SetLabel(std::to_string(puffer.frames) + " frames, " +
                   (puffer.latenz_ms > 0 ? std::to_string(puffer.latenz_ms) + " ms queue"
                                         : std::string("SDL's queue")) +
                   (puffer.echtzeit ? ", real-time thread" : ", nice -20") +
                   (unter_last ? ", stress-ng --cpu 2" : ""));
}

// The player's settings, the next larger queue, and the former ones: SDL's own queue and thread
// priority.
void Puffer(benchmark::internal::Benchmark* b) {
    b->Args({Soundspieler::Standardpuffer.frames, Soundspieler::Standardpuffer.latenz_ms, 1});
    b->Args({Soundspieler::Standardpuffer.frames, Soundspieler::Standardpuffer.latenz_ms + 1, 1});
    b->Args({256, 0, 0});
    b->Iterations(1)->Unit(benchmark::kMillisecond);
}

void BM_Taste_bis_Klang(benchmark::State& state) {
    Tippen(state, 20, false);
}
BENCHMARK(BM_Taste_bis_Klang)->Apply(Puffer);

void BM_Tippen_60s_unter_Last(benchmark::State& state) {
    Tippen(state, 60, true);
}
BENCHMARK(BM_Tippen_60s_unter_Last)->Apply(Puffer);
}  // namespace

TASTROLIX_BENCH_MAIN()
