// The sheet as it reaches the screen at a device-pixel ratio of 2. The shown window is grabbed
// and compared, device pixel for device pixel, with the sheet's picture: comparing the picture
// with itself could not see a wrong copy from the picture to the window. The lines drawn on the
// paper (the sheet's frame, the writing area's outline) are two device pixels wide there, as one
// logical pixel is.

#include <QRegion>
#include <QToolButton>

#include "Fensterhilfen.h"
#include "Statusfelder.h"
#include "window/Schreibflaeche.h"

namespace {
// The window as it is shown, in device pixels: rendered through the paint events of all its
// widgets, as the screen gets it. (The offscreen platform's screen grab gives only one pixel per
// logical pixel.)
QImage Gezeigt(Fensterprobe& p) {
    return p.fenster->grab().toImage();
}

// The part of the window where the sheet shows, in logical pixels of the window: what is visible
// of it, less the guide bar and the carriage laid over it.
QRegion Blattflaeche(const Fensterprobe& p) {
    auto* blatt = p.finde<Schreibflaeche>("Schreibflaeche");
    QWidget* fenster = p.fenster.get();
    const QRect sichtbar = blatt->visibleRegion().boundingRect();
    QRegion flaeche(QRect(blatt->mapTo(fenster, sichtbar.topLeft()), sichtbar.size()));
    for (const char* name : {"waagen", "schlitten"}) {
        auto* teil = p.finde<QWidget>(name);
        flaeche -= QRect(teil->mapTo(fenster, QPoint(0, 0)), teil->size());
    }
    return flaeche;
}

QRgb Punktfarbe(const QImage& bild, int x, int y) {
    return bild.pixel(x, y) & 0xFFFFFF;
}
}  // namespace

class BlattBildschirmTest : public QObject {
    Q_OBJECT

  private slots:
    void gezeigtGleichtDemBild() {
        Fensterprobe p;
        QCOMPARE(p.fenster->devicePixelRatioF(), 2.0);
        QTest::keyClicks(p.fenster.get(), QStringLiteral("Hallo Welt, "));
        p.finde<QToolButton>("rot")->click();
        QTest::keyClicks(p.fenster.get(), QStringLiteral("rot und ÄÖÜ gjpq"));
        p.z.akt_Spalte = 1;
        p.fenster->Befehle().aMarkieren_Wort->trigger();
        p.fenster->StarttimerTimer();

        auto* blatt = p.finde<Schreibflaeche>("Schreibflaeche");
        const QImage& bild = blatt->Bild();
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        const QPoint versatz = blatt->mapTo(p.fenster.get(), QPoint(0, 0));
        const QRegion flaeche = Blattflaeche(p);
        QVERIFY(flaeche.boundingRect().height() > 100);
        // The screen gets the window in pieces (a keystroke repaints a few cells): the window is
        // grabbed in tiles of odd sizes at odd places, and each compared with the picture.
        const QRect rahmen = flaeche.boundingRect();
        int verglichen = 0;
        for (int oben = rahmen.top(); oben <= rahmen.bottom(); oben += 83) {
            for (int links = rahmen.left(); links <= rahmen.right(); links += 97) {
                const QRect kachel(links, oben, 97, 83);
                const QImage gezeigt = p.fenster->grab(kachel).toImage();
                QCOMPARE(gezeigt.size(), kachel.size() * 2);
                for (int y = 0; y < gezeigt.height(); ++y) {
                    for (int x = 0; x < gezeigt.width(); ++x) {
                        const QPoint fensterpunkt(links + x / 2, oben + y / 2);
                        if (!flaeche.contains(fensterpunkt)) continue;
                        const QRgb soll = Punktfarbe(bild, 2 * (links - versatz.x()) + x,
                                                     2 * (oben - versatz.y()) + y);
                        if (Punktfarbe(gezeigt, x, y) != soll) {
                            QFAIL(qPrintable(
                                QStringLiteral("device pixel %1, %2 of the window shows %3, the "
                                               "picture %4")
                                    .arg(2 * links + x)
                                    .arg(2 * oben + y)
                                    .arg(Punktfarbe(gezeigt, x, y), 6, 16)
                                    .arg(soll, 6, 16)));
                        }
                        ++verglichen;
                    }
                }
            }
        }
        QVERIFY(verglichen > 100000);
    }

    // The status line's fields at ratio 2 as labels paint them.
    void statusfelderSehenAusWieLabel() { Statusfelder_wie_Label_pruefen(); }

    // The frame around the sheet and, without filled margins, the writing area's outline are two
    // device pixels wide on the screen.
    void linienSindZweiGeraetepunkteBreit() {
        Fensterprobe p;
        auto* blatt = p.finde<Schreibflaeche>("Schreibflaeche");
        const QPoint ecke = blatt->mapTo(p.fenster.get(), QPoint(0, 0));
        // A row inside the writing area where the sheet shows.
        const QRegion flaeche = Blattflaeche(p);
        int zeile = ecke.y() + p.z.Geometrie.Zeilen_Y[0] + 1;
        while (!flaeche.contains(QPoint(ecke.x() + 200, zeile)) &&
               zeile < ecke.y() + p.z.Geometrie.Zeilen_Y[p.z.Zeilen_max]) {
            ++zeile;
        }
        QVERIFY(flaeche.contains(QPoint(ecke.x() + 200, zeile)));
        const int y = 2 * zeile;
        const int links = 2 * ecke.x();
        const int rechts = links + 2 * blatt->width() - 1;
        const QImage gezeigt = Gezeigt(p);
        for (const int x : {links, links + 1, rechts - 1, rechts}) {
            QCOMPARE(Punktfarbe(gezeigt, x, y), 0x808080u);
        }
        QCOMPARE(Punktfarbe(gezeigt, links + 2, y), 0xFBFBFBu);
        QCOMPARE(Punktfarbe(gezeigt, rechts - 2, y), 0xFBFBFBu);

        // Without filled margins the outline's left line stands on column 0's left edge.
        p.z.Rand_fuellen = false;
        p.fenster->zeichnen();
        const QImage umriss = Gezeigt(p);
        const int innen = links + 2 * p.z.Geometrie.Spalten_X[0];
        QCOMPARE(Punktfarbe(umriss, innen - 1, y), 0xFFFFFFu);
        QCOMPARE(Punktfarbe(umriss, innen, y), 0xFBFBFBu);
        QCOMPARE(Punktfarbe(umriss, innen + 1, y), 0xFBFBFBu);
        QCOMPARE(Punktfarbe(umriss, innen + 2, y), 0xFFFFFFu);
    }
};

int main(int argc, char* argv[]) {
    // Every window of this program on a screen of twice the pixels.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    Anwendung_einrichten(app);
    BlattBildschirmTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "blatt_bildschirm_test.moc"
