#include "Spaetes_Bild.h"

#include <QIconEngine>
#include <QPainter>

namespace {
// Hands every request to the icon it makes on the first one. Copies of the icon share the
// engine, so it is made once however many buttons show it.
class Spaete_Bildmaschine : public QIconEngine {
  public:
    explicit Spaete_Bildmaschine(std::function<QIcon()> machen) : machen_(std::move(machen)) {}

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode art,
               QIcon::State zustand) override {
        Icon().paint(maler, rechteck, Qt::AlignCenter, art, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode art, QIcon::State zustand) override {
        return Icon().actualSize(groesse, art, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode art, QIcon::State zustand) override {
        return Icon().pixmap(groesse, 1.0, art, zustand);
    }
    // `groesse` is in device pixels, the icon is asked in logical ones.
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode art, QIcon::State zustand,
                         qreal verhaeltnis) override {
        return Icon().pixmap(groesse / verhaeltnis, verhaeltnis, art, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode art, QIcon::State zustand) override {
        return Icon().availableSizes(art, zustand);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("Spaetes_Bild"); }
    QIconEngine* clone() const override { return new Spaete_Bildmaschine(*this); }

  private:
    const QIcon& Icon() {
        if (machen_) {
            icon_ = machen_();
            machen_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> machen_;
    QIcon icon_;
};
}  // namespace

QIcon Spaetes_Bild(std::function<QIcon()> machen) {
    return QIcon(new Spaete_Bildmaschine(std::move(machen)));
}
