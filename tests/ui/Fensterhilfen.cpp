// The helpers of the window tests that are compiled once for all of them.

#include "Fensterhilfen.h"

void Blatt_abwarten(const QWidget& fenster) {
    const auto* blatt = fenster.findChild<QWidget*>(QStringLiteral("Schreibflaeche"));
    // Each of the three timers must exist under its name, since the lookup's result is used
    // without a check.
    const auto ruhig = [&fenster](const char* name) {
        return !fenster.findChild<QTimer*>(QLatin1String(name))->isActive();
    };
    // qWaitFor keeps processing events while it polls, so the timers can run out; it gives up
    // after 20000 ms.
    const bool bereit = QTest::qWaitFor(
        [&] {
            return blatt->isVisible() && ruhig("Groessentimer") && ruhig("Anzeigetimer") &&
                   ruhig("Starttimer");
        },
        20000);
    if (!bereit) qFatal("the sheet did not come back");
}

Fensterprobe::Fensterprobe(const std::function<void(Zustand&)>& vorbereiten) {
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    z.Auftrag.Neu = true;
    // Runs after the defaults so it can override them, and before the window is built from z.
    if (vorbereiten) vorbereiten(z);
    fenster = std::make_unique<TTastrolix>(z, ton);
    // No box is shown: with antwort Yes, a Yes/No box answers Yes, and a box offering only Ok
    // answers Ok.
    fenster->Meldungsbox = [this](QMessageBox::Icon, const QString& text,
                                  QMessageBox::StandardButtons knoepfe) {
        meldungen << text;
        return knoepfe.testFlag(antwort) ? antwort : QMessageBox::Ok;
    };
    fenster->resize(1120, 900);
    fenster->show();
    Blatt_abwarten(*fenster);
}
