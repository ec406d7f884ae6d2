// PC-Tastrolix: a mechanical typewriter on the desktop. The program proper, which the program
// file (Starter.cpp) loads once it has blocked the signals that end a run.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "Anwendung.h"
#include "Befehlszeile.h"
#include "Bildschirm.h"
#include "Erstes_Bild.h"
#include "Spaete_Soundausgabe.h"
#include "Tonmodul.h"
#include "app/Programmfenster.h"
#include "app/Signalende.h"
#include "model/Zustand.h"
#include "sound/Soundspieler.h"
#include "sound/logik/Tonwarteschlange.h"

extern "C" __attribute__((visibility("default"))) int Tastrolix_ausfuehren(int argc, char* argv[]) {
    // Before anything is read or written: a signal during the start ends it in order too, and
    // in every case within a moment, even when the main thread never comes back to take it.
    Spaetestes_Ende_festlegen(Spaetestes_Ende);
    Signale_abfangen();
    // The environment is changed here, while this is the only thread.
    Tonwarteschlange_vorgeben(Soundspieler::Standardpuffer.latenz_ms);
    Bildschirm_waehlen(argc);
    QApplication app(argc, argv);
    Bildschirm_gefunden();
    Erstes_Bild_melden(app);
    QApplication::setApplicationName(QStringLiteral("PC-Tastrolix"));
    Anwendung_einrichten(app);
    // Printing to PDF or exporting text from the command line needs no window.
    // The arguments as bytes: a file name that is not UTF-8 must not turn into another one.
    QList<QByteArray> argumente;
    for (int i = 0; i < argc; ++i) argumente << QByteArray(argv[i]);
    if (const std::optional<int> status = Befehlszeile_ausfuehren(argumente)) {
        return *status;
    }

    Zustand z;
    Spaete_Soundausgabe ton(Tonmodul_laden);
    const int status = Programm_ausfuehren(
        z, ton, Ordnerquellen_des_Systems(QCoreApplication::applicationDirPath()),
        [&ton] { ton.anlegen(); });
    // Settings and interim saves are written. A sound library that still hangs in a stalled sound
    // server would keep the process alive in its clean-up, so the process then ends without it.
    if (!ton.schliessen(Spaete_Soundausgabe::Schlussfrist)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
