// The tool buttons' pictures are SVG files drawn at the ratio they are shown at: sharp at a
// device-pixel ratio of 3 as at 1, never a small picture blown up.

#include <QDirIterator>
#include <QSvgRenderer>
#include <QToolButton>

#include "Fensterhilfen.h"
#include "bedienteile/Baumbilder.h"
#include "bedienteile/Spaetes_Bild.h"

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

    // A button's picture is made when it is first drawn, once for all copies of it.
    void bildEntstehtErstBeimZeichnen() {
        int gemacht = 0;
        const QIcon bild = Spaetes_Bild([&gemacht] {
            ++gemacht;
            return QIcon(QStringLiteral(":/knoepfe/soundan.svg"));
        });
        const QIcon kopie = bild;
        QToolButton knopf;
        knopf.setIcon(kopie);
        QVERIFY(!knopf.icon().isNull());
        (void)knopf.sizeHint();
        QCOMPARE(gemacht, 0);
        QCOMPARE(bild.pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48));
        QCOMPARE(kopie.pixmap(QSize(16, 16), 1.5).size(), QSize(24, 24));
        QCOMPARE(gemacht, 1);
    }

    // The folder and document pictures of the trees, drawn at every ratio and size they are
    // shown at.
    void baumbilderSindBeiJedemVerhaeltnisGezeichnet() {
        const Baumbilder& bilder = Baumbilder_zeichnen();
        for (qreal verhaeltnis : {1.0, 1.5, 2.0, 3.0}) {
            for (int seite : {16, 24}) {
                const QImage ordner =
                    bilder.Ordner.pixmap(QSize(seite, seite), verhaeltnis).toImage();
                const QImage dokument =
                    bilder.Dokument.pixmap(QSize(seite, seite), verhaeltnis).toImage();
                const QString fall = QStringLiteral("%1 px at %2").arg(seite).arg(verhaeltnis);
                QVERIFY2(ordner.size() == QSize(seite, seite) * verhaeltnis, qPrintable(fall));
                QCOMPARE(ordner.devicePixelRatio(), verhaeltnis);
                // On a transparent ground, more than half the square covered, by a different
                // picture each.
                QVERIFY2(qAlpha(ordner.pixel(0, 0)) == 0 && qAlpha(dokument.pixel(0, 0)) == 0,
                         qPrintable(fall));
                const int flaeche = ordner.width() * ordner.height();
                QVERIFY2(Gedeckt(ordner) * 2 > flaeche, qPrintable(fall));
                QVERIFY2(Gedeckt(dokument) * 2 > flaeche, qPrintable(fall));
                QVERIFY2(ordner != dokument, qPrintable(fall));
            }
        }
    }
};

TASTROLIX_TEST_MAIN(KnopfbilderTest)
#include "knopfbilder_test.moc"
