// Printing into a PDF file, as a user without a printer prints: a two-page document gives two
// pages, each with its own text in its own ink, rasterised and looked at; the current page is
// the same afterwards. The file is written as every output is: a full disk, the open document's
// own file and a cancel in the progress dialog leave the old file as it was and nothing beside it.

#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "Fensterhilfen.h"
#include "ausgabe/Druckanzeige.h"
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

// `seiten` standard pages, each with a line of text.
Zustand Dokument(int seiten) {
    Zustand z;
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = seiten;
    z.BuchstabenFeld.neu(seiten * 65, 61);
    for (int p = 0; p < seiten; ++p) {
        for (int c = 0; c < 61; ++c) z.BuchstabenFeld(p * 65 + 3, c) = {u'x', 0};
    }
    return z;
}

// A printer that writes a PDF file at `ziel`, where an old file stands already.
struct Pdfdrucker {
    QTemporaryDir ordner;
    QString ziel = ordner.filePath(QStringLiteral("druck.pdf"));
    QPrinter drucker{QPrinter::HighResolution};
    Pdfdrucker() {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ziel);
        QFile alt(ziel);
        if (alt.open(QIODevice::WriteOnly)) alt.write("das alte PDF");
    }
    QByteArray Inhalt() const {
        QFile f(ziel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Im_Ordner() const {
        return QDir(ordner.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// Files of this process may grow to `bytes` for the life of the object, as on a nearly full
// disk; the kernel's signal at the limit is ignored, so that the write fails.
class Groessengrenze {
  public:
    explicit Groessengrenze(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        const rlimit grenze{bytes, vorher_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~Groessengrenze() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }

  private:
    rlimit vorher_{};
    void (*signal_)(int) = nullptr;
};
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

    void eineVollePlatteLaesstDasAltePdf() {
        Zustand z = Dokument(30);
        Pdfdrucker d;
        Druckergebnis ergebnis;
        {
            Groessengrenze grenze(20000);
            ergebnis = Seiten_drucken(z, d.drucker, Druckseiten(z, true, 1, 30));
        }
        QVERIFY(ergebnis.fehler);
        QVERIFY2(ergebnis.fehler->startsWith(
                     QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(d.ziel)),
                 qPrintable(*ergebnis.fehler));
        QCOMPARE(d.Inhalt(), QByteArray("das alte PDF"));
        QCOMPARE(d.Im_Ordner(), QStringList{"druck.pdf"});
    }

    // The open document as the PDF, by its name, another spelling of it, a link to it or a second
    // name of the same file, and the document opened through a link with the PDF at its own
    // name: refused, the document unchanged.
    void nichtInDasOffeneDokument() {
        Zustand z = Dokument(1);
        Pdfdrucker d;
        const QString verweis = d.ordner.filePath(QStringLiteral("verweis.pdf"));
        const QString fest = d.ordner.filePath(QStringLiteral("fest.pdf"));
        QVERIFY(QDir().mkpath(d.ordner.filePath(QStringLiteral("unter"))));
        QVERIFY(QFile::link(d.ziel, verweis));
        QCOMPARE(::link(QFile::encodeName(d.ziel).constData(), QFile::encodeName(fest).constData()),
                 0);
        const struct {
            QString dokument, ausgabe;
        } faelle[] = {
            {d.ziel, d.ziel},  {d.ziel, d.ordner.filePath(QStringLiteral("unter/../druck.pdf"))},
            {d.ziel, verweis}, {d.ziel, fest},
            {verweis, d.ziel}, {d.ordner.filePath(QStringLiteral("unter/../druck.pdf")), d.ziel},
        };
        for (const auto& fall : faelle) {
            z.Dateiname = fall.dokument;
            d.drucker.setOutputFileName(fall.ausgabe);
            const Druckergebnis ergebnis = Seiten_drucken(z, d.drucker, {1});
            QCOMPARE(
                ergebnis.fehler,
                QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Sie ist das Dokument, "
                               "aus dem gelesen wird, und ginge dabei verloren.")
                    .arg(fall.ausgabe));
            QCOMPARE(d.Inhalt(), QByteArray("das alte PDF"));
        }
        QVERIFY(QFileInfo(verweis).isSymLink());
        QCOMPARE(d.Im_Ordner(), (QStringList{"druck.pdf", "fest.pdf", "unter", "verweis.pdf"}));
    }

    // The progress dialog of a long job, in German; "Abbrechen" stops it after the page being
    // printed, and the old file stays.
    void derFortschrittKannAbbrechen() {
        Zustand z = Dokument(100);
        Pdfdrucker d;
        QWidget fenster;
        fenster.show();
        Druckanzeige anzeige(&fenster);
        anzeige.setMinimumDuration(0);
        QString titel, knopf, text;
        // Runs while the dialog lets events through, between two pages.
        QTimer abbrecher;
        QObject::connect(&abbrecher, &QTimer::timeout, [&] {
            if (!anzeige.isVisible() || !titel.isEmpty()) return;
            titel = anzeige.windowTitle();
            text = anzeige.labelText();
            auto* abbrechen = anzeige.findChild<QPushButton*>();
            knopf = abbrechen->text();
            abbrechen->click();
        });
        abbrecher.start(0);
        const Druckergebnis ergebnis =
            Seiten_drucken(z, d.drucker, Druckseiten(z, true, 1, 100), anzeige.Fortschritt());
        QVERIFY(ergebnis.abgebrochen);
        QVERIFY(!ergebnis.fehler);
        QCOMPARE(titel, QStringLiteral("Drucken"));
        QCOMPARE(knopf, QStringLiteral("Abbrechen"));
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("^Seite \\d+ von 100 ist gedruckt\\.$"))),
                 qPrintable(text));
        QVERIFY(anzeige.value() < 100);
        QCOMPARE(d.Inhalt(), QByteArray("das alte PDF"));
        QCOMPARE(d.Im_Ordner(), QStringList{"druck.pdf"});
    }
};

TASTROLIX_TEST_MAIN(DruckenTest)
#include "drucken_test.moc"
