// The pages as PNG pictures from the command line (--png ORDNER DOKUMENT): drawn as the PDF is,
// one file a page named by the document, and written as every other output: a folder that is
// none, a link or a hard link to the document among the names, a full disk or a signal leave the
// folder as it was; only a killed run leaves its hidden folder, which the next run removes.

#include <sys/resource.h>
#include <unistd.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <csignal>

#include "Fensterhilfen.h"
#include "Programmlauf.h"
#include "ausgabe/Bildausgabe.h"
#include "ausgabe/logik/Bilddateien.h"
#include "model/Strukturen.h"
#include "storage/logik/Einstellungen.h"

using namespace programmlauf;

namespace {
// Pages with words in black, red and marked, as a letter has them; the second also in blue.
void Brief_schreiben(Zustand& z, int seiten) {
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = seiten;
    z.BuchstabenFeld.neu(seiten * (z.Zeilen_max + 1), z.Spalten_max + 1);
    const auto schreiben = [&](int zeile, int spalte, const QString& text, std::uint8_t attribut) {
        for (int i = 0; i < text.size(); ++i)
            z.BuchstabenFeld(zeile, spalte + i) = {text[i].unicode(), attribut};
    };
    for (int seite = 0; seite < seiten; ++seite) {
        const int oben = seite * (z.Zeilen_max + 1);
        schreiben(oben, 0, QStringLiteral("Sehr geehrte Damen und Herren,"), 0);
        schreiben(oben + 4, 10, QStringLiteral("ROT UND WICHTIG"), rot | Attribut::Fett);
        schreiben(oben + 20, 30, QStringLiteral("markiert"), Attribut::Markiert);
    }
    if (seiten >= 2) schreiben(z.Zeilen_max + 1 + 40, 5, QStringLiteral("Seite zwei"), blau);
}

QString Brief_speichern(const QString& pfad, int seiten = 2) {
    Zustand z;
    Brief_schreiben(z, seiten);
    if (Speichern(z, pfad)) return {};
    return pfad;
}

// Where a page's ink lies: its bounding box, the number of dark pixels, their centre, and the
// centre of its red pixels.
struct Tintenbild {
    QRect rahmen;
    int dunkel = 0;
    QPointF mitte, rotmitte;
};

Tintenbild Tinte(const QImage& bild) {
    Tintenbild t;
    double x = 0, y = 0, rx = 0, ry = 0;
    int rote = 0;
    for (int j = 0; j < bild.height(); ++j) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(j));
        for (int i = 0; i < bild.width(); ++i) {
            const int r = qRed(zeile[i]), g = qGreen(zeile[i]), b = qBlue(zeile[i]);
            if (std::min({r, g, b}) < 128) {
                t.rahmen |= QRect(i, j, 1, 1);
                ++t.dunkel;
                x += i;
                y += j;
            }
            if (r > 160 && g < 96 && b < 96) {
                ++rote;
                rx += i;
                ry += j;
            }
        }
    }
    if (t.dunkel) t.mitte = {x / t.dunkel, y / t.dunkel};
    if (rote) t.rotmitte = {rx / rote, ry / rote};
    return t;
}

QString Text(const QRect& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

QImage Laden(const QString& pfad) {
    return QImage(pfad).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

class BildausgabeTest : public QObject {
    Q_OBJECT

  private slots:
    // Every page a picture of the PDF's paper at 300 dots per inch, its ink where the PDF has it
    // (the PDF rendered by poppler at the same resolution), and nothing else in the folder.
    void jedeSeiteWieImPdf() {
        QTemporaryDir ordner;
        const QString dokument = Brief_speichern(ordner.filePath(QStringLiteral("Brief.qxt")));
        QVERIFY(!dokument.isEmpty());
        const QString bilder = ordner.filePath(QStringLiteral("Bilder"));
        const Lauf lauf = Programm().Ausfuehren({"--png", bilder, dokument});
        QVERIFY2(lauf.status == 0, qPrintable(lauf.fehler));
        QVERIFY(Nur(bilder, {"Brief_Seite_1.png", "Brief_Seite_2.png"}));
        const QString pdf = ordner.filePath(QStringLiteral("Brief.pdf"));
        QCOMPARE(Programm().Ausfuehren({"--pdf", pdf, dokument}).status, 0);
        QProcess poppler;
        poppler.start(QStringLiteral("pdftoppm"),
                      {"-r", "300", "-png", pdf, ordner.filePath(QStringLiteral("poppler"))});
        QVERIFY(poppler.waitForFinished(60000) && poppler.exitCode() == 0);

        for (int seite = 1; seite <= 2; ++seite) {
            const QImage bild =
                Laden(QStringLiteral("%1/Brief_Seite_%2.png").arg(bilder).arg(seite));
            const QImage vorbild =
                Laden(ordner.filePath(QStringLiteral("poppler-%1.png").arg(seite)));
            QVERIFY(!bild.isNull() && !vorbild.isNull());
            // 210 × 297 mm are 2480.3 × 3507.9 pixels, which poppler rounds up.
            QCOMPARE(bild.size(), QSize(2480, 3508));
            QVERIFY(std::abs(bild.width() - vorbild.width()) <= 1 &&
                    std::abs(bild.height() - vorbild.height()) <= 1);
            QCOMPARE(qRound(bild.dotsPerMeterX() * 0.0254), 300);
            const Tintenbild a = Tinte(bild), b = Tinte(vorbild);
            QVERIFY(!a.rahmen.isEmpty());
            // Rasterisers differ in their edges' grey, not in where the glyphs stand.
            for (const int abstand :
                 {a.rahmen.left() - b.rahmen.left(), a.rahmen.top() - b.rahmen.top(),
                  a.rahmen.right() - b.rahmen.right(), a.rahmen.bottom() - b.rahmen.bottom()}) {
                QVERIFY2(std::abs(abstand) <= 2,
                         qPrintable(QStringLiteral("Seite %1: %2 statt %3")
                                        .arg(seite)
                                        .arg(Text(a.rahmen), Text(b.rahmen))));
            }
            QVERIFY(std::abs(a.dunkel - b.dunkel) <= b.dunkel / 5);
            QVERIFY(QLineF(a.mitte, b.mitte).length() <= 1.5);
            QVERIFY(QLineF(a.rotmitte, b.rotmitte).length() <= 1.5);
        }
    }

    // What is in the way ends with a German message and status 2, and the folder keeps what it
    // held: not one picture is written when one of them cannot be.
    void hindernisseLassenDenOrdnerWieErWar() {
        QTemporaryDir ordner;
        const QString dokument = Brief_speichern(ordner.filePath(QStringLiteral("Brief.qxt")));
        const QByteArray vorher = Lesen(dokument);
        const QString bilder = ordner.filePath(QStringLiteral("Bilder"));
        QVERIFY(QDir().mkpath(bilder));
        const QString zweite = bilder + QStringLiteral("/Brief_Seite_2.png");
        QFile alt(bilder + QStringLiteral("/Brief_Seite_1.png"));
        QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        alt.close();
        const QString anderes = ordner.filePath(QStringLiteral("anderes.png"));
        QVERIFY(QFile::copy(alt.fileName(), anderes));
        struct Fall {
            const char* was;
            std::function<void()> vorbereiten;
            QString ordner, meldung;
        };
        const Fall faelle[] = {
            {"eine Seite ist ein Verweis", [&] { QFile::link(anderes, zweite); }, bilder,
             QStringLiteral("Datei \"%1\" kann nicht erstellt werden.").arg(zweite)},
            {"eine Seite ist das Dokument selbst",
             [&] {
                 ::link(QFile::encodeName(dokument).constData(),
                        QFile::encodeName(zweite).constData());
             },
             bilder, QStringLiteral("Sie ist das Dokument, aus dem gelesen wird")},
            {"der Ordner ist eine Datei", [] {}, anderes,
             QString::fromUtf8("An seiner Stelle steht etwas anderes als ein Ordner.")},
            {"der Ordner liegt in keinem", [] {}, ordner.filePath(QStringLiteral("fehlt/Bilder")),
             QString::fromUtf8("kann nicht erstellt werden.")},
        };
        for (const Fall& fall : faelle) {
            QFile::remove(zweite);
            fall.vorbereiten();
            const QStringList davor = Programm::Inhalt(bilder);
            const Lauf lauf = Programm().Ausfuehren({"--png", fall.ordner, dokument});
            QVERIFY2(lauf.status == 2, fall.was);
            QVERIFY2(lauf.fehler.startsWith(QStringLiteral("PC-Tastrolix: ")) &&
                         lauf.fehler.contains(fall.meldung),
                     qPrintable(QStringLiteral("%1: %2").arg(fall.was, lauf.fehler)));
            QCOMPARE(Programm::Inhalt(bilder), davor);
            QCOMPARE(Lesen(alt.fileName()), QByteArray("alt"));
            QCOMPARE(Lesen(dokument), vorher);
        }
        QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("fehlt"))));
    }

    // The pictures and the PDF are drawn as the user's stored settings say: with the typed look
    // stored, both differ from those of a user without settings. Reading them makes nothing in
    // the user's folders.
    void dieGespeichertenEinstellungenGelten() {
        QTemporaryDir ordner, mit_heim, ohne_heim;
        const QString dokument = Brief_speichern(ordner.filePath(QStringLiteral("Brief.qxt")), 1);
        const QString vorlagen =
            mit_heim.filePath(QStringLiteral("Documents/PC-Tastrolix/Vorlagen"));
        QVERIFY(QDir().mkpath(vorlagen));
        Zustand z;
        z.Schriftbild_Papier = true;
        QVERIFY(!Einstellungen_speichern(z, vorlagen + QStringLiteral("/Einstellungen.ini")));
        const auto lauf = [&](const QTemporaryDir& heim, const QString& befehl,
                              const QString& ziel) {
            Programm p([&](QProcessEnvironment& u) {
                u.insert(QStringLiteral("HOME"), heim.path());
                u.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         heim.filePath(QStringLiteral(".config")));
            });
            return p.Ausfuehren({befehl, ziel, dokument}).status;
        };
        const QString bild = QStringLiteral("/Brief_Seite_1.png");
        for (const QTemporaryDir* heim : {&mit_heim, &ohne_heim}) {
            const QString name = heim == &mit_heim ? QStringLiteral("mit") : QStringLiteral("ohne");
            QCOMPARE(lauf(*heim, QStringLiteral("--png"), ordner.filePath(name)), 0);
            QCOMPARE(lauf(*heim, QStringLiteral("--pdf"), ordner.filePath(name + ".pdf")), 0);
            QProcess poppler;
            poppler.start(QStringLiteral("pdftoppm"),
                          {"-r", "100", "-png", "-singlefile", ordner.filePath(name + ".pdf"),
                           ordner.filePath(name + "_pdf")});
            QVERIFY(poppler.waitForFinished(60000) && poppler.exitCode() == 0);
        }
        QVERIFY(Laden(ordner.filePath(QStringLiteral("mit")) + bild) !=
                Laden(ordner.filePath(QStringLiteral("ohne")) + bild));
        QVERIFY(Laden(ordner.filePath(QStringLiteral("mit_pdf.png"))) !=
                Laden(ordner.filePath(QStringLiteral("ohne_pdf.png"))));
        QVERIFY(Nur(ohne_heim.path(), {}));
        QVERIFY(Nur(vorlagen, {"Einstellungen.ini"}));
    }

    // A disk that takes no more than 20 000 bytes a file: the reason is named and the pictures
    // that were whole before stay as they were.
    void eineVollePlatteLaesstDieAltenBilder() {
        QTemporaryDir ordner;
        const QString dokument = Brief_speichern(ordner.filePath(QStringLiteral("Brief.qxt")));
        const QString bilder = ordner.filePath(QStringLiteral("Bilder"));
        QCOMPARE(Programm().Ausfuehren({"--png", bilder, dokument}).status, 0);
        const QByteArray erste = Lesen(bilder + QStringLiteral("/Brief_Seite_1.png"));
        Dokument_speichern(dokument, 2);
        Programm voll({}, [] {
            const rlimit grenze{20000, 20000};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
            std::signal(SIGXFSZ, SIG_IGN);
        });
        const Lauf lauf = voll.Ausfuehren({"--png", bilder, dokument});
        QCOMPARE(lauf.status, 2);
        QVERIFY2(lauf.fehler.endsWith(
                     QString::fromUtf8("PC-Tastrolix: Datei \"%1/Brief_Seite_1.png\" kann nicht "
                                       "erstellt werden. Die Datei würde größer, als das System "
                                       "es erlaubt.\n")
                         .arg(bilder)),
                 qPrintable(lauf.fehler));
        QCOMPARE(Lesen(bilder + QStringLiteral("/Brief_Seite_1.png")), erste);
        QVERIFY(Nur(bilder, {"Brief_Seite_1.png", "Brief_Seite_2.png"}));
    }

    // Asked to stop while the first page is written, the pictures stop there and then, not after
    // the page: the encoder's writes ask too.
    void einHaltMittenInDerSeite() {
        QTemporaryDir ordner;
        Zustand z;
        Brief_schreiben(z, 3);
        int gefragt = 0, seiten = 0;
        const Druckergebnis ergebnis = Png_schreiben(
            z, ordner.path(), Bildnamen("Brief", 3),
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}), 1200,
            [&](int, int) { return ++seiten > 0; }, [&] { return ++gefragt < 3; });
        QVERIFY(ergebnis.abgebrochen && !ergebnis.fehler);
        QCOMPARE(seiten, 0);
        QVERIFY(Nur(ordner.path(), {}));
    }

    // SIGTERM, SIGINT or SIGHUP after ten of thirty pages: no picture is written and nothing is
    // left behind; kill -9 leaves only its hidden folder, which the next run removes.
    void einSignalBeendetOhneReste() {
        QTemporaryDir ordner;
        const QString dokument = Brief_speichern(ordner.filePath(QStringLiteral("lang.qxt")), 30);
        QVERIFY(!dokument.isEmpty());
        const QString bilder = ordner.filePath(QStringLiteral("Bilder"));
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
            Programm p;
            p.Starten({"--png", bilder, dokument});
            QVERIFY(p.Warten_auf(QStringLiteral("PC-Tastrolix: 10 von 30 Seiten geschrieben.\n")));
            ::kill(static_cast<pid_t>(p.prozess.processId()), signal);
            const Lauf lauf = p.Warten();
            if (signal == SIGKILL) {
                const QStringList reste = Programm::Inhalt(bilder);
                QVERIFY2(reste.size() == 1 &&
                             reste[0].startsWith(QStringLiteral(".PC-Tastrolix-Bilder-")),
                         qPrintable(reste.join(u' ')));
                break;
            }
            QCOMPARE(lauf.status, 2);
            QVERIFY2(lauf.fehler.endsWith(
                         QString::fromUtf8("PC-Tastrolix: Abgebrochen; \"%1\" ist unverändert.\n")
                             .arg(bilder)),
                     qPrintable(lauf.fehler));
            QVERIFY(Nur(bilder, {}));
            QVERIFY(p.Im_Temp().isEmpty());
        }
        const QString brief = Brief_speichern(ordner.filePath(QStringLiteral("Brief.qxt")));
        QCOMPARE(Programm().Ausfuehren({"--png", bilder, brief}).status, 0);
        QVERIFY(Nur(bilder, {"Brief_Seite_1.png", "Brief_Seite_2.png"}));
    }
};

TASTROLIX_TEST_MAIN(BildausgabeTest)
#include "bildausgabe_test.moc"
