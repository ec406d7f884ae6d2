#include "Fokusweg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
bool Ist_Tab(const QKeyEvent* taste) {
    return (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab) &&
           !(taste->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

bool Ist_Eingabe(const QKeyEvent* taste) {
    return (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
           (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Vorwaerts(const QKeyEvent* taste) {
    return taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier);
}
}  // namespace

Fokusweg::Fokusweg(QWidget& fenster, QWidget& blatt, std::function<void(bool)> weiter,
                   QObject* parent)
    : QObject(parent), fenster_(fenster), blatt_(blatt), weiter_(std::move(weiter)) {}

bool Fokusweg::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::KeyPress && art != QEvent::ShortcutOverride) return false;
    // Only at the control of this window that has the keyboard and is reached by Tab (not the
    // menu bar, which keeps its own keys while it is worked by keyboard).
    QWidget* fokus = QApplication::focusWidget();
    if (objekt != fokus || fokus->window() != &fenster_ || !(fokus->focusPolicy() & Qt::TabFocus)) {
        return false;
    }
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool strg = taste->modifiers() & Qt::ControlModifier;
    const bool am_Blatt = fokus == &blatt_;
    if (Ist_Tab(taste) && (strg || !am_Blatt)) {
        // Before the window's shortcuts, which give Tab and Shift+Tab to the typewriter.
        taste->accept();
        if (art == QEvent::KeyPress) {
            // Qt moves on by plain Tab itself; Ctrl+Tab is ours.
            if (!strg) return false;
            weiter_(Vorwaerts(taste));
        }
        return true;
    }
    if (!am_Blatt && Ist_Eingabe(taste)) {
        // Return presses the button, as Space does; on the sheet it stays the carriage return.
        taste->accept();
        auto* knopf = qobject_cast<QAbstractButton*>(fokus);
        if (art == QEvent::KeyPress && knopf && !taste->isAutoRepeat()) knopf->click();
        return true;
    }
    if (art == QEvent::KeyPress && !am_Blatt && taste->key() == Qt::Key_Escape &&
        taste->modifiers() == Qt::NoModifier) {
        blatt_.setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
