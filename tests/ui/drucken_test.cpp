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

namespace {
// How many pixels of the picture are dark (ink of black text) and how many clearly red.
int Dunkle_Pixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) ++n;
        }
    }
    return n;
}
int Rote_Pixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++n;
        }
    }
    return n;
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
        QString fehler;
        QVERIFY(Seiten_drucken(z, drucker, {1, 2}, fehler));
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
        QVERIFY(Dunkle_Pixel(eins) > 50);
        QCOMPARE(Rote_Pixel(eins), 0);
        QVERIFY(Rote_Pixel(zwei) > 50);
        QCOMPARE(Dunkle_Pixel(zwei), 0);
    }
};

TASTROLIX_TEST_MAIN(DruckenTest)
#include "drucken_test.moc"
