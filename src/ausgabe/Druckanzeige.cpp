#include "Druckanzeige.h"

#include <QPushButton>

Druckanzeige::Druckanzeige(QWidget* eltern) : QProgressDialog(eltern) {
    setObjectName(QStringLiteral("Druckanzeige"));
    setWindowTitle(QStringLiteral("Drucken"));
    setAccessibleName(windowTitle());
    setLabelText(QStringLiteral("Die Seiten werden gedruckt."));
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setAccessibleName(abbrechen->text());
    setCancelButton(abbrechen);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(500);
    setAutoReset(false);
    setAutoClose(false);
}

Druckfortschritt Druckanzeige::Fortschritt() {
    return [this](int fertig, int gesamt) {
        setMaximum(gesamt);
        setLabelText(QStringLiteral("Seite %1 von %2 ist gedruckt.").arg(fertig).arg(gesamt));
        // Shows the dialog once printing takes long, and while it is shown lets it be drawn and
        // its button be pressed.
        setValue(fertig);
        return !wasCanceled();
    };
}
