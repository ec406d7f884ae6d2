// Printing into a PDF: one page of 301 × 301 cells, every cell typed, as a whole PDF of one page
// (begun, painted, ended with its font embedded), written into a device that keeps nothing. Each
// page is printed twice in one run: the way of today (a line's characters of one font, ink and
// background as one glyph run) beside the old one (one text call per character). A page in one
// style and one ink, and a page whose colour, weight, slant and marking change every five columns.
// The glyph runs are timed with the typed look ("Schriftbild wie auf Papier") off and on (the
// argument, 0 or 1).

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include "Alte_Druckweise.h"
#include "Fensterbank.h"
#include "Grosse_Seite.h"
#include "ausgabe/Druckseite.h"
#include "model/Dokument.h"
#include "model/Schrifttabelle.h"

namespace {
// Takes the bytes and forgets them, counting them.
class Nirgendwo : public QIODevice {
  public:
    qint64 geschrieben = 0;
    Nirgendwo() { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 laenge) override {
        geschrieben += laenge;
        return laenge;
    }
};

// A page of 301 × 301 cells on A4, every cell typed; `bunt`: the attribute changes every five
// columns through inks, bold, italic and marking.
void Volle_Seite(Zustand& z, bool bunt) {
    Standardseite_einrichten(z);
    z.Spalten_max = 300;
    z.Zeilen_max = 300;
    z.Rand_links = z.Rand_rechts = z.Rand_oben = z.Rand_unten = 5;
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    Seite_beschreiben(z, bunt);
}

void Pdf_einer_Seite(benchmark::State& state, bool bunt, bool alt, bool schriftbild = false) {
    Zustand z;
    Volle_Seite(z, bunt);
    z.Schriftbild_Papier = schriftbild;
    qint64 bytes = 0;
    for (auto _ : state) {
        Nirgendwo ziel;
        QPdfWriter schreiber(&ziel);
        schreiber.setResolution(1200);
        QPainter maler(&schreiber);
        const Druckflaeche flaeche = Druckflaeche_von(schreiber);
        if (alt) {
            Seite_malen_wie_frueher(z, 1, maler, flaeche);
        } else {
            Seitenmaler(z, maler, flaeche).Seite_malen(1);
        }
        maler.end();
        bytes = ziel.geschrieben;
    }
    if (bytes < 10000) state.SkipWithError("no PDF written");
    state.counters["PDF_kB"] = static_cast<double>(bytes) / 1024.0;
    if (schriftbild) state.SetLabel("typed look");
}

void BM_Seite_301_einfarbig_Glyphenlaeufe(benchmark::State& state) {
    Pdf_einer_Seite(state, false, false, state.range(0) != 0);
}
void BM_Seite_301_einfarbig_je_Zeichen(benchmark::State& state) {
    Pdf_einer_Seite(state, false, true);
}
void BM_Seite_301_bunt_Glyphenlaeufe(benchmark::State& state) {
    Pdf_einer_Seite(state, true, false, state.range(0) != 0);
}
void BM_Seite_301_bunt_je_Zeichen(benchmark::State& state) {
    Pdf_einer_Seite(state, true, true);
}
BENCHMARK(BM_Seite_301_einfarbig_Glyphenlaeufe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seite_301_einfarbig_je_Zeichen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seite_301_bunt_Glyphenlaeufe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seite_301_bunt_je_Zeichen)->Unit(benchmark::kMillisecond);
}  // namespace

TASTROLIX_BENCH_MAIN()
