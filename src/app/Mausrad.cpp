/*
 * Wheel events anywhere in the application are swallowed and replayed as Up or Down key presses to
 * the focused widget, or to the wheel's window when nothing has focus; wheel distance that has not
 * made a full step is carried over between events in rest_.
 */
#include "Mausrad.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

bool Mausrad::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::Wheel) return QObject::eventFilter(objekt, ereignis);
    auto* rad = static_cast<QWheelEvent*>(ereignis);
    const int schritt = QWheelEvent::DefaultDeltasPerStep;
    rest_ += rad->angleDelta().y();
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) {
        auto* widget = qobject_cast<QWidget*>(objekt);
        ziel = widget ? widget->window() : nullptr;
    }
    // DefaultDeltasPerStep is 120. Two events of 60 leave rest_ at 60 after the first, and the
    // second reaches 120 and sends one Up; a single event of -360 sends three Downs.
    while (rest_ >= schritt || rest_ <= -schritt) {
        const bool hoch = rest_ > 0;
        rest_ += hoch ? -schritt : schritt;
        // With no target the distance is still used up, so it is not replayed on a later event.
        if (!ziel) continue;
        QKeyEvent taste(QEvent::KeyPress, hoch ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(ziel, &taste);
    }
    return true;
}
