#include "Druckanzeige.h"

Druckanzeige::Druckanzeige(QWidget* eltern) : QProgressDialog(eltern) {
    setObjectName(QStringLiteral("Druckanzeige"));
    setWindowTitle(QStringLiteral("Drucken"));
    setAccessibleName(windowTitle());
    setLabelText(QStringLiteral("Die Seiten werden gedruckt."));
    // The text of the dialog's own button: a button of ours would come with a second Escape
    // shortcut beside the dialog's, and the two together leave Escape without effect.
    setCancelButtonText(QStringLiteral("Abbrechen"));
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
