/*
 * Connects the window's save and close commands to the small save dialog: the save outcome picks
 * either a message box or the dialog, and a close request always goes through the dialog.
 */
#include "Speicherbefehle.h"

#include <QLineEdit>

#include "TSpeicherdialog_klein.h"
#include "model/Zustand.h"
#include "storage/logik/Dokumentnamen.h"

Speicherausgang Speichern_mit_Dialog(Zustand& z, TSpeicherdialog_klein& dialog, QWidget* eltern) {
    if (!dialog.isVisible()) dialog.NameEdit->setText(Anzeigename(z.Dateiname));
    const Befehlsergebnis ergebnis = Speichern_ohne_Dialog(z, dialog.Uhr());
    switch (ergebnis.ausgang) {
        case Speicherausgang::Gespeichert:
            dialog.Meldungsbox(eltern, QMessageBox::NoIcon, ergebnis.Meldung, {});
            break;
        case Speicherausgang::Fehlgeschlagen:
            dialog.Meldungsbox(eltern, QMessageBox::Critical, ergebnis.Meldung, ergebnis.Grund);
            break;
        case Speicherausgang::Dialog_zeigen:
            dialog.Zeigen();
            break;
    }
    return ergebnis.ausgang;
}

void Schliessen_anfordern(Zustand& z, TSpeicherdialog_klein& dialog) {
    // Both flags must be set before Zeigen: FormShow reads Schliessen_angefordert to pick the
    // question panel, and bSpeichernClick reads Schliessen_nach_Speichern to close the document
    // after saving.
    z.Schliessen_angefordert = true;
    z.Schliessen_nach_Speichern = true;
    if (!dialog.isVisible()) dialog.NameEdit->setText(z.Dokumentname);
    dialog.Zeigen();
}
