// The sheet of the largest fully typed page: one changed cell against a full drawing, and the
// delayed redraw of the typewriter window after a change of layout and after a keystroke.
//
// The painter's benchmarks run at device-pixel ratios 1 and 2 (the first argument, in percent);
// the window's benchmarks run at the ratio of the screen, so QT_SCALE_FACTOR=2 reaches them, and
// say which in their label. The full drawings run with the typed look ("Schriftbild wie auf
// Papier") off and on (the last argument, 0 or 1), and so does the change of one cell.

#include <QKeyEvent>

#include "Fensterbank.h"
#include "window/Blattmaler.h"

namespace {
// The background panel of a maximized window on a 1920 x 1080 screen.
constexpr QSize Panel(1920, 860);

qreal Verhaeltnis(const benchmark::State& state) {
    return static_cast<qreal>(state.range(0)) / 100.0;
}

// The pixel ratios 1 and 2 (in hundredths), each without and with "Schriftbild wie auf Papier".
void Verhaeltnisse_mit_und_ohne_Schriftbild(benchmark::internal::Benchmark* b) {
    for (int verhaeltnis : {100, 200}) {
        for (int schriftbild : {0, 1}) b->Args({verhaeltnis, schriftbild});
    }
}

// The largest page laid out for the panel and drawn once.
struct Gemaltes_Blatt {
    Zustand z;
    Blattmaler maler;
    QImage bild;
    bool markiert = false;
    qreal dpr;

    explicit Gemaltes_Blatt(qreal verhaeltnis, bool schriftbild = false) : dpr(verhaeltnis) {
        Grosse_Seite_einrichten(z);
        z.Schriftbild_Papier = schriftbild;
        blatt_berechnen(z, Panel.width(), Panel.height());
        maler.zeichnen(bild, z, z.Geometrie.Blatt.size(), dpr);
        maler.buchstaben_zeichnen(bild, z, dpr, markiert);
        maler.bereitstellen(bild, bild.rect());
    }
};

void BM_Zelle_zeichnen(benchmark::State& state) {
    const bool schriftbild = state.range(1) != 0;
    Gemaltes_Blatt b(Verhaeltnis(state), schriftbild);
    int spalte = 0;
    for (auto _ : state) {
        // A new character in a cell; the picture finds it and redraws its surroundings.
        TBuchstabe& zelle = b.z.BuchstabenFeld(60, spalte);
        zelle = {zelle.Zeichen == u'k' ? u'j' : u'k', static_cast<std::uint8_t>(spalte % 8)};
        benchmark::DoNotOptimize(b.maler.buchstaben_zeichnen(b.bild, b.z, b.dpr, b.markiert));
        spalte = (spalte + 1) % (b.z.Spalten_max + 1);
    }
    state.SetLabel(Etikett(b.dpr, schriftbild));
}
BENCHMARK(BM_Zelle_zeichnen)
    ->Apply(Verhaeltnisse_mit_und_ohne_Schriftbild)
    ->Unit(benchmark::kMicrosecond);

// One cell of line 61 struck anew (its character alternating) through the stroke's own redraw,
// on the page with its overstrike list filled to the argument's number of entries, all on
// other lines: the cell finds its own overstrikes by its index, and the list is compared with
// the picture's record as memory.
void BM_Zelle_anschlagen_Ueberschlaege(benchmark::State& state) {
    Gemaltes_Blatt b(1.0);
    const auto eintraege = static_cast<std::size_t>(state.range(0));
    b.z.XFeld.resize(eintraege);
    for (std::size_t i = 1; i < eintraege; ++i) {
        const int zelle = static_cast<int>(i) * 13;
        const int zeile = zelle / (b.z.Spalten_max + 1) % b.z.Zeilen_max;
        b.z.XFeld[i] = {u'/', static_cast<std::uint8_t>(i % 8), zelle % (b.z.Spalten_max + 1),
                        zeile >= 60 ? zeile + 1 : zeile, 1};
    }
    b.maler.buchstaben_zeichnen(b.bild, b.z, b.dpr, b.markiert);
    b.maler.bereitstellen(b.bild, b.bild.rect());
    int spalte = 0;
    for (auto _ : state) {
        TBuchstabe& zelle = b.z.BuchstabenFeld(60, spalte);
        zelle = {zelle.Zeichen == u'k' ? u'j' : u'k', static_cast<std::uint8_t>(spalte % 8)};
        benchmark::DoNotOptimize(b.maler.zelle_zeichnen(b.bild, b.z, b.dpr, 60, spalte));
        spalte = (spalte + 1) % (b.z.Spalten_max + 1);
    }
    state.SetLabel(Etikett(b.dpr));
}
BENCHMARK(BM_Zelle_anschlagen_Ueberschlaege)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);

// Every band of the picture painted: paper, all characters and overstrikes of the page.
void BM_Blatt_voll_zeichnen(benchmark::State& state) {
    const bool schriftbild = state.range(1) != 0;
    Gemaltes_Blatt b(Verhaeltnis(state), schriftbild);
    for (auto _ : state) {
        b.maler.zeichnen(b.bild, b.z, b.z.Geometrie.Blatt.size(), b.dpr);
        b.maler.buchstaben_zeichnen(b.bild, b.z, b.dpr, b.markiert);
        b.maler.bereitstellen(b.bild, b.bild.rect());
    }
    state.SetLabel(Etikett(b.dpr, schriftbild));
}
BENCHMARK(BM_Blatt_voll_zeichnen)
    ->Apply(Verhaeltnisse_mit_und_ohne_Schriftbild)
    ->Unit(benchmark::kMillisecond);

// The delayed redraw after a change of layout, as the user sees it once the size has settled:
// the sheet shown again, laid out anew, drawn whole, and the window repainted. The width
// changes by 40 pixels each time, so every redraw is a new layout.
void BM_Verzoegertes_Neuzeichnen_voll(benchmark::State& state) {
    Grosses_Fenster f(Panel);
    const bool schriftbild = state.range(0) != 0;
    f.z.Schriftbild_Papier = schriftbild;
    Malzaehler gemalt(f.Blatt());
    bool schmal = false;
    for (auto _ : state) {
        state.PauseTiming();
        schmal = !schmal;
        f.Groesse(schmal ? Panel - QSize(40, 0) : Panel);
        QApplication::processEvents();
        gemalt.anzahl = 0;
        state.ResumeTiming();
        f.Beruhigen();
        state.PauseTiming();
        if (gemalt.anzahl == 0 || !f.Blatt()->isVisible()) {
            state.SkipWithError("the sheet was not painted");
            break;
        }
        state.ResumeTiming();
    }
    state.SetLabel(Etikett(f.Blatt()->devicePixelRatioF(), schriftbild));
}
BENCHMARK(BM_Verzoegertes_Neuzeichnen_voll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The delayed redraw a keystroke asks for and the window's repaint: the stroke (not timed) put
// an overstrike on an occupied cell of line 61 and redrew that cell; the redraw compares the
// page with the picture, places the carriage, and the window paints.
void BM_Verzoegertes_Neuzeichnen_nach_Anschlag(benchmark::State& state) {
    Grosses_Fenster f(Panel);
    Zeilenlauf lauf(f, 60, 120);
    Malzaehler gemalt(f.Blatt());
    for (auto _ : state) {
        lauf.Wagen_setzen(state);
        state.PauseTiming();
        Taste_k(f.fenster.get());
        if (!lauf.angeschlagen()) {
            state.SkipWithError("the key was not struck on the shown sheet");
            break;
        }
        gemalt.anzahl = 0;
        state.ResumeTiming();
        f.fenster->StarttimerTimer();
        QApplication::processEvents();
        state.PauseTiming();
        if (gemalt.anzahl == 0) {
            state.SkipWithError("the sheet was not painted");
            break;
        }
        state.ResumeTiming();
    }
    state.SetLabel(Etikett(f.Blatt()->devicePixelRatioF()));
}
BENCHMARK(BM_Verzoegertes_Neuzeichnen_nach_Anschlag)->Unit(benchmark::kMicrosecond);
}  // namespace

TASTROLIX_BENCH_MAIN()
