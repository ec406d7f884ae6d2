// The sheet as a screen reader asks it, on the largest page there is: 301 lines of 301 cells,
// every cell typed in mixed inks, styles and markings, 499 overstrikes, in a typewriter window.
// Each question is asked as one request comes through AT-SPI: the kept page text checked
// against the page, then the answer (a character's rectangle, the line or the character at a
// place, a character's attributes; at the text's start, middle and end, and at 2147483647). The
// extents and the text of the range from 0 to 2147483647 as one request each; a character's
// rectangle within a request, which is what measuring a range costs per character; checking the
// page and building its text. Beside them, in the same program, one keystroke on that page (as
// in bench_tastenanschlag), without and with a screen reader listening, and a question right
// after a stroke, which builds the text anew.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <limits>

#include "Fensterbank.h"
#include "window/Zugangsanfragen.h"
#include "window/logik/Seitentext.h"

namespace {
constexpr QSize Panel(1920, 860);
constexpr int Zeile = 150;
constexpr int Spalten_gelaufen = 120;

// The largest page, every cell typed in mixed inks, styles and markings, 499 overstrikes.
void Volle_Seite(Zustand& z) {
    Grosse_Seite_einrichten(z);
    z.Spalten_max = z.Zeilen_max = Positionen_max - 1;
    z.Rand_links = z.Rand_rechts = z.Rand_oben = z.Rand_unten = 5;
    BuchstabenFeld_neu(z);
    Seite_beschreiben(z, true);
    for (int i = 1; i < XFeld_max; ++i) {
        z.XFeld[static_cast<std::size_t>(i)] = {u'/', static_cast<std::uint8_t>(i % 8),
                                                (i * 13) % Positionen_max, (i * 7) % Positionen_max,
                                                1};
    }
    Zeichen_zaehlen(z);
}

// A typewriter window on that page, and the sheet's accessible text.
struct Blatt_im_Fenster {
    Grosses_Fenster f{Panel};
    QAccessibleTextInterface* text = nullptr;

    Blatt_im_Fenster() {
        Volle_Seite(f.z);
        f.fenster->StarttimerTimer();
        QApplication::processEvents();
        f.Beruhigen();
        text = QAccessible::queryAccessibleInterface(f.Blatt())->textInterface();
    }
    int Laenge() const { return text->characterCount(); }
};

// The places asked at: the text's start, middle and last character, and 2147483647.
int Stelle(const benchmark::State& state, const Blatt_im_Fenster& b) {
    switch (state.range(0)) {
        case 0:
            return 0;
        case 1:
            return b.Laenge() / 2;
        case 2:
            return b.Laenge() - 1;
        default:
            return std::numeric_limits<int>::max();
    }
}

void Orte(benchmark::internal::Benchmark* b) {
    b->ArgName("Stelle")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
}

// A check that the figure is of a real answer: the page's length is what it should be.
bool Seite_da(benchmark::State& state, const Blatt_im_Fenster& b) {
    if (b.Laenge() == Positionen_max * (Positionen_max + 1) - 1) return true;
    state.SkipWithError("the sheet does not hold the full page");
    return false;
}

void BM_Zeichenrechteck(benchmark::State& state) {
    Blatt_im_Fenster b;
    const int stelle = Stelle(state, b);
    for (auto _ : state) {
        const Textanfrage anfrage;
        benchmark::DoNotOptimize(b.text->characterRect(stelle));
    }
    Seite_da(state, b);
}
BENCHMARK(BM_Zeichenrechteck)->Apply(Orte);

void BM_Zeile_bei(benchmark::State& state) {
    Blatt_im_Fenster b;
    const int stelle = Stelle(state, b);
    int anfang = 0, ende = 0;
    for (auto _ : state) {
        const Textanfrage anfrage;
        benchmark::DoNotOptimize(
            b.text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende));
    }
    if (Seite_da(state, b) && stelle < b.Laenge() && ende - anfang != Positionen_max) {
        state.SkipWithError("not a whole line");
    }
}
BENCHMARK(BM_Zeile_bei)->Apply(Orte);

void BM_Zeichen_bei(benchmark::State& state) {
    Blatt_im_Fenster b;
    const int stelle = Stelle(state, b);
    int anfang = 0, ende = 0;
    for (auto _ : state) {
        const Textanfrage anfrage;
        benchmark::DoNotOptimize(
            b.text->textAtOffset(stelle, QAccessible::CharBoundary, &anfang, &ende));
    }
    Seite_da(state, b);
}
BENCHMARK(BM_Zeichen_bei)->Apply(Orte);

void BM_Attribute(benchmark::State& state) {
    Blatt_im_Fenster b;
    const int stelle = Stelle(state, b);
    int anfang = 0, ende = 0;
    for (auto _ : state) {
        const Textanfrage anfrage;
        benchmark::DoNotOptimize(b.text->attributes(stelle, &anfang, &ende));
    }
    Seite_da(state, b);
}
BENCHMARK(BM_Attribute)->Apply(Orte);

// GetRangeExtents(0, 2147483647): every character's rectangle, as one request.
void BM_Bereichsumriss_bis_2147483647(benchmark::State& state) {
    Blatt_im_Fenster b;
    QRect umriss;
    for (auto _ : state) {
        umriss = Bereichsumriss(*b.text, 0, std::numeric_limits<int>::max());
    }
    const QRect seite = b.text->characterRect(0).united(b.text->characterRect(b.Laenge() - 1));
    if (Seite_da(state, b) && umriss != seite) {
        state.SkipWithError("not the whole page's extents");
    }
}
BENCHMARK(BM_Bereichsumriss_bis_2147483647)->Unit(benchmark::kMillisecond);

// GetText(0, 2147483647).
void BM_Text_bis_2147483647(benchmark::State& state) {
    Blatt_im_Fenster b;
    for (auto _ : state) {
        const Textanfrage anfrage;
        benchmark::DoNotOptimize(b.text->text(0, std::numeric_limits<int>::max()));
    }
    Seite_da(state, b);
}
BENCHMARK(BM_Text_bis_2147483647)->Unit(benchmark::kMicrosecond);

// A character's rectangle within a request that has checked the page: what measuring a range
// pays for each character. The places walk along the text.
void BM_Zeichenrechteck_in_der_Anfrage(benchmark::State& state) {
    Blatt_im_Fenster b;
    const Textanfrage anfrage;
    int stelle = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.text->characterRect(stelle));
        stelle = (stelle + 4099) % b.Laenge();
    }
    Seite_da(state, b);
}
BENCHMARK(BM_Zeichenrechteck_in_der_Anfrage)->Unit(benchmark::kNanosecond);

// The check at the start of every request: the kept text against the page, every cell.
void BM_Seite_pruefen(benchmark::State& state) {
    Blatt_im_Fenster b;
    const Seitentext text(b.f.z);
    bool gilt = false;
    for (auto _ : state) gilt = text.Gilt_fuer(b.f.z);
    if (!gilt) state.SkipWithError("the text was not found to be the page's");
}
BENCHMARK(BM_Seite_pruefen)->Unit(benchmark::kMicrosecond);

// The text built anew, as after every change of the page.
void BM_Seitentext_bauen(benchmark::State& state) {
    Blatt_im_Fenster b;
    for (auto _ : state) benchmark::DoNotOptimize(Seitentext(b.f.z));
}
BENCHMARK(BM_Seitentext_bauen)->Unit(benchmark::kMicrosecond);

// Switches accessibility on as a screen reader does, for the time of a benchmark.
struct Bildschirmleser {
    explicit Bildschirmleser(bool an) { Schalten(an); }
    ~Bildschirmleser() { Schalten(false); }
    static void Schalten(bool an) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(an);
    }
};

// One keystroke on line 151, as bench_tastenanschlag measures it; the argument 1 with a screen
// reader listening, so the sheet reports what the stroke changed.
void BM_Tastenanschlag(benchmark::State& state) {
    Blatt_im_Fenster b;
    const Bildschirmleser leser(state.range(0) == 1);
    Zeilenlauf lauf(b.f, Zeile, Spalten_gelaufen);
    for (auto _ : state) {
        lauf.Wagen_setzen(state);
        Taste_k(b.f.fenster.get());
        b.f.fenster->StarttimerTimer();
        QApplication::processEvents();
    }
    if (!lauf.angeschlagen()) state.SkipWithError("the key was not struck on the shown sheet");
    state.SetLabel(state.range(0) == 1 ? "screen reader listening" : "no screen reader");
}
BENCHMARK(BM_Tastenanschlag)->ArgName("Leser")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first question after a stroke that changed a character of the page (not timed): the text
// is built anew, then the line at the carriage is read.
void BM_Zeile_nach_Anschlag(benchmark::State& state) {
    Blatt_im_Fenster b;
    const int feldzeile = b.f.z.Zeile_im_Feld(b.f.z.akt_Seite, Zeile);
    int spalte = 0, anfang = 0, ende = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TBuchstabe& zelle = b.f.z.BuchstabenFeld(feldzeile, spalte);
        zelle.Zeichen = zelle.Zeichen == u'k' ? u'j' : u'k';
        const int stelle = Zeile * (Positionen_max + 1) + spalte;
        spalte = (spalte + 1) % Spalten_gelaufen;
        state.ResumeTiming();
        const Textanfrage anfrage;
        benchmark::DoNotOptimize(
            b.text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende));
    }
    if (Seite_da(state, b) && ende - anfang != Positionen_max) {
        state.SkipWithError("not a whole line");
    }
}
BENCHMARK(BM_Zeile_nach_Anschlag)->Unit(benchmark::kMicrosecond);
}  // namespace

TASTROLIX_BENCH_MAIN()
