// Documents of many pages: inserting and deleting a page in the middle of 2 000 A4 standard
// pages, turning a page of that document in the typewriter window (the work, not the third of a
// second the sheet stays blank), and saving and loading 200 pages through the real file
// functions. The memory a 2 000-page document adds is reported beside its grid's size.

#include <QFile>
#include <QTemporaryDir>

#include "Fensterbank.h"
#include "model/Dokument.h"
#include "storage/logik/Dokumentdatei.h"
#include "window/logik/Seiten.h"

namespace {
struct Ohne_Anzeige : Rueckmeldung {
    void SoundAbspielen(int) override {}
    void Wagenruecklauf_abspielen(int) override {}
    void Nachricht(const QString&) override {}
    bool Frage(const QString&) override { return true; }
    void zeichne_mit_timer() override {}
    void zeichnen() override {}
    void buchstaben_zeichnen() override {}
    void zelle_zeichnen(int, int) override {}
    void bildzeichnen() override {}
    void bewegeschlitten() override {}
    void UpdateStatusPanel() override {}
    bool Zwischenspeichern(const QString&) override { return true; }
    void Seitensteuerung_aktualisieren() override {}
    void Seitenwechsel() override {}
};

// `seiten` standard pages, each with a line of text, the cursor on the middle page.
void Viele_Seiten(Zustand& z, int seiten) {
    Standardseite_einrichten(z);
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = seiten;
    const int zeilen = z.Zeilen_max + 1;
    z.BuchstabenFeld.neu(seiten * zeilen, z.Spalten_max + 1);
    for (int p = 0; p < seiten; ++p) {
        for (int c = 0; c < 40; ++c) z.BuchstabenFeld(p * zeilen + 5, c) = {u'a', 0};
    }
    z.akt_Seite = seiten / 2;
}

void BM_Seite_einfuegen_2000(benchmark::State& state) {
    const double vorher = Resident_MB();
    Zustand z;
    Viele_Seiten(z, 2000);
    const double raster_mb =
        static_cast<double>(z.BuchstabenFeld.Zellen().size() * sizeof(TBuchstabe)) /
        (1024.0 * 1024.0);
    // Measured once: a later run gets the memory the first one gave back from the allocator.
    static const double dazu = Resident_MB() - vorher;
    Ohne_Anzeige r;
    for (auto _ : state) {
        z.akt_Seite = 1000;
        aSeite_hinzufuegen(z, r);
        state.PauseTiming();
        aSeite_loeschen(z, r);
        state.ResumeTiming();
    }
    state.counters["Raster_MB"] = raster_mb;
    state.counters["RSS_dazu_MB"] = dazu;
}
BENCHMARK(BM_Seite_einfuegen_2000)->Unit(benchmark::kMillisecond);

void BM_Seite_loeschen_2000(benchmark::State& state) {
    Zustand z;
    Viele_Seiten(z, 2000);
    Ohne_Anzeige r;
    for (auto _ : state) {
        state.PauseTiming();
        z.akt_Seite = 1000;
        aSeite_hinzufuegen(z, r);
        state.ResumeTiming();
        aSeite_loeschen(z, r);
    }
}
BENCHMARK(BM_Seite_loeschen_2000)->Unit(benchmark::kMillisecond);

// A turn in the window, on a 1600 × 1000 window: the command, page controls, the page's
// characters counted, the status line; with `zeichnen` also the delayed redraw that lays the new
// page out and draws it. The sheet's 333 ms blank is not waited for.
void Blaettern(benchmark::State& state, bool zeichnen) {
    Zustand z;
    Stumm ton;
    TTastrolix fenster(z, ton);
    fenster.resize(1600, 1000);
    z.Auftrag.Neu = true;
    fenster.show();
    Viele_Seiten(z, 2000);
    fenster.Seitensteuerung_aktualisieren();
    fenster.StarttimerTimer();
    QApplication::processEvents();
    bool vor = true;
    for (auto _ : state) {
        (vor ? fenster.Befehle().Seite_vor : fenster.Befehle().Seite_zurueck)->trigger();
        if (zeichnen) fenster.StarttimerTimer();  // the delayed redraw the turn asked for
        QApplication::processEvents();
        vor = !vor;
    }
}
void BM_Seite_blaettern_2000(benchmark::State& state) {
    Blaettern(state, false);
}
BENCHMARK(BM_Seite_blaettern_2000)->Unit(benchmark::kMillisecond);
void BM_Seite_blaettern_2000_mit_Neuzeichnen(benchmark::State& state) {
    Blaettern(state, true);
}
BENCHMARK(BM_Seite_blaettern_2000_mit_Neuzeichnen)->Unit(benchmark::kMillisecond);

void BM_Speichern_200(benchmark::State& state) {
    QTemporaryDir ordner;
    Zustand z;
    Viele_Seiten(z, 200);
    const QString datei = ordner.filePath(QStringLiteral("2013-01-31 14-05-09 Lang.qxt"));
    for (auto _ : state) {
        if (Speichern(z, datei)) state.SkipWithError("not saved");
    }
    state.counters["Datei_MB"] = static_cast<double>(QFile(datei).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Speichern_200)->Unit(benchmark::kMillisecond);

void BM_Laden_200(benchmark::State& state) {
    QTemporaryDir ordner;
    Zustand z;
    Viele_Seiten(z, 200);
    const QString datei = ordner.filePath(QStringLiteral("2013-01-31 14-05-09 Lang.qxt"));
    if (Speichern(z, datei)) state.SkipWithError("not saved");
    for (auto _ : state) {
        Zustand geladen;
        if (Laden(geladen, datei)) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(geladen);
    }
}
BENCHMARK(BM_Laden_200)->Unit(benchmark::kMillisecond);
}  // namespace

TASTROLIX_BENCH_MAIN()
