#pragma once
// The status line's fields keep the picture of each text they showed. After typing, and again
// after the status line got other colours, each field must look exactly as a label showing its
// text does, at whatever ratio the screen has.

#include <QLabel>

#include "Fensterhilfen.h"

inline void Statusfelder_wie_Label_pruefen() {
    Fensterprobe p;
    QTest::keyClicks(p.fenster.get(), QStringLiteral("abc"));
    auto vergleichen = [&] {
        for (const char* name : {"Spaltenpanel", "Zeilenpanel", "Seitenpanel", "Zeichenpanel",
                                 "Zeitpanel", "Steuerungs_Label"}) {
            auto* feld = p.finde<QLabel>(name);
            QLabel label(feld->text());
            label.setFont(feld->font());
            // Every colour as the field has it, also those it inherits.
            QPalette farben = feld->palette();
            farben.setResolveMask(~QPalette::ResolveMask{});
            label.setPalette(farben);
            label.setAutoFillBackground(true);
            label.resize(feld->size());
            QVERIFY2(feld->grab().toImage() == label.grab().toImage(), name);
        }
    };
    vergleichen();
    QTest::keyClicks(p.fenster.get(), QStringLiteral("d"));
    vergleichen();
    auto* zeile = p.finde<QWidget>("StatusPanel");
    QPalette bunt = zeile->palette();
    bunt.setColor(QPalette::WindowText, Qt::blue);
    bunt.setColor(QPalette::Window, Qt::yellow);
    zeile->setPalette(bunt);
    vergleichen();
}
