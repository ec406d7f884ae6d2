#include "Schreibflaeche.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "model/Dokument.h"
#include "model/Zustand.h"

Schreibflaeche::Schreibflaeche(Zustand& z, QWidget* parent) : QWidget(parent), z_(z) {
    setObjectName(QStringLiteral("Schreibflaeche"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Blatt"));
}

void Schreibflaeche::zeichnen() {
    maler_.zeichnen(bild_, z_, size(), devicePixelRatioF());
    update();
}

void Schreibflaeche::buchstaben_zeichnen() {
    if (bild_.isNull()) zeichnen();
    const QRect geraet =
        maler_.buchstaben_zeichnen(bild_, z_, devicePixelRatioF(), z_.Markierung_vorhanden);
    const qreal dpr = devicePixelRatioF();
    update(QRectF(geraet.x() / dpr, geraet.y() / dpr, geraet.width() / dpr, geraet.height() / dpr)
               .toAlignedRect());
}

void Schreibflaeche::zelle_zeichnen(int zeile, int spalte) {
    const qreal dpr = devicePixelRatioF();
    if (bild_.isNull() || !Feld_passt(z_) || !maler_.passt(bild_, z_, dpr) || zeile < 0 ||
        zeile > z_.Zeilen_max || spalte < 0 || spalte > z_.Spalten_max) {
        buchstaben_zeichnen();
        return;
    }
    const QRect geraet = maler_.zelle_zeichnen(bild_, z_, dpr, zeile, spalte);
    update(QRectF(geraet.x() / dpr, geraet.y() / dpr, geraet.width() / dpr, geraet.height() / dpr)
               .toAlignedRect());
}

void Schreibflaeche::auffrischen() {
    if (bild_.isNull() || bild_.deviceIndependentSize().toSize() != size() ||
        !maler_.passt(bild_, z_, devicePixelRatioF())) {
        zeichnen();
    }
    buchstaben_zeichnen();
}

const QImage& Schreibflaeche::Bild() {
    maler_.bereitstellen(bild_, bild_.rect());
    return bild_;
}

void Schreibflaeche::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    if (bild_.isNull()) {
        p.fillRect(ereignis->rect(), Qt::white);
        return;
    }
    const qreal dpr = bild_.devicePixelRatio();
    const QRect ziel = ereignis->rect();
    const QRectF quelle(ziel.x() * dpr, ziel.y() * dpr, ziel.width() * dpr, ziel.height() * dpr);
    // The bands shown for the first time are painted now.
    maler_.bereitstellen(bild_, quelle.toAlignedRect());
    p.drawImage(QRectF(ziel), bild_, quelle);
}

void Schreibflaeche::mousePressEvent(QMouseEvent* ereignis) {
    emit Maus_gedrueckt(ereignis);
}
