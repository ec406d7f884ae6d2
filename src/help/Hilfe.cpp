/*
 * Opens the manual: Handbuch_finden picks the first readable candidate, the Oeffner hands it to
 * the desktop, and a box owned by `eltern` reports a missing manual or a failed start.
 */
#include "Hilfe.h"

#include <QMessageBox>
#include <QUrl>
#include <utility>

#include "Oeffner.h"
#include "help/logik/Handbuch.h"

Hilfe::Hilfe(QStringList handbuecher, Oeffner& oeffner)
    : Programminformationen(oeffner), handbuecher_(std::move(handbuecher)), oeffner_(oeffner) {}

void Hilfe::Handbuch_oeffnen(QWidget* eltern) {
    const QString handbuch = Handbuch_finden(handbuecher_);
    // Empty means no candidate was a readable file, so no viewer is started.
    if (handbuch.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("PC-Tastrolix"),
                        Meldung_Handbuch_fehlt(), QMessageBox::Ok, eltern);
        box.exec();
        return;
    }
    // The about window shares this Oeffner, which must outlive both.
    if (!oeffner_.Oeffnen(QUrl::fromLocalFile(handbuch))) {
        QMessageBox box(QMessageBox::Critical, Titel_Programmstart(), Meldung_Programmstart(),
                        QMessageBox::Ok, eltern);
        // Where the manual lies, so that it can be opened some other way.
        box.setInformativeText(Hinweis_Handbuchort(handbuch));
        box.exec();
    }
}
