#include "Programmfenster.h"

#include <QCoreApplication>
#include <cstdio>

Programmfenster::Programmfenster(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen)
    : Assistent(z, ton, quellen),
      Tastrolix(z, ton),
      Speicherdialog_klein(z, &Tastrolix),
      Hilfe_(quellen.Handbuecher, Desktop) {
    Assistent.Schreibmaschine_setzen(&Tastrolix);
    Tastrolix.Speicherdialog_setzen(&Speicherdialog_klein);
    Tastrolix.Hilfe_setzen(&Hilfe_);
    QObject::connect(&Speicherdialog_klein, &TSpeicherdialog_klein::Dokument_verlassen, &Assistent,
                     &QWidget::show);
    Tastrolix.setAttribute(Qt::WA_QuitOnClose, false);
    Speicherdialog_klein.setAttribute(Qt::WA_QuitOnClose, false);
    Hilfe_.Programminformationen.setAttribute(Qt::WA_QuitOnClose, false);
}

void Programmfenster::Ohne_Fragen_beenden() {
    const bool dokument_offen = Tastrolix.isVisible();
    // Whatever was typed since the last interim save goes into one more, which the next start
    // offers to restore.
    if (dokument_offen) {
        if (const Dateifehler fehler = Tastrolix.Zwischenspeichern_ohne_Fragen()) {
            std::fprintf(stderr, "PC-Tastrolix: %s\n", qPrintable(*fehler));
        }
    }
    Assistent.Ohne_Fragen_beenden(dokument_offen);
    // Leaves every event loop, a message box's too; the windows go with the program.
    QCoreApplication::exit(0);
}
