// A signal ends the program within a moment even when its main thread is blocked and never comes
// back to the event loop that would end it in order: the program's watch ends the process, writes
// nothing more, and leaves the interim saves made so far whole for the next start.
//
// The program runs in a child process (this test file started again with "--blockiert"): it
// opens a new document, types, takes an interim save as its timer does, reports that, and then
// blocks its main thread for good.

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "app/Signalende.h"
#include "storage/logik/Dokumentdatei.h"

namespace {
const QString Blockiert = QStringLiteral("--blockiert");

// The child: the windows as a run makes them, the watch set as main() sets it.
[[noreturn]] void Blockiertes_Programm(const QString& heim) {
    Spaetestes_Ende_festlegen(Spaetestes_Ende);
    Signale_abfangen();
    Zustand z;
    Soundrecorder ton;
    Programmfenster f(z, ton, Ordnerquellen{heim, {QStringLiteral(TASTROLIX_STARTERBAUM)}});
    Signalende signale;
    QObject::connect(&signale, &Signalende::Ende_angefordert, &f.Assistent,
                     [&f] { f.Ohne_Fragen_beenden(); });
    z.Auftrag.Neu = true;
    f.Tastrolix.show();
    if (!QTest::qWaitForWindowExposed(&f.Tastrolix)) std::_Exit(3);
    QTest::keyClicks(&f.Tastrolix, QStringLiteral("Hallo"));
    if (f.Tastrolix.Zwischenspeichern_ohne_Fragen()) std::_Exit(4);
    std::puts("blockiert");
    std::fflush(stdout);
    // A main thread that never comes back: the signal's handler runs and returns, nothing more.
    for (;;) ::pause();
}
}  // namespace

class NotendeTest : public QObject {
    Q_OBJECT

  private slots:
    void einSignalBeendetAuchEinBlockiertesProgramm() {
        for (int signal : {SIGTERM, SIGHUP}) {
            QTemporaryDir heim;
            QProcess kind;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            kind.setProcessEnvironment(umgebung);
            kind.start(QCoreApplication::applicationFilePath(), {Blockiert, heim.path()});
            QVERIFY(kind.waitForStarted());
            while (!kind.canReadLine()) {
                QVERIFY2(kind.waitForReadyRead(30000), qPrintable(kind.readAllStandardError()));
            }
            QCOMPARE(kind.readLine(), QByteArray("blockiert\n"));

            QElapsedTimer uhr;
            uhr.start();
            ::kill(static_cast<pid_t>(kind.processId()), signal);
            const bool beendet = kind.waitForFinished(30000);
            const qint64 dauer = uhr.elapsed();
            if (!beendet) {
                kind.kill();
                kind.waitForFinished();
            }
            QVERIFY2(beendet, "the blocked program does not end");
            QVERIFY2(dauer < 2000, qPrintable(QStringLiteral("ended after %1 ms").arg(dauer)));
            QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
            QCOMPARE(kind.exitCode(), 2);
            QVERIFY(QString::fromUtf8(kind.readAllStandardError())
                        .contains(QStringLiteral("ohne weitere Sicherung")));

            // The interim save taken before the signal is there, whole, for the next start; no
            // file is left half written beside it.
            const QString temp = heim.path() + QStringLiteral("/PC-Tastrolix/Temp/Ungespeichert");
            const QStringList dateien = QDir(temp).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(dateien.size(), 1);
            QVERIFY(dateien[0].endsWith(QStringLiteral("_Zwischenspeichern.qxt")));
            Zustand gesichert;
            QVERIFY(!Laden(gesichert, temp + u'/' + dateien[0]));
            QCOMPARE(QChar(gesichert.BuchstabenFeld(0, 4).Zeichen), QChar(u'o'));
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Anwendung_einrichten(app);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() == 3 && argumente[1] == Blockiert) Blockiertes_Programm(argumente[2]);
    NotendeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "notende_test.moc"
