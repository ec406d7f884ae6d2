#pragma once
// What the window benchmarks share: a typewriter window on the largest fully typed page, and a
// main that runs the benchmarks inside an offscreen Qt application.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Grosse_Seite.h"
#include "app/Anwendung.h"
#include "sound/logik/Soundregeln.h"
#include "window/Schreibflaeche.h"
#include "window/TTastrolix.h"

struct Stumm : Soundausgabe {
    void abspielen(int, std::uint16_t) override {}
    void Wagenruecklauf_abspielen(int, std::uint16_t) override {}
};

// A typewriter window whose background panel is `panel` pixels, shown with the largest page
// laid out and drawn.
struct Grosses_Fenster {
    Zustand z;
    Stumm ton;
    std::unique_ptr<TTastrolix> fenster;

    explicit Grosses_Fenster(QSize panel) {
        fenster = std::make_unique<TTastrolix>(z, ton);
        Groesse(panel);
        z.Auftrag.Neu = true;
        Grosse_Seite_einrichten(z);
        fenster->show();
        Grosse_Seite_einrichten(z);  // the new-document job emptied the grid
        fenster->StarttimerTimer();
        QApplication::processEvents();
        Beruhigen();
    }

    // Once the window's size has settled the sheet is shown and laid out, as for the user: the
    // settling timer is stopped and its work done at once.
    void Beruhigen() {
        fenster->findChild<QTimer*>(QStringLiteral("Groessentimer"))->stop();
        fenster->Groesse_beruhigt();
        fenster->StarttimerTimer();
        QApplication::processEvents();
    }

    void Groesse(QSize panel) {
        fenster->resize(panel.width(),
                        panel.height() + 133 + fenster->menuBar()->sizeHint().height());
    }

    Schreibflaeche* Blatt() const {
        return fenster->findChild<Schreibflaeche*>(QStringLiteral("Schreibflaeche"));
    }
};

// Whether K was struck at a cell of the current page: into the cell, or onto it as an overstrike.
inline bool K_angeschlagen(const Zustand& z, int zeile, int spalte) {
    if (z.BuchstabenFeld(z.Zeile_im_Feld(z.akt_Seite, zeile), spalte).Zeichen == u'k') return true;
    return std::any_of(z.XFeld.begin(), z.XFeld.end(), [&](const XBuchstabe& x) {
        return x.Zeichen == u'k' && x.Zeile == zeile && x.spalte == spalte &&
               x.seite == z.akt_Seite;
    });
}

// K struck along the occupied cells of one line, a column further each time: every stroke puts an
// overstrike on its cell. After each pass over the columns the overstrikes are put back as they
// were and the window redrawn, outside the timing, so every pass finds the same page and a
// cell's pile does not grow with the number of iterations.
struct Zeilenlauf {
    Grosses_Fenster& f;
    const int zeile;
    const int spalten;
    const std::vector<XBuchstabe> anfang;
    int spalte = 0;   // of the next stroke
    int letzte = -1;  // of the last stroke

    Zeilenlauf(Grosses_Fenster& fenster, int zeile_, int spalten_)
        : f(fenster), zeile(zeile_), spalten(spalten_), anfang(fenster.z.XFeld) {
        f.z.akt_Zeile = zeile;
        f.fenster->StarttimerTimer();
        QApplication::processEvents();
    }

    // Puts the carriage on the next column, after restoring the line at the start of a pass.
    void Wagen_setzen(benchmark::State& state) {
        if (spalte == 0 && f.z.XFeld != anfang) {
            state.PauseTiming();
            f.z.XFeld = anfang;  // keeps its capacity: the next pass grows it without allocating
            f.fenster->StarttimerTimer();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        f.z.akt_Spalte = letzte = spalte;
        spalte = (spalte + 1) % spalten;
    }
    // Whether the last stroke struck K on its cell of the shown sheet.
    bool angeschlagen() const {
        return letzte >= 0 && K_angeschlagen(f.z, zeile, letzte) && f.Blatt()->isVisible();
    }
};

// Counts the paint events of a widget: a benchmark that claims to paint checks it did.
struct Malzaehler : QObject {
    int anzahl = 0;
    explicit Malzaehler(QWidget* ziel) { ziel->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++anzahl;
        return false;
    }
};

// The label that says at which device-pixel ratio a benchmark ran.
inline std::string Etikett(qreal dpr) {
    return "ratio " + QByteArray::number(dpr).toStdString();
}
// The same with the typed look ("Schriftbild wie auf Papier") on or off.
inline std::string Etikett(qreal dpr, bool schriftbild) {
    return Etikett(dpr) + (schriftbild ? ", typed look" : ", plain");
}

// The key K pressed and released on a widget.
inline void Taste_k(QWidget* ziel) {
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QApplication::sendEvent(ziel, &los);
}

// The resident memory of this process in MB, from /proc/self/statm; 0 where it cannot be read.
inline double Resident_MB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> felder = statm.readAll().split(' ');
    return felder.size() < 2 ? 0 : felder[1].toDouble() * 4096.0 / (1024.0 * 1024.0);
}

#define TASTROLIX_BENCH_MAIN()                   \
    int main(int argc, char** argv) {            \
        qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);            \
        Anwendung_einrichten(app);               \
        benchmark::Initialize(&argc, argv);      \
        benchmark::RunSpecifiedBenchmarks();     \
        benchmark::Shutdown();                   \
        return 0;                                \
    }
