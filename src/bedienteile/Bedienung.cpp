/*
 * Sets up, once per application, the program style, the Return-key filter and the focus frame. A
 * Fokusrahmen directly below qApp shows that setup already ran.
 */
#include "Bedienung.h"

#include <QApplication>

#include "Eingabetaste.h"
#include "Fokusrahmen.h"
#include "Programmstil.h"

void Bedienung_einrichten() {
    if (qApp->findChild<Fokusrahmen*>(QString(), Qt::FindDirectChildrenOnly)) return;
    if (!qobject_cast<Programmstil*>(QApplication::style())) {
        QApplication::setStyle(new Programmstil);
    }
    qApp->installEventFilter(new Eingabetaste(qApp));
    new Fokusrahmen(qApp);
}
