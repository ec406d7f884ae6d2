#include "Eingabetaste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

bool Eingabetaste::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::KeyPress && art != QEvent::ShortcutOverride) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (!eingabe || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (!knopf || knopf != QApplication::focusWidget() || !knopf->isEnabled()) return false;
    // Before any shortcut of the window, and once per press, not again while the key is held.
    taste->accept();
    if (art == QEvent::KeyPress && !taste->isAutoRepeat()) knopf->click();
    return true;
}
