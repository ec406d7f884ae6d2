// PC-Tastrolix: a mechanical typewriter on the desktop.

#include <QApplication>

#include "Anwendung.h"
#include "Befehlszeile.h"
#include "app/Programmfenster.h"
#include "app/Signalende.h"
#include "model/Zustand.h"
#include "sound/Soundspieler.h"

int main(int argc, char* argv[]) {
    Bildschirm_fuer_Befehlszeile(argc);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PC-Tastrolix"));
    Anwendung_einrichten(app);
    // Printing to PDF or exporting text from the command line needs no window.
    if (const std::optional<int> status = Befehlszeile_ausfuehren(QApplication::arguments())) {
        return *status;
    }

    Zustand z;
    Soundspieler ton;
    Programmfenster fenster(z, ton,
                            Ordnerquellen_des_Systems(QCoreApplication::applicationDirPath()));
    Signalende signale;
    QObject::connect(&signale, &Signalende::Ende_angefordert, &fenster.Assistent,
                     [&fenster] { fenster.Ohne_Fragen_beenden(); });
    fenster.Assistent.show();
    return QApplication::exec();
}
