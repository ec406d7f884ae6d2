#include "Tastenweg.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QToolButton>

#include "Bedienbereich.h"
#include "model/Zustand.h"
#include "window/logik/Anschlag.h"
#include "window/logik/Knoepfe.h"
#include "window/logik/Tastatur.h"

namespace {
Taste Taste_von(int qt_taste) {
    switch (qt_taste) {
        case Qt::Key_Tab:
            return Taste::Tab;
        case Qt::Key_PageUp:
            return Taste::Bild_hoch;
        case Qt::Key_PageDown:
            return Taste::Bild_runter;
        case Qt::Key_End:
            return Taste::Ende;
        case Qt::Key_Home:
            return Taste::Pos1;
        case Qt::Key_Backspace:
            return Taste::Rueck;
        case Qt::Key_Delete:
            return Taste::Entf;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Taste::Eingabe;
        case Qt::Key_Shift:
            return Taste::Umschalt;
        case Qt::Key_CapsLock:
            return Taste::Feststell;
        case Qt::Key_Escape:
            return Taste::Escape;
        case Qt::Key_Left:
            return Taste::Links;
        case Qt::Key_Right:
            return Taste::Rechts;
        case Qt::Key_Up:
            return Taste::Hoch;
        case Qt::Key_Down:
            return Taste::Runter;
        case Qt::Key_Space:
            return Taste::Leertaste;
        default:
            return Taste::Andere;
    }
}

Modifikatoren Modifikatoren_von(Qt::KeyboardModifiers m) {
    Modifikatoren mod;
    mod.Umschalt = m.testFlag(Qt::ShiftModifier);
    mod.Strg = m.testFlag(Qt::ControlModifier);
    mod.Alt = m.testFlag(Qt::AltModifier);
    return mod;
}

// The keys the window handles before any shortcut: plain Tab, Page Up, Page Down, End, Home.
bool Eigene_Kurztaste(const QKeyEvent* ereignis) {
    const Taste t = Taste_von(ereignis->key());
    const bool eigen = t == Taste::Tab || t == Taste::Bild_hoch || t == Taste::Bild_runter ||
                       t == Taste::Ende || t == Taste::Pos1;
    return eigen && Modifikatoren_von(ereignis->modifiers()).keine();
}
}  // namespace

Tastenweg::Tastenweg(QWidget& fenster, Zustand& z, Rueckmeldung& r, const Werkzeugknoepfe& knoepfe)
    : QObject(nullptr), fenster_(fenster), z_(z), r_(r), knoepfe_(knoepfe) {}

std::uint8_t Tastenweg::Attribut_der_Knoepfe() const {
    return Gewaehltes_Attribut(knoepfe_);
}

bool Tastenweg::Taste_gedrueckt(QKeyEvent* ereignis) {
    const Taste taste = Taste_von(ereignis->key());
    const Modifikatoren mod = Modifikatoren_von(ereignis->modifiers());
    if (FormShortCut(z_, r_, taste, mod)) return true;
    FormKeyDown(z_, r_, taste, mod);
    const QString text = ereignis->text();
    if (text.size() == 1 && Tippt_Zeichen(mod)) {
        FormKeyPress(z_, r_, text[0].unicode(), Attribut_der_Knoepfe());
    }
    return true;
}

void Tastenweg::Taste_losgelassen(QKeyEvent* ereignis) {
    FormKeyUp(z_, r_, Taste_von(ereignis->key()), ereignis->isAutoRepeat());
}

void Tastenweg::Zeichen_eingegeben(const QString& text) {
    // Characters composed from a dead key (´ then e gives é) arrive as committed text.
    for (const QChar c : text) FormKeyPress(z_, r_, c.unicode(), Attribut_der_Knoepfe());
}

bool Tastenweg::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::ShortcutOverride &&
        art != QEvent::InputMethod) {
        return false;
    }
    // Only the keys meant for this window, once: at the widget that has the keyboard, or at the
    // window itself when a key is sent to it directly. A key taken here goes no further. A
    // control of the window other than the sheet (a tool button, the menu bar) keeps its keys.
    QWidget* fokus = QApplication::focusWidget();
    if (objekt != &fenster_ && objekt != fokus) return false;
    if (fokus && fokus != fenster_.focusProxy() && fokus->window() == &fenster_) return false;
    if (static_cast<QWidget*>(objekt)->window() != &fenster_) return false;

    switch (art) {
        case QEvent::ShortcutOverride: {
            // The window's own keys go before the shortcuts of menus and commands.
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (!Eigene_Kurztaste(taste)) return false;
            taste->accept();
            return true;
        }
        case QEvent::KeyPress:
            return Taste_gedrueckt(static_cast<QKeyEvent*>(ereignis));
        case QEvent::KeyRelease:
            Taste_losgelassen(static_cast<QKeyEvent*>(ereignis));
            return true;
        default: {
            auto* eingabe = static_cast<QInputMethodEvent*>(ereignis);
            Zeichen_eingegeben(eingabe->commitString());
            return true;
        }
    }
}
