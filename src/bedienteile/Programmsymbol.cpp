/*
 * Paints the program's symbol with QPainter onto a square transparent image, on a grid of 256
 * units scaled to the size asked for. Three helpers paint in a fixed order, sheet, then platen,
 * then body, each over the one before: the platen covers the sheet's lower part from y 118 to 144,
 * and the body's top edge meets the platen's bottom at y 146. The icon overload paints one image
 * for each size in Symbolgroessen.
 */
#include "Programmsymbol.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// Drawn on a grid of 256 units.
constexpr qreal Raster = 256.0;

// The shadow is the sheet's rectangle moved 6 units right and down at alpha 40, painted first, so
// it shows only along the sheet's right and bottom edges.
void Blatt(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(78, 22, 112, 128));
    p.setBrush(QColor(253, 252, 246));
    p.setPen(QPen(QColor(150, 150, 140), 2));
    p.drawRect(QRectF(72, 16, 112, 128));
    // Typed lines: ink of the black and the red ribbon.
    const struct {
        qreal breite;
        QColor farbe;
    } zeilen[] = {{72, QColor(40, 40, 40)},
                  {88, QColor(40, 40, 40)},
                  {60, QColor(200, 30, 30)},
                  {80, QColor(40, 40, 40)}};
    // Four lines of height 8, 18 units apart at y 36, 54, 72 and 90, all above the platen that
    // starts at 118.
    qreal y = 36;
    for (const auto& zeile : zeilen) {
        p.fillRect(QRectF(86, y, zeile.breite, 8), zeile.farbe);
        y += 18;
    }
}

void Walze(QPainter& p) {
    // The gradient spans y 118 to 146, the same as the platen's rectangle, so it runs from grey at
    // the top to near black at the bottom.
    QLinearGradient walze(0, 118, 0, 146);
    walze.setColorAt(0, QColor(70, 70, 70));
    walze.setColorAt(0.4, QColor(20, 20, 20));
    walze.setColorAt(1, QColor(5, 5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(walze);
    p.drawRoundedRect(QRectF(44, 118, 168, 28), 12, 12);
    // The knobs at both ends.
    p.setBrush(QColor(190, 190, 185));
    // Each knob, 22 units wide, overlaps the platen (x 44 to 212) by 4 units at its end and stands
    // 4 units above and below it.
    p.drawRoundedRect(QRectF(26, 114, 22, 36), 8, 8);
    p.drawRoundedRect(QRectF(208, 114, 22, 36), 8, 8);
}

void Gehaeuse(QPainter& p) {
    // The outline widens from x 56 to 200 at the top to about 24 to 232 at the base on y 240, with
    // the lower corners rounded by quadratic curves.
    QPainterPath umriss;
    umriss.moveTo(56, 146);
    umriss.lineTo(200, 146);
    umriss.lineTo(232, 226);
    umriss.quadTo(234, 240, 220, 240);
    umriss.lineTo(36, 240);
    umriss.quadTo(22, 240, 24, 226);
    umriss.closeSubpath();
    QLinearGradient farbe(0, 146, 0, 240);
    farbe.setColorAt(0, QColor(64, 104, 112));
    farbe.setColorAt(1, QColor(30, 58, 66));
    p.setPen(QPen(QColor(20, 36, 42), 3));
    p.setBrush(farbe);
    p.drawPath(umriss);

    // Three rows of round keys and the space bar.
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.setBrush(QColor(240, 232, 210));
    const int tasten[] = {7, 8, 9};
    for (int reihe = 0; reihe < 3; ++reihe) {
        const qreal y = 164 + reihe * 20;
        const int anzahl = tasten[reihe];
        const qreal abstand = 20;
        // Rows of 7, 8 and 9 keys centred on x 128: for 9 keys the first lies at 128 - 8 * 20 / 2
        // = 48 and the last at 208. The rows lie at y 164, 184 and 204.
        const qreal links = 128 - (anzahl - 1) * abstand / 2;
        for (int i = 0; i < anzahl; ++i) {
            p.drawEllipse(QPointF(links + i * abstand, y), 7, 7);
        }
    }
    // The space bar, from y 220 to 230, lies below the last row of keys, which ends at 204 + 7 =
    // 211.
    p.drawRoundedRect(QRectF(84, 220, 88, 10), 5, 5);
}
}  // namespace

QImage Programmsymbol(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // At groesse 16 one unit is 16 / 256 = 1/16 of a pixel, so the whole 256-unit drawing fits the
    // image at any size.
    p.scale(groesse / Raster, groesse / Raster);
    Blatt(p);
    Walze(p);
    Gehaeuse(p);
    // The painter is ended before the image is returned, so that it no longer paints on it.
    p.end();
    return bild;
}

QIcon Programmsymbol() {
    QIcon symbol;
    // Each size is painted at its own pixels instead of being scaled from one picture.
    for (const int groesse : Symbolgroessen) {
        symbol.addPixmap(QPixmap::fromImage(Programmsymbol(groesse)));
    }
    return symbol;
}
