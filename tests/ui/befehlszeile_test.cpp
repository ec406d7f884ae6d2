// The program without a window: --txt and --pdf of a stored document, --help, and a document that
// is missing or broken or a call with an argument too many, which writes nothing and ends with a
// German message and status 2.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "Fensterhilfen.h"
#include "storage/logik/Dokumentdatei.h"

namespace {
struct Lauf {
    int status;
    QString ausgabe;
    QString fehler;
};

Lauf Starten(const QStringList& argumente) {
    QProcess programm;
    programm.start(QStringLiteral(TASTROLIX_PROGRAMM), argumente);
    if (!programm.waitForFinished(30000)) return {-1, {}, {}};
    return {programm.exitCode(), QString::fromUtf8(programm.readAllStandardOutput()),
            QString::fromUtf8(programm.readAllStandardError())};
}
}  // namespace

class BefehlszeileTest : public QObject {
    Q_OBJECT

  private slots:
    void textUndPdfOhneFenster() {
        QTemporaryDir ordner;
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        BuchstabenFeld_neu(z);
        z.Seitenanzahl = 2;
        z.BuchstabenFeld.neu(2 * 65, 61);
        const QString gruss = QString::fromUtf8("Grüße");
        for (int i = 0; i < gruss.size(); ++i) z.BuchstabenFeld(65, i) = {gruss[i].unicode(), 0};
        const QString dokument = ordner.filePath(QStringLiteral("2013-01-31 14-05-09 Brief.qxt"));
        QVERIFY(!Speichern(z, dokument));

        const QString txt = ordner.filePath(QStringLiteral("brief.txt"));
        QCOMPARE(Starten({"--txt", txt, dokument}).status, 0);
        QFile text(txt);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray bytes = text.readAll();
        QVERIFY(bytes.startsWith(QByteArray(61, ' ') + "\r\n"));
        QVERIFY(bytes.endsWith(QByteArray("Gr\xFC\xDF"
                                          "e") +
                               QByteArray(56, ' ') + "\r\n"));

        const QString pdf = ordner.filePath(QStringLiteral("brief.pdf"));
        QCOMPARE(Starten({"--pdf", pdf, dokument}).status, 0);
        QFile datei(pdf);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        QVERIFY(inhalt.startsWith("%PDF"));
        QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"), 2);
    }

    void hilfeUndFehler() {
        const Lauf hilfe = Starten({"--help"});
        QCOMPARE(hilfe.status, 0);
        QVERIFY(hilfe.ausgabe.startsWith(QStringLiteral("Aufruf: pc-tastrolix")));
        // The build sets the manual beside the program.
        QVERIFY2(hilfe.ausgabe.endsWith(QStringLiteral("/src/Handbuch.pdf\n")),
                 qPrintable(hilfe.ausgabe));
        const Lauf version = Starten({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.ausgabe, QStringLiteral("PC-Tastrolix Version 1.4.0\n"));

        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("aus.txt"));
        const Lauf fehlt = Starten({"--txt", ziel, ordner.filePath(QStringLiteral("fehlt.qxt"))});
        QCOMPARE(fehlt.status, 2);
        QVERIFY2(fehlt.fehler.contains(QStringLiteral("kann nicht geöffnet werden")),
                 qPrintable(fehlt.fehler));
        QVERIFY(!QFileInfo::exists(ziel));

        QFile kaputt(ordner.filePath(QStringLiteral("kaputt.qxt")));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein Dokument");
        kaputt.close();
        QCOMPARE(Starten({"--pdf", ziel, kaputt.fileName()}).status, 2);
        QVERIFY(!QFileInfo::exists(ziel));
        QCOMPARE(Starten({"--pdf", ziel}).status, 2);
        // One argument more than the command takes: refused, nothing written.
        Zustand leer;
        Standardseite_einrichten(leer);
        BuchstabenFeld_neu(leer);
        QVERIFY(!Speichern(leer, ordner.filePath(QStringLiteral("leer.qxt"))));
        for (const char* befehl : {"--txt", "--pdf"}) {
            const Lauf zu_viel = Starten({befehl, ziel, ordner.filePath(QStringLiteral("leer.qxt")),
                                          QStringLiteral("mehr")});
            QCOMPARE(zu_viel.status, 2);
            QVERIFY2(zu_viel.fehler.contains(
                         QStringLiteral("braucht eine Ausgabedatei und ein Dokument")),
                     qPrintable(zu_viel.fehler));
            QVERIFY(!QFileInfo::exists(ziel));
        }
        QCOMPARE(Starten({"--druck"}).status, 2);
    }
};

TASTROLIX_TEST_MAIN(BefehlszeileTest)
#include "befehlszeile_test.moc"
