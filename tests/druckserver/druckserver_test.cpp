// Printing through a real print server (druckserver_test.sh starts it): a page typed into the
// window, printed through "Drucken" and its dialog to a cups-pdf queue, arrives as a PDF whose
// words stand where they stand in the program's own PDF of that page, within a point. Several
// pages come as one job each; "Abbrechen" in the progress dialog stops the jobs; a stopped
// printer and a print server that is gone get a German message, the document stays as it was,
// and a job the server took waits for the printer.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <map>

#include "Fensterhilfen.h"
#include "ausgabe/Drucken.h"
#include "storage/logik/Dokumentdatei.h"

namespace {
const QString Schlange = qEnvironmentVariable("TASTROLIX_DRUCKSCHLANGE");
const QString Ausgabe = qEnvironmentVariable("TASTROLIX_DRUCKAUSGABE");
constexpr int Druckzeit_ms = 120000;  // for every job of a test to leave the queue

struct Wort {
    QString text;
    QRectF kasten;  // in points from the page's top-left corner
};
using Seitenwoerter = std::vector<Wort>;

// The words of each page of a PDF with their boxes (pdftotext -bbox).
std::vector<Seitenwoerter> Woerter(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression marke(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Seitenwoerter> seiten;
    for (const auto& m : marke.globalMatch(xml)) {
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            seiten.emplace_back();
            continue;
        }
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        seiten.back().push_back({m.captured(5), QRectF(a, b)});
    }
    return seiten;
}

// The page's characters without the spaces: each character stands in its cell, and pdftotext
// parts the words at odd places.
QString Zeichen(const Seitenwoerter& woerter) {
    QString text;
    for (const Wort& w : woerter) text += w.text;
    return text;
}

// A page of a PDF in grey at 4 pixels a point.
constexpr double Pixel_je_Punkt = 4;
QImage Seitenbild(const QString& pdf, int seite) {
    QTemporaryDir ordner;
    const QString bild = ordner.filePath(QStringLiteral("seite"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(72 * Pixel_je_Punkt), QStringLiteral("-gray"),
             QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
             QString::number(seite), QStringLiteral("-singlefile"), pdf, bild});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("pdftoppm failed on %s", qPrintable(pdf));
    return QImage(bild + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The box of the ink within `bereich` (in points), in points.
QRectF Tinte(const QImage& bild, const QRectF& bereich) {
    const QRect pixel = QRectF(bereich.topLeft() * Pixel_je_Punkt, bereich.size() * Pixel_je_Punkt)
                            .toAlignedRect() &
                        bild.rect();
    QRect tinte;
    for (int y = pixel.top(); y <= pixel.bottom(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = pixel.left(); x <= pixel.right(); ++x) {
            if (zeile[x] < 128) tinte |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QPointF(tinte.topLeft()) / Pixel_je_Punkt, QSizeF(tinte.size()) / Pixel_je_Punkt);
}

QString Kasten(const QRectF& k) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(k.left())
        .arg(k.top())
        .arg(k.right())
        .arg(k.bottom());
}

// Empty when the page `seite_gedruckt` of the PDF `gedruckt` holds the words of the page
// `seite_eigen` of `eigen`, each word's ink where it is there within a point. pdftotext gives the
// words and their places along the line; their height comes from the fonts, which the way through
// the print server replaces, so the ink around each word tells where it stands.
QString Abweichung(const QString& gedruckt, int seite_gedruckt, const QString& eigen,
                   int seite_eigen) {
    const Seitenwoerter g = Woerter(gedruckt).at(seite_gedruckt - 1);
    const Seitenwoerter e = Woerter(eigen).at(seite_eigen - 1);
    if (g.size() != e.size()) {
        return QStringLiteral("%1 words printed, %2 in the own PDF").arg(g.size()).arg(e.size());
    }
    const QImage bild_g = Seitenbild(gedruckt, seite_gedruckt);
    const QImage bild_e = Seitenbild(eigen, seite_eigen);
    if (bild_g.size() != bild_e.size()) return QStringLiteral("the paper differs");
    const auto nah = [](const QRectF& a, const QRectF& b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1 &&
               std::abs(a.top() - b.top()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        const QRectF bereich = e[i].kasten.adjusted(-1, -1, 1, 1);
        const QRectF tinte_g = Tinte(bild_g, bereich);
        const QRectF tinte_e = Tinte(bild_e, bereich);
        const bool gleich = g[i].text == e[i].text &&
                            std::abs(g[i].kasten.left() - e[i].kasten.left()) <= 1 &&
                            std::abs(g[i].kasten.right() - e[i].kasten.right()) <= 1;
        if (!gleich || tinte_e.isEmpty() || !nah(tinte_g, tinte_e)) {
            return QStringLiteral(
                       "\"%1\" printed at %2 with ink at %3, \"%4\" at %5 with ink "
                       "at %6 in the own PDF")
                .arg(g[i].text, Kasten(g[i].kasten), Kasten(tinte_g), e[i].text,
                     Kasten(e[i].kasten), Kasten(tinte_e));
        }
    }
    return {};
}

// The jobs of the queue that are not done yet.
QString Offene_Auftraege() {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), Schlange});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The PDFs cups-pdf wrote, by their job's number.
std::map<int, QString> Angekommen() {
    static const QRegularExpression auftrag(QStringLiteral("job_(\\d+)"));
    std::map<int, QString> pdfs;
    for (const QFileInfo& datei :
         QDir(Ausgabe).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        pdfs[auftrag.match(datei.fileName()).captured(1).toInt()] = datei.absoluteFilePath();
    }
    return pdfs;
}

void Befehl(const QString& name, const QStringList& argumente) {
    QProcess p;
    p.start(name, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) qFatal("%s failed", qPrintable(name));
}

// Answers the print dialog as a user does: the queue chosen in its list, `vorher` done (the
// printer stopped, the server ended), then "OK". A dialog without the list is cancelled, so that
// the test cannot hang in it.
struct Dialogantwort : QObject {
    std::function<void()> vorher;
    QString gewaehlt;
    explicit Dialogantwort(std::function<void()> davor = {}) : vorher(std::move(davor)) {
        startTimer(10);
    }
    void timerEvent(QTimerEvent* e) override {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        killTimer(e->timerId());
        auto* liste = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
        if (!liste || !knoepfe || liste->findText(Schlange) < 0) {
            dialog->reject();
            return;
        }
        liste->setCurrentIndex(liste->findText(Schlange));
        gewaehlt = liste->currentText();
        if (vorher) vorher();
        knoepfe->button(QDialogButtonBox::Ok)->click();
    }
};

// Types `text` as a keyboard with those keys does.
void Tippen(QWidget* fenster, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, fenster,
                            c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
}

// `seiten` standard pages, each with its own line.
void Seiten_einrichten(Zustand& z, int seiten) {
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = seiten;
    z.BuchstabenFeld.neu(seiten * 65, 61);
    for (int p = 0; p < seiten; ++p) {
        const QString text = QStringLiteral("Seite %1 mit Umlauten: äöü ÄÖÜ ß.").arg(p + 1);
        for (int c = 0; c < text.size(); ++c)
            z.BuchstabenFeld(p * 65 + 4, c) = {text[c].unicode(), 0};
    }
}

// A window with a document of `seiten` such pages, opened from its file in `ordner`.
std::unique_ptr<Fensterprobe> Dokument_offen(int seiten, const QTemporaryDir& ordner) {
    const QString datei = ordner.filePath(QStringLiteral("Seiten.qxt"));
    Zustand quelle;
    Seiten_einrichten(quelle, seiten);
    if (Speichern(quelle, datei)) qFatal("the document could not be saved");
    auto p = std::make_unique<Fensterprobe>([&](Zustand& z) {
        z.Auftrag = {};
        z.Auftrag.Laden = true;
        z.Dateiname = datei;
    });
    if (p->z.Seitenanzahl != seiten) qFatal("the document did not open");
    return p;
}

// The program's own PDF of the page `seite`, on the queue's paper.
QString Eigenes_pdf(const Zustand& z, int seite, const QString& ordner) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPrinterName(Schlange);
    const QString ziel = ordner + QStringLiteral("/eigen%1.pdf").arg(seite);
    const Druckergebnis e =
        Pdf_schreiben(z, ziel, {seite}, drucker.pageLayout(), drucker.resolution());
    if (e.fehler) qFatal("%s", qPrintable(*e.fehler));
    return ziel;
}
}  // namespace

class DruckserverTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY2(!Schlange.isEmpty(), "run through druckserver_test.sh");
        QTRY_VERIFY_WITH_TIMEOUT(Offene_Auftraege().isEmpty(), Druckzeit_ms);
        for (const auto& [nummer, pdf] : Angekommen()) QFile::remove(pdf);
    }

    void eineGetippteSeiteKommtAn() {
        Fensterprobe p;
        Tippen(p.fenster.get(), QStringLiteral("Der Wagen rückt weiter."));
        QTest::keyClick(p.fenster.get(), Qt::Key_Return);
        Tippen(p.fenster.get(), QStringLiteral("Grüße, 1234567890 (ÄÖÜ)"));
        Dialogantwort antwort;
        p.finde<QAction>("Drucken1")->trigger();
        QCOMPARE(antwort.gewaehlt, Schlange);
        QVERIFY(p.meldungen.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(Offene_Auftraege().isEmpty(), Druckzeit_ms);
        const auto pdfs = Angekommen();
        QCOMPARE(pdfs.size(), 1u);
        const QString gedruckt = pdfs.begin()->second;
        QCOMPARE(Woerter(gedruckt).size(), 1u);
        QVERIFY2(
            Zeichen(Woerter(gedruckt)[0]).startsWith(QStringLiteral("DerWagenrücktweiter.Grüße,")),
            qPrintable(Zeichen(Woerter(gedruckt)[0])));
        QTemporaryDir ordner;
        const QString abweichung = Abweichung(gedruckt, 1, Eigenes_pdf(p.z, 1, ordner.path()), 1);
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
    }

    // Each page its own job, in their order, each page's words where the own PDF has them.
    void mehrereSeiten() {
        QTemporaryDir ordner;
        const auto probe = Dokument_offen(3, ordner);
        Fensterprobe& p = *probe;
        Dialogantwort antwort;
        p.finde<QAction>("Drucken1")->trigger();
        QVERIFY(p.meldungen.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(Offene_Auftraege().isEmpty(), Druckzeit_ms);
        const auto pdfs = Angekommen();
        QCOMPARE(pdfs.size(), 3u);
        int seite = 1;
        for (const auto& [nummer, pdf] : pdfs) {
            QCOMPARE(Woerter(pdf).size(), 1u);
            QVERIFY(Zeichen(Woerter(pdf)[0]).startsWith(QStringLiteral("Seite%1mit").arg(seite)));
            const QString abweichung =
                Abweichung(pdf, 1, Eigenes_pdf(p.z, seite, ordner.path()), 1);
            QVERIFY2(abweichung.isEmpty(),
                     qPrintable(QStringLiteral("page %1: ").arg(seite) + abweichung));
            ++seite;
        }
    }

    // "Abbrechen" in the progress dialog: the pages printed so far arrive, no more.
    void abbrechen() {
        constexpr int Seiten = 60;
        QTemporaryDir ordner;
        const auto probe = Dokument_offen(Seiten, ordner);
        Fensterprobe& p = *probe;
        Dialogantwort antwort;
        QString stand;
        QTimer abbrecher;
        QObject::connect(&abbrecher, &QTimer::timeout, [&] {
            auto* anzeige = p.fenster->findChild<QProgressDialog*>(QStringLiteral("Druckanzeige"));
            if (!anzeige || !anzeige->isVisible() || !stand.isEmpty()) return;
            stand = anzeige->labelText();
            anzeige->findChild<QPushButton*>()->click();
        });
        abbrecher.start(0);
        p.finde<QAction>("Drucken1")->trigger();
        abbrecher.stop();
        QVERIFY(p.meldungen.isEmpty());
        static const QRegularExpression seite(
            QStringLiteral("^Seite (\\d+) von 60 ist gedruckt\\.$"));
        const auto treffer = seite.match(stand);
        QVERIFY2(treffer.hasMatch(), qPrintable(stand));
        const int gedruckt = treffer.captured(1).toInt();
        QVERIFY(gedruckt < Seiten);
        QTRY_VERIFY_WITH_TIMEOUT(Offene_Auftraege().isEmpty(), Druckzeit_ms);
        QCOMPARE(int(Angekommen().size()), gedruckt);
    }

    // A stopped printer: a German message, no job, the document as it was.
    void angehaltenerDrucker() {
        QTemporaryDir ordner;
        const auto probe = Dokument_offen(2, ordner);
        Fensterprobe& p = *probe;
        const TBuchstabenFeld vorher = p.z.BuchstabenFeld;
        Dialogantwort antwort([] { Befehl(QStringLiteral("cupsdisable"), {Schlange}); });
        p.finde<QAction>("Drucken1")->trigger();
        Befehl(QStringLiteral("cupsenable"), {Schlange});
        QCOMPARE(
            p.meldungen,
            QStringList{QStringLiteral("Der Drucker \"%1\" ist angehalten. Bitte geben Sie ihn "
                                       "frei und drucken Sie erneut. Es wurde nichts gedruckt.")
                            .arg(Schlange)});
        QVERIFY(Offene_Auftraege().isEmpty());
        QVERIFY(p.z.BuchstabenFeld == vorher);
        QCOMPARE(p.z.Seitenanzahl, 2);
    }

    // Stopped after the first page's job: the message counts it, and the print server keeps
    // that job until the printer goes on.
    void angehaltenNachDerErstenSeite() {
        Zustand z;
        Seiten_einrichten(z, 3);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPrinterName(Schlange);
        const Druckergebnis ergebnis = Seiten_drucken(z, drucker, {1, 2, 3}, [](int fertig, int) {
            if (fertig == 1) Befehl(QStringLiteral("cupsdisable"), {Schlange});
            return true;
        });
        QCOMPARE(ergebnis.fehler,
                 QStringLiteral("Der Drucker \"%1\" ist angehalten. Bitte geben Sie ihn frei und "
                                "drucken Sie erneut. An den Drucker gingen 1 von 3 Seiten, die "
                                "übrigen nicht.")
                     .arg(Schlange));
        QVERIFY(Angekommen().empty());
        Befehl(QStringLiteral("cupsenable"), {Schlange});
        QTRY_VERIFY_WITH_TIMEOUT(Offene_Auftraege().isEmpty(), Druckzeit_ms);
        QCOMPARE(Angekommen().size(), 1u);
        QVERIFY(Zeichen(Woerter(Angekommen().begin()->second)[0])
                    .startsWith(QStringLiteral("Seite1mit")));
    }

    // The print server ends while the dialog is open: a German message, the document as it was.
    // Last, as it leaves no server behind.
    void druckserverFort() {
        QTemporaryDir ordner;
        const auto probe = Dokument_offen(2, ordner);
        Fensterprobe& p = *probe;
        const TBuchstabenFeld vorher = p.z.BuchstabenFeld;
        Dialogantwort antwort([] {
            ::kill(qEnvironmentVariableIntValue("TASTROLIX_CUPSD_PID"), SIGTERM);
            if (!QTest::qWaitFor([] { return QPrinterInfo::printerInfo(Schlange).isNull(); },
                                 20000))
                qFatal("cupsd did not end");
        });
        p.finde<QAction>("Drucken1")->trigger();
        QCOMPARE(antwort.gewaehlt, Schlange);
        QCOMPARE(p.meldungen,
                 QStringList{QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar. Bitte prüfen "
                                            "Sie den Drucker und den Druckdienst. Es wurde nichts "
                                            "gedruckt.")
                                 .arg(Schlange)});
        QVERIFY(p.z.BuchstabenFeld == vorher);
        QVERIFY(Angekommen().empty());
    }
};

TASTROLIX_TEST_MAIN(DruckserverTest)
#include "druckserver_test.moc"
