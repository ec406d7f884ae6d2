#include "Baumbilder.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace {
// Draws one of the pictures into any square, on a grid of 16 units, so that its lines fall on
// whole pixels at 16, 32 and 48 pixels.
class Baumbildmaschine : public QIconEngine {
  public:
    enum class Art { Ordner, Dokument };
    explicit Baumbildmaschine(Art art) : art_(art) {}

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State) override {
        const int seite = std::min(rechteck.width(), rechteck.height());
        if (seite <= 0) return;
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        maler->translate(rechteck.x() + (rechteck.width() - seite) / 2,
                         rechteck.y() + (rechteck.height() - seite) / 2);
        maler->scale(seite / 16.0, seite / 16.0);
        if (modus == QIcon::Disabled) maler->setOpacity(0.45);
        if (art_ == Art::Ordner) {
            Ordner(*maler);
        } else {
            Dokument(*maler);
        }
        maler->restore();
    }
    // On a transparent ground: a pixmap as Qt makes it by itself may have none.
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            paint(&maler, bild.rect(), modus, zustand);
        }
        return QPixmap::fromImage(std::move(bild));
    }
    QIconEngine* clone() const override { return new Baumbildmaschine(art_); }
    QString key() const override { return QStringLiteral("Baumbild"); }

  private:
    static void Ordner(QPainter& p) {
        p.setPen(QPen(QColor(156, 116, 32), 1.0));
        // The back with its tab, then the front a little lower.
        const QPointF ruecken[] = {{1.5, 13.5}, {1.5, 2.5},  {6.0, 2.5},
                                   {7.5, 4.5},  {14.5, 4.5}, {14.5, 13.5}};
        p.setBrush(QColor(217, 164, 65));
        p.drawPolygon(ruecken, std::size(ruecken));
        p.setBrush(QColor(242, 199, 92));
        p.drawRect(QRectF(1.5, 6.5, 13.0, 7.0));
    }

    static void Dokument(QPainter& p) {
        // A page with its top right corner folded down, and four lines of writing.
        const QPointF blatt[] = {{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}};
        p.setPen(QPen(QColor(122, 122, 122), 1.0));
        p.setBrush(Qt::white);
        p.drawPolygon(blatt, std::size(blatt));
        const QPointF ecke[] = {{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}};
        p.drawPolyline(ecke, std::size(ecke));
        p.setPen(QPen(QColor(168, 168, 168), 1.0));
        for (double y : {6.5, 8.5, 10.5, 12.5}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    }

    Art art_;
};
}  // namespace

const Baumbilder& Baumbilder_zeichnen() {
    static const Baumbilder bilder{QIcon(new Baumbildmaschine(Baumbildmaschine::Art::Ordner)),
                                   QIcon(new Baumbildmaschine(Baumbildmaschine::Art::Dokument))};
    return bilder;
}
