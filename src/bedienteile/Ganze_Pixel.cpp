#include "Ganze_Pixel.h"

#include <QPainter>
#include <cmath>

qreal Geraeteverhaeltnis(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    return std::hypot(t.m11(), t.m12());
}

QRect Geraetepixel(const QPainter& p, const QRect& logisch) {
    const QRectF geraet = p.deviceTransform().mapRect(QRectF(logisch));
    return {QPoint(qRound(geraet.left()), qRound(geraet.top())),
            QPoint(qRound(geraet.right()) - 1, qRound(geraet.bottom()) - 1)};
}

In_Geraetepixeln::In_Geraetepixeln(QPainter& p) : p_(p) {
    p_.save();
    // The device transform is the world transform followed by the scale and offset of the
    // device; this world transform undoes the whole of it.
    p_.setWorldTransform(p_.deviceTransform().inverted() * p_.worldTransform());
    p_.setRenderHint(QPainter::Antialiasing, false);
}

In_Geraetepixeln::~In_Geraetepixeln() {
    p_.restore();
}
