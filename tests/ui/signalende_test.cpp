// The program ends in order when the desktop or the user asks it to from outside (SIGTERM,
// SIGINT, SIGHUP): settings written, no question asked, the interim saves of an open document
// kept for the next start.

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "app/Signalende.h"
#include "sound/Soundspieler.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Einstellungen.h"

namespace {
// Runs the event loop until the program ends it; 1 when it had to be stopped after ten seconds.
int Bis_zum_Ende() {
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    wache.start(10000);
    return QCoreApplication::exec();
}

// The settings as the next start reads them.
Zustand Gespeicherte_Einstellungen(const Zustand& z) {
    Zustand gelesen;
    const auto fehler = Einstellungen_laden(gelesen, z.Vorlagenpfad + "/Einstellungen.ini");
    if (fehler) qWarning("%s", qPrintable(*fehler));
    return gelesen;
}

// The program's windows on a home folder of their own, tied to the signals as a run ties them
// (Programm_ausfuehren).
struct Programm {
    QTemporaryDir heim;
    Zustand z;
    Soundrecorder ton;
    Programmfenster f{z, ton, Ordnerquellen{heim.path(), {QStringLiteral(TASTROLIX_STARTERBAUM)}}};
    Signalende signale;
    QStringList boxen;

    Programm() {
        QObject::connect(&signale, &Signalende::Ende_angefordert, &f.Assistent,
                         [this] { f.Ohne_Fragen_beenden(); });
        auto aufzeichnen = [this](QMessageBox::Icon, const QString& text,
                                  QMessageBox::StandardButtons) {
            boxen << text;
            return QMessageBox::Yes;
        };
        f.Assistent.Meldungsbox = aufzeichnen;
        f.Tastrolix.Meldungsbox = aufzeichnen;
        f.Assistent.show();
        QTest::qWait(20);
    }
};
}  // namespace

class SignalendeTest : public QObject {
    Q_OBJECT

  private slots:
    void jedesSignalBeendetDenLaufMitGeschriebenenEinstellungen() {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            Programm p;
            p.z.Sound_an = false;
            p.z.Lautstaerke2 = 0.5;
            std::raise(signal);
            QCOMPARE(Bis_zum_Ende(), 0);
            QVERIFY(p.boxen.isEmpty());
            const Zustand gelesen = Gespeicherte_Einstellungen(p.z);
            QCOMPARE(gelesen.Sound_an, false);
            QCOMPARE(gelesen.Lautstaerke2, 0.5);
            QVERIFY2(!QFileInfo::exists(p.z.Temppfad), "no document open: a normal end");
        }
    }

    void einOffenesDokumentBehaeltSeineZwischenspeicherung() {
        Programm p;
        p.z.Auftrag.Neu = true;
        p.f.Assistent.hide();
        p.f.Tastrolix.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.f.Tastrolix));
        QTest::keyClicks(&p.f.Tastrolix, QStringLiteral("Hallo"));
        std::raise(SIGTERM);
        QCOMPARE(Bis_zum_Ende(), 0);
        QVERIFY(p.boxen.isEmpty());
        QVERIFY2(QFileInfo(p.z.Temppfad).isDir(), "the next start offers the rescue");
        QVERIFY(QFileInfo::exists(p.z.Vorlagenpfad + "/Einstellungen.ini"));
        // What was typed before the signal is in one more interim save.
        const QStringList sicherungen =
            QDir(p.z.Temppfad + "/Ungespeichert").entryList({"*_Zwischenspeichern.qxt"});
        QCOMPARE(sicherungen.size(), 1);
        Zustand gesichert;
        QVERIFY(!Laden(gesichert, p.z.Temppfad + "/Ungespeichert/" + sicherungen[0]));
        QCOMPARE(QChar(gesichert.BuchstabenFeld(0, 4).Zeichen), QChar(u'o'));
    }

    // The whole run as main() makes it, with a signal that comes before the windows are there,
    // and one that comes while a message of the start is on screen (the standard template is a
    // folder, so the start cannot read it): the run ends with status 0 and the settings written,
    // and the main loop never starts afresh.
    void einSignalBeendetDenStartInJedemAugenblick() {
        for (const bool vor_den_Fenstern : {false, true}) {
            QTemporaryDir heim;
            const QString vorlagen = heim.path() + "/PC-Tastrolix/Vorlagen";
            QVERIFY(QDir().mkpath(vorlagen + "/A4 Standard.qxv"));
            Zustand z;
            Soundrecorder ton;
            Signale_abfangen();
            if (vor_den_Fenstern) std::raise(SIGTERM);
            bool gemeldet = false;
            QTimer waechter;
            QObject::connect(&waechter, &QTimer::timeout, [&gemeldet] {
                if (!gemeldet && QApplication::activeModalWidget()) {
                    gemeldet = true;
                    std::raise(SIGTERM);
                }
            });
            waechter.start(5);
            // Ends a run that would otherwise go on for ever.
            QTimer notbremse;
            notbremse.setSingleShot(true);
            QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            notbremse.start(10000);
            const int status = Programm_ausfuehren(
                z, ton, Ordnerquellen{heim.path(), {QStringLiteral(TASTROLIX_STARTERBAUM)}});
            QCOMPARE(status, 0);
            QCOMPARE(gemeldet, !vor_den_Fenstern);
            QVERIFY(QFileInfo::exists(vorlagen + "/Einstellungen.ini"));
            QVERIFY(!QFileInfo::exists(heim.path() + "/PC-Tastrolix/Temp"));
            // The end asked every event loop to stop, also those still to come; the next one
            // the test runs starts afresh, as only the main loop does.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    // The sound library would take SIGINT and SIGTERM for an event queue nobody reads.
    void derTonspielerNimmtKeineSignale() {
        for (int signal : {SIGTERM, SIGINT}) std::signal(signal, SIG_DFL);
        Soundspieler spieler;
        for (int signal : {SIGTERM, SIGINT}) {
            struct sigaction aktion {};
            ::sigaction(signal, nullptr, &aktion);
            QVERIFY(aktion.sa_handler == SIG_DFL);
        }
    }

    // The program itself, with its sound player running: `kill` ends it.
    void killBeendetDasProgramm() {
        QTemporaryDir heim;
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.path() + "/.config");
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(TASTROLIX_PROGRAMM), {});
        QVERIFY(programm.waitForStarted());
        // The settings are read and the folders made before the window shows: then it runs.
        const QString baum = heim.path() + "/Documents/PC-Tastrolix";
        // The signals are taken before anything is written: the moment the template appears
        // is as good as any other.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(baum + "/Vorlagen/A4 Standard.qxv"), 10000);
        ::kill(static_cast<pid_t>(programm.processId()), SIGTERM);
        QVERIFY2(programm.waitForFinished(10000), "the program is still running");
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        QVERIFY(QFileInfo::exists(baum + "/Vorlagen/Einstellungen.ini"));
        QVERIFY(!QFileInfo::exists(baum + "/Temp"));
    }
};

TASTROLIX_TEST_MAIN(SignalendeTest)
#include "signalende_test.moc"
