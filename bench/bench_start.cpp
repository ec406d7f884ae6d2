// The start to the first painted window: the real program file (pc-tastrolix, which loads the
// program proper) beside a minimal Qt main window with a menu bar, a tool bar and a status bar
// (bench/start/Hauptfenster.cpp), each started as a process of its own, on the offscreen
// platform and on a private X server (Xvfb), in a fresh home folder (a first start) and in one
// that a start has used before (every later start).
//
// Under X the window is watched from outside (bench/start/Xbeobachter.h): the time runs from the
// moment before the program is started to the first drawing in a mapped top-level window; the
// counters give when it was mapped and when the program itself reported its painted window. On
// the offscreen platform nothing can be seen from outside, and the time runs to the program's
// own report (TASTROLIX_ERSTES_BILD_FD, src/app/Erstes_Bild.h), which the comparison window
// makes the same way. Each repetition is one start; the program is then ended by SIGTERM,
// outside the time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "start/Programmstart.h"
#include "start/Xbeobachter.h"

namespace {
constexpr auto Frist = std::chrono::seconds(30);

enum class Heim { Erster, Warm };

struct Startart {
    const char* programm;
    bool x;
    Heim heim;
};

std::unique_ptr<Xbeobachter> X_server;
std::string Arbeitsordner;

double Ms(Uhr::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string Last() {
    std::ifstream datei("/proc/loadavg");
    std::string eins, fuenf, fuenfzehn;
    datei >> eins >> fuenf >> fuenfzehn;
    return eins + " " + fuenf + " " + fuenfzehn;
}

// One start up to its first painted window, the time of it set; an error otherwise.
void Einmal_starten(benchmark::State& state, const Startart& art, const std::string& heim) {
    Startumgebung umgebung{heim, art.x ? "xcb" : "offscreen",
                           art.x ? X_server->anzeige() : std::string(),
                           Arbeitsordner + "/ausgabe.log"};
    if (art.x) X_server->vergessen();
    Laufendes_Programm programm(art.programm, umgebung);
    if (!programm.gestartet()) return state.SkipWithError("Das Programm startet nicht.");
    const Uhr::time_point bis = programm.beginn() + Frist;
    Uhr::time_point bemalt;
    if (art.x) {
        const auto fenster = X_server->erstes_Fenster(programm, bis);
        if (!fenster) return state.SkipWithError("Kein Fenster bemalt (ausgabe.log).");
        bemalt = fenster->bemalt;
        state.counters["abgebildet_ms"] = Ms(fenster->abgebildet - programm.beginn());
    }
    if (!Warten_auf(programm.meldung_fd(), bis) || !programm.meldung_lesen()) {
        return state.SkipWithError("Das Programm meldet kein Fenster (ausgabe.log).");
    }
    const Uhr::time_point gemeldet = Uhr::now();
    if (!art.x) bemalt = gemeldet;
    state.counters["gemeldet_ms"] = Ms(gemeldet - programm.beginn());
    state.SetIterationTime(std::chrono::duration<double>(bemalt - programm.beginn()).count());
}

void BM_Start(benchmark::State& state, Startart art) {
    if (art.x && (!X_server || !X_server->gestartet())) {
        return state.SkipWithError("Xvfb startet nicht.");
    }
    // A home folder that a start has used: the folders, settings and standard template are
    // there. Its first start is not timed.
    std::string warm;
    if (art.heim == Heim::Warm) {
        warm = Neuer_Ordner("bench_start-warm");
        Startumgebung umgebung{warm, "offscreen", {}, Arbeitsordner + "/ausgabe.log"};
        Laufendes_Programm erster(art.programm, umgebung);
        if (!erster.gestartet() || !Warten_auf(erster.meldung_fd(), Uhr::now() + Frist) ||
            !erster.meldung_lesen()) {
            Ordner_entfernen(warm);
            return state.SkipWithError("Der erste Start misslingt (ausgabe.log).");
        }
    }
    for (auto _ : state) {
        const std::string heim = art.heim == Heim::Warm ? warm : Neuer_Ordner("bench_start-heim");
        Einmal_starten(state, art, heim);
        if (art.heim == Heim::Erster) Ordner_entfernen(heim);
        if (state.error_occurred()) break;
    }
    Ordner_entfernen(warm);
}

void Anmelden() {
    const struct {
        const char* name;
        const char* pfad;
    } programme[] = {{"Tastrolix", TASTROLIX_PROGRAMM}, {"Hauptfenster", TASTROLIX_HAUPTFENSTER}};
    for (const bool x : {false, true}) {
        for (const Heim heim : {Heim::Warm, Heim::Erster}) {
            for (const auto& p : programme) {
                const std::string name = std::string("BM_Start/") + (x ? "xcb" : "offscreen") +
                                         (heim == Heim::Warm ? "/warm/" : "/erster/") + p.name;
                benchmark::RegisterBenchmark(name.c_str(), BM_Start, Startart{p.pfad, x, heim})
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Arbeitsordner = Neuer_Ordner("bench_start");
    X_server = std::make_unique<Xbeobachter>();
    Anmelden();
    benchmark::AddCustomContext("Last vorher", Last());
    benchmark::RunSpecifiedBenchmarks();
    std::fprintf(stderr, "Last nachher: %s\n", Last().c_str());
    benchmark::Shutdown();
    X_server.reset();
    // What the programs wrote on their standard error stays for a look.
    std::error_code fehler;
    if (std::filesystem::file_size(Arbeitsordner + "/ausgabe.log", fehler) > 0) {
        std::fprintf(stderr, "Ausgabe der Programme: %s/ausgabe.log\n", Arbeitsordner.c_str());
    } else {
        Ordner_entfernen(Arbeitsordner);
    }
    return 0;
}
