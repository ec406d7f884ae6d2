// The tool buttons' pictures are SVG files drawn at the ratio they are shown at: sharp at a
// device-pixel ratio of 3 as at 1, never a small picture blown up.

#include <QDirIterator>
#include <QSvgRenderer>
#include <QToolButton>

#include "Fensterhilfen.h"

namespace {
// How many pixels of the picture are not transparent.
int Gedeckt(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 0;
    }
    return n;
}
}  // namespace

class KnopfbilderTest : public QObject {
    Q_OBJECT

  private slots:
    void jedesBildIstEinGueltigesSvg() {
        int anzahl = 0;
        for (QDirIterator it(QStringLiteral(":/knoepfe")); it.hasNext();) {
            const QString datei = it.next();
            QSvgRenderer svg(datei);
            QVERIFY2(svg.isValid(), qPrintable(datei));
            QCOMPARE(svg.defaultSize(), QSize(24, 24));
            ++anzahl;
        }
        QCOMPARE(anzahl, 29);
    }

    void bilderSindBeiJedemVerhaeltnisScharf() {
        Fensterprobe p;
        int mit_Bild = 0;
        for (auto* knopf : p.finde<QWidget>("Bedienbereich")->findChildren<QToolButton*>()) {
            if (knopf->icon().isNull()) continue;
            ++mit_Bild;
            const QSize groesse = knopf->iconSize();
            for (qreal verhaeltnis : {1.0, 1.5, 2.0, 3.0}) {
                const QPixmap bild = knopf->icon().pixmap(groesse, verhaeltnis);
                QVERIFY2(
                    bild.size() == groesse * verhaeltnis,
                    qPrintable(knopf->objectName() + QStringLiteral(" at %1").arg(verhaeltnis)));
                QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
                // Drawn, not empty: more than a tenth of the square is covered.
                QVERIFY2(Gedeckt(bild.toImage()) * 10 > bild.width() * bild.height() / 10,
                         qPrintable(knopf->objectName()));
            }
        }
        // The six ribbons, four marking and six editing commands, four line commands, four page
        // buttons, save, restore and the two sound buttons; M, TXT and the styles show captions.
        QCOMPARE(mit_Bild, 29);
    }
};

TASTROLIX_TEST_MAIN(KnopfbilderTest)
#include "knopfbilder_test.moc"
