#include "Programmstil.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "Ganze_Pixel.h"

namespace {
// The frame at scale 1 on a small picture: its corners of `Rand` pixels are laid onto the
// device's pixels as they are, its sides stretched along the edges.
constexpr int Rand = 6;
constexpr int Probe = 2 * Rand + 4;

bool Bruchteilig(const QPainter* p) {
    const qreal verhaeltnis = Geraeteverhaeltnis(*p);
    return std::abs(verhaeltnis - std::round(verhaeltnis)) > 1e-6;
}

// Draws the frame of `option` (an option of the type `Option`) with `zeichnen(option, painter)`
// whole on the device pixels; false where it cannot (another option type, a frame too small).
template <class Option, class Zeichnen>
bool Ganz_zeichnen(const QStyleOption* option, QPainter* p, Zeichnen zeichnen) {
    const auto* eigen = qstyleoption_cast<const Option*>(option);
    const QRect ziel = Geraetepixel(*p, option->rect);
    if (!eigen || ziel.width() <= 2 * Rand || ziel.height() <= 2 * Rand) return false;
    QImage probe(Probe, Probe, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter q(&probe);
        Option kopie(*eigen);
        kopie.rect = probe.rect();
        zeichnen(&kopie, &q);
    }
    const In_Geraetepixeln geraet(*p);
    qDrawBorderPixmap(p, ziel, QMargins(Rand, Rand, Rand, Rand), QPixmap::fromImage(probe));
    return true;
}
}  // namespace

Programmstil::Programmstil() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void Programmstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                                 const QWidget* widget) const {
    const auto basis = [&](const QStyleOption* o, QPainter* q) {
        baseStyle()->drawPrimitive(element, o, q, widget);
    };
    if (Bruchteilig(p)) {
        switch (element) {
            case PE_Frame:
            case PE_FrameLineEdit:
            case PE_FrameGroupBox:
                if (Ganz_zeichnen<QStyleOptionFrame>(option, p, basis)) return;
                break;
            case PE_FrameTabWidget:
                if (Ganz_zeichnen<QStyleOptionTabWidgetFrame>(option, p, basis)) return;
                break;
            default:
                break;
        }
    }
    QProxyStyle::drawPrimitive(element, option, p, widget);
}

void Programmstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                               const QWidget* widget) const {
    if (element == CE_ShapedFrame && Bruchteilig(p)) {
        // A line (HLine, VLine) is no frame around anything.
        const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const bool umrandet = rahmen && rahmen->frameShape != QFrame::NoFrame &&
                              rahmen->frameShape != QFrame::HLine &&
                              rahmen->frameShape != QFrame::VLine;
        const auto basis = [&](const QStyleOption* o, QPainter* q) {
            baseStyle()->drawControl(element, o, q, widget);
        };
        if (umrandet && Ganz_zeichnen<QStyleOptionFrame>(option, p, basis)) return;
    }
    QProxyStyle::drawControl(element, option, p, widget);
}
