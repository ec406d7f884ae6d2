#pragma once
// Helpers for the window tests: a sound recorder and a typewriter window on a standard page.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/Anwendung.h"
#include "model/Dokument.h"
#include "model/Schrifttabelle.h"
#include "model/Zustand.h"
#include "sound/logik/Soundregeln.h"
#include "window/TTastrolix.h"

struct Soundrecorder : Soundausgabe {
    std::vector<std::pair<int, std::uint16_t>> gespielt;
    std::vector<int> wegstufen;  // of each carriage return, which is also logged as sound 7
    void abspielen(int n, std::uint16_t stufe) override { gespielt.emplace_back(n, stufe); }
    void Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) override {
        gespielt.emplace_back(7, stufe);
        wegstufen.push_back(wegstufe);
    }
};

// Counts the events of one type that reach the objects it is installed on.
struct Ereigniszaehler : QObject {
    explicit Ereigniszaehler(QEvent::Type art) : art_(art) {}
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        anzahl += e->type() == art_;
        return false;
    }

  private:
    QEvent::Type art_;
};

// Waits until the sheet is on screen and drawn: shown again once the window's size has settled,
// with no redraw waiting.
void Blatt_abwarten(const QWidget& fenster);

// A typewriter window shown with a new standard page (or the job `vorbereiten` sets up); the
// background panel is 1120 pixels wide. Message boxes are recorded and answered with `antwort`.
struct Fensterprobe {
    Zustand z;
    Soundrecorder ton;
    std::unique_ptr<TTastrolix> fenster;
    QStringList meldungen;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;

    explicit Fensterprobe(const std::function<void(Zustand&)>& vorbereiten = {});

    template <typename T>
    T* finde(const char* name) const {
        return fenster->findChild<T*>(QLatin1String(name));
    }
};

#define TASTROLIX_TEST_MAIN(Klasse)             \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        Anwendung_einrichten(app);              \
        Klasse test;                            \
        return QTest::qExec(&test, argc, argv); \
    }
