// One keystroke end to end on the largest fully typed page: the key event delivered to the
// window, grid and cursor changed, sheet picture, carriage and status line updated, the delayed
// redraw run and the window repainted (offscreen). Beside it the peer most Qt writing programs
// type into: a QTextEdit of the same size holding the same page, each character's colour,
// weight, slant and marking as formatted runs, without wrapping, in overwrite mode, the same key
// walking along line 61 as in the typewriter, so the line never grows. In the typewriter each
// stroke is an overstrike on its cell; the overstrikes are put back after each pass over the
// line (not timed), so every pass types onto the same page.
//
// Both run at the ratio of the screen (QT_SCALE_FACTOR=2 for ratio 2), named in their label.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "Fensterbank.h"
#include "bedienteile/Farben.h"

namespace {
constexpr QSize Fenstergroesse(1920, 1040);
constexpr int Zeile = 60;
constexpr int Spalten_gelaufen = 120;

// The argument: 1 with the typed look ("Schriftbild wie auf Papier"), 0 without.
void BM_Tastenanschlag_Tastrolix(benchmark::State& state) {
    Grosses_Fenster f(Fenstergroesse - QSize(0, 180));
    const bool schriftbild = state.range(0) != 0;
    f.z.Schriftbild_Papier = schriftbild;
    Zeilenlauf lauf(f, Zeile, Spalten_gelaufen);
    for (auto _ : state) {
        lauf.Wagen_setzen(state);
        Taste_k(f.fenster.get());
        f.fenster->StarttimerTimer();  // the delayed redraw the stroke asked for
        QApplication::processEvents();
    }
    if (!lauf.angeschlagen()) state.SkipWithError("the key was not struck on the shown sheet");
    state.SetLabel(Etikett(f.Blatt()->devicePixelRatioF(), schriftbild));
}
BENCHMARK(BM_Tastenanschlag_Tastrolix)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The character format of a cell's attribute, as the sheet shows it.
QTextCharFormat Format(const Zustand& z, std::uint8_t attribut, const QFont& schrift) {
    QTextCharFormat f;
    f.setFont(schrift);
    f.setFontWeight((attribut & Attribut::Fett) ? QFont::Bold : QFont::Normal);
    f.setFontItalic((attribut & Attribut::Kursiv) != 0);
    f.setForeground(Farbbandfarbe(attribut));
    if (attribut & Attribut::Markiert) f.setBackground(Bildschirmfarbe(z.Markierungsfarbe));
    return f;
}

void BM_Tastenanschlag_QTextEdit(benchmark::State& state) {
    Zustand z;
    Grosse_Seite_einrichten(z);
    blatt_berechnen(z, Fenstergroesse.width(), Fenstergroesse.height() - 180);
    QFont schrift(z.Schriftart);
    schrift.setPixelSize(std::max(1, qRound(z.Geometrie.Schriftgroesse * 96.0 / 72.0)));
    schrift.setKerning(false);

    QTextEdit edit;
    edit.resize(Fenstergroesse);
    edit.setLineWrapMode(QTextEdit::NoWrap);
    edit.setOverwriteMode(true);
    edit.setFont(schrift);
    // The page in runs of equal attributes, line by line.
    QTextCursor schreiber(edit.document());
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        if (zeile > 0) schreiber.insertBlock();
        const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(zeile);
        int anfang = 0;
        for (int spalte = 1; spalte <= z.Spalten_max + 1; ++spalte) {
            if (spalte <= z.Spalten_max && zellen[spalte].attribut == zellen[anfang].attribut) {
                continue;
            }
            QString lauf;
            for (int i = anfang; i < spalte; ++i) lauf += QChar(zellen[i].Zeichen);
            schreiber.insertText(lauf, Format(z, zellen[anfang].attribut, schrift));
            anfang = spalte;
        }
    }
    edit.show();
    const QTextBlock zeile = edit.document()->findBlockByNumber(Zeile);
    QApplication::processEvents();
    int spalte = 0;
    for (auto _ : state) {
        // Overwriting moves the cursor on by itself; back to the line's start after 120 keys.
        if (spalte == 0) edit.setTextCursor(QTextCursor(zeile));
        Taste_k(&edit);
        QApplication::processEvents();
        spalte = (spalte + 1) % Spalten_gelaufen;
    }
    if (zeile.length() != z.Spalten_max + 2) state.SkipWithError("the line grew");
    state.SetLabel(Etikett(edit.devicePixelRatioF()));
}
BENCHMARK(BM_Tastenanschlag_QTextEdit)->Unit(benchmark::kMicrosecond);
}  // namespace

TASTROLIX_BENCH_MAIN()
