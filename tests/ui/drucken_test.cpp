// Printing into a PDF file, as a user without a printer prints: a two-page document gives two
// pages, each with its own text in its own ink, rasterised and looked at; the current page is
// the same afterwards.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "Fensterhilfen.h"
#include "ausgabe/Drucken.h"
#include "ausgabe/logik/Druckgeometrie.h"

namespace {
// How many pixels of the picture are of the kind `ist`; `links_oben` gets the top-left corner of
// their bounding box.
template <typename Art>
int Pixel(const QImage& bild, Art ist, QPoint* links_oben = nullptr) {
    int n = 0;
    QPoint ecke(bild.width(), bild.height());
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!ist(bild.pixelColor(x, y))) continue;
            ++n;
            ecke = QPoint(std::min(ecke.x(), x), std::min(ecke.y(), y));
        }
    }
    if (links_oben) *links_oben = ecke;
    return n;
}
// The ink of black text, and clearly red.
bool Dunkel(const QColor& c) {
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}
bool Rot(const QColor& c) {
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}
}  // namespace

class DruckenTest : public QObject {
    Q_OBJECT

  private slots:
    void zweiSeitenInEinePdfDatei() {
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        BuchstabenFeld_neu(z);
        z.Seitenanzahl = 2;
        z.BuchstabenFeld.neu(2 * 65, 61);
        const QString schwarz = QStringLiteral("Seite eins in Schwarz");
        const QString rot_text = QStringLiteral("ROT ROT ROT ROT ROT");
        for (int i = 0; i < schwarz.size(); ++i) z.BuchstabenFeld(0, i) = {schwarz[i].unicode(), 0};
        for (int i = 0; i < rot_text.size(); ++i) {
            z.BuchstabenFeld(65 + 3, i) = {rot_text[i].unicode(),
                                           std::uint8_t(rot | Attribut::Fett)};
        }
        z.akt_Seite = 2;

        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        QVERIFY(!Seiten_drucken(z, drucker, {1, 2}).fehler);
        QCOMPARE(z.akt_Seite, 2);
        QCOMPARE(drucker.docName(), QStringLiteral("Seite"));  // the first word of page 1

        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf,
                      ordner.filePath(QStringLiteral("seite"))});
        QVERIFY2(raster.waitForFinished(30000), "pdftoppm (poppler-utils) is needed");
        QCOMPARE(raster.exitCode(), 0);
        const QStringList seiten =
            QDir(ordner.path()).entryList({QStringLiteral("seite*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(seiten.size(), 2);
        const QImage eins(ordner.filePath(seiten[0]));
        const QImage zwei(ordner.filePath(seiten[1]));
        QVERIFY(Pixel(eins, Dunkel) > 50);
        QCOMPARE(Pixel(eins, Rot), 0);
        QPoint tinte;
        QVERIFY(Pixel(zwei, Rot, &tinte) > 50);
        // The first character stands at its grid position measured from the paper's edge: the
        // printable area's corner plus column 0 and line 3 of the print geometry (100 dpi).
        const QRectF druckbar = drucker.pageRect(QPrinter::Millimeter);
        const QRectF papier = drucker.paperRect(QPrinter::Millimeter);
        const Druckgeometrie g = Druckgeometrie_berechnen(
            z, drucker.widthMM(), drucker.heightMM(),
            static_cast<int>(drucker.pageRect(QPrinter::DevicePixel).left() -
                             drucker.paperRect(QPrinter::DevicePixel).left()),
            static_cast<int>(drucker.pageRect(QPrinter::DevicePixel).top() -
                             drucker.paperRect(QPrinter::DevicePixel).top()));
        const double x_mm = druckbar.left() - papier.left() + g.Spalten_X[0] / 10.0;
        const double y_mm = druckbar.top() - papier.top() - g.Zeilen_Y[3] / 10.0;
        QVERIFY2(std::abs(tinte.x() - x_mm / 25.4 * 100) < 6,
                 qPrintable(QString::number(tinte.x())));
        // The ink starts a little below the cell's top, inside its line.
        const double zeile_px = g.Zeilenhoehe / 254.0 * 100;
        QVERIFY2(tinte.y() >= y_mm / 25.4 * 100 - 2 && tinte.y() < y_mm / 25.4 * 100 + zeile_px,
                 qPrintable(QString::number(tinte.y())));
        QCOMPARE(Pixel(zwei, Dunkel), 0);
    }
};

TASTROLIX_TEST_MAIN(DruckenTest)
#include "drucken_test.moc"
