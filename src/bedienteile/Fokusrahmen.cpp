#include "Fokusrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <algorithm>
#include <cmath>

#include "Ganze_Pixel.h"

namespace {
const char* const Ohne = "ohne_Fokusrahmen";

// The relative luminance of a colour on the screen (sRGB), 0 for black to 1 for white.
double Leuchtdichte(const QColor& farbe) {
    const auto linear = [](double kanal) {
        return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) +
           0.0722 * linear(farbe.blueF());
}

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double Mindestkontrast = 4.5;

bool Rahmenlos(const QWidget* w) {
    if (!w || w->property(Ohne).toBool() || !(w->focusPolicy() & Qt::TabFocus)) return true;
    // Menus show their own highlight; popups and tool tips are no place the keyboard rests.
    if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w)) return true;
    const Qt::WindowType art = w->window()->windowType();
    return art == Qt::Popup || art == Qt::ToolTip;
}
// The seam inside the frame: of the window, button and base colours the one that stands out
// most from the frame.
QColor Saumfarbe(const QPalette& farben, const QColor& rahmen) {
    QColor saum = farben.color(QPalette::Base);
    for (const QColor& f : {farben.color(QPalette::Window), farben.color(QPalette::Button)}) {
        if (Kontrast(f, rahmen) > Kontrast(saum, rahmen)) saum = f;
    }
    return saum;
}
}  // namespace

// The frame itself: a child of the control, as large as the part it frames, on top of the
// control's own children. A QFocusFrame, so that a screen reader passes it over.
class Rahmenbild : public QFocusFrame {
  public:
    explicit Rahmenbild(QWidget* ziel) : QFocusFrame(ziel) {
        setObjectName(QStringLiteral("Fokusrahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void Farben_setzen(const QPalette& farben) {
        farbe_ = Fokusfarbe(farben);
        saum_ = Saumfarbe(farben, farbe_);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect flaeche = Geraetepixel(p, rect());
        const int breite =
            std::max(1, static_cast<int>(std::lround(Fokusrahmen_Breite * Geraeteverhaeltnis(p))));
        const In_Geraetepixeln geraet(p);
        Ring(p, flaeche, breite, farbe_);
        // A seam of one pixel inside keeps the frame apart from what the control shows at its
        // edge (a track bar's groove in the highlight colour, a tab's outline).
        const int saum = std::max(1, static_cast<int>(std::lround(Geraeteverhaeltnis(p))));
        Ring(p, flaeche.adjusted(breite, breite, -breite, -breite), saum, saum_);
    }

  private:
    static void Ring(QPainter& p, const QRect& aussen, int breite, const QColor& farbe) {
        if (aussen.width() <= 2 * breite || aussen.height() <= 2 * breite) return;
        const int innen_h = aussen.height() - 2 * breite;
        p.fillRect(QRect(aussen.left(), aussen.top(), aussen.width(), breite), farbe);
        p.fillRect(QRect(aussen.left(), aussen.bottom() - breite + 1, aussen.width(), breite),
                   farbe);
        p.fillRect(QRect(aussen.left(), aussen.top() + breite, breite, innen_h), farbe);
        p.fillRect(QRect(aussen.right() - breite + 1, aussen.top() + breite, breite, innen_h),
                   farbe);
    }

    QColor farbe_;
    QColor saum_;
};

QColor Fokusfarbe(const QPalette& farben) {
    // The faces of controls and windows, and the outlines the style draws round them (Mid).
    const QColor flaechen[] = {farben.color(QPalette::Window), farben.color(QPalette::Button),
                               farben.color(QPalette::Base), farben.color(QPalette::Mid)};
    const auto schwaechster = [&](const QColor& farbe) {
        double kontrast = 21;
        for (const QColor& f : flaechen) kontrast = std::min(kontrast, Kontrast(farbe, f));
        return kontrast;
    };
    double hell = 0;
    for (const QColor& f : flaechen) hell += Leuchtdichte(f) / std::size(flaechen);
    const bool auf_hellem = hell > 0.2;
    QColor farbe = farben.color(QPalette::Highlight);
    for (int schritt = 0; schritt < 24 && schwaechster(farbe) < Mindestkontrast; ++schritt) {
        farbe = auf_hellem ? farbe.darker(115) : farbe.lighter(115);
    }
    if (schwaechster(farbe) >= Mindestkontrast) return farbe;
    return auf_hellem ? QColor(Qt::black) : QColor(Qt::white);
}

void Ohne_Fokusrahmen(QWidget* w) {
    w->setProperty(Ohne, true);
}

Fokusrahmen::Fokusrahmen(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* neu) { Fokus_gewechselt(neu); });
    Fokus_gewechselt(QApplication::focusWidget());
}

Fokusrahmen::~Fokusrahmen() {
    delete bild_;
}

void Fokusrahmen::Fokus_gewechselt(QWidget* neu) {
    if (ziel_) {
        ziel_->removeEventFilter(this);
        if (auto* reiter = qobject_cast<QTabBar*>(ziel_.data())) reiter->disconnect(this);
    }
    ziel_ = Rahmenlos(neu) ? nullptr : neu;
    if (!ziel_) {
        if (bild_) bild_->hide();
        return;
    }
    if (!bild_) {
        bild_ = new Rahmenbild(ziel_);
    } else {
        bild_->setParent(ziel_);
    }
    ziel_->installEventFilter(this);
    if (auto* reiter = qobject_cast<QTabBar*>(ziel_.data())) {
        connect(reiter, &QTabBar::currentChanged, this, &Fokusrahmen::Anpassen);
    }
    bild_->Farben_setzen(ziel_->palette());
    Anpassen();
    bild_->show();
}

void Fokusrahmen::Anpassen() {
    if (!ziel_ || !bild_) return;
    QRect flaeche = ziel_->rect();
    // On a tab bar, the tab that is chosen.
    if (auto* reiter = qobject_cast<QTabBar*>(ziel_.data());
        reiter && reiter->currentIndex() >= 0) {
        flaeche = reiter->tabRect(reiter->currentIndex());
    }
    bild_->setGeometry(flaeche);
    bild_->raise();
    bild_->update();
}

bool Fokusrahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ziel_) {
        switch (ereignis->type()) {
            case QEvent::Resize:
            case QEvent::LayoutRequest:
            case QEvent::PaletteChange:
            case QEvent::ChildAdded:
                if (ereignis->type() == QEvent::PaletteChange && bild_) {
                    bild_->Farben_setzen(ziel_->palette());
                }
                Anpassen();
                break;
            default:
                break;
        }
    }
    return false;
}
