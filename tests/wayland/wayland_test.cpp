// The program on Wayland: a headless weston, the program's windows on Qt's wayland platform in a
// process of their own. A new document is started from the assistant, typed into and saved
// through the small save dialog; SIGTERM then ends the process with status 0, and the saved file
// holds what was typed.

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <csignal>
#include <cstdio>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "app/Signalende.h"
#include "storage/logik/Dokumentdatei.h"

namespace {
const char* const Kindvariable = "TASTROLIX_WAYLAND_HEIM";
const QString Text = QStringLiteral("Hallo Wayland");
const QString Gespeichert = QStringLiteral("gespeichert: ");

struct Stille : Soundausgabe {
    void abspielen(int, std::uint16_t) override {}
    void Wagenruecklauf_abspielen(int, std::uint16_t) override {}
};

[[noreturn]] void Abbruch(const char* grund, int status) {
    std::fprintf(stderr, "wayland_test: %s\n", grund);
    std::exit(status);
}

// The child: the program's windows as main() makes them, driven as a user would, on Wayland.
int Kind(const QString& heim) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        Abbruch("not on the wayland platform", 3);
    }
    Zustand z;
    Stille ton;
    Programmfenster f(z, ton, Ordnerquellen{heim, {QStringLiteral(TASTROLIX_STARTERBAUM)}});
    Signalende signale;
    QObject::connect(&signale, &Signalende::Ende_angefordert, &f.Assistent,
                     [&f] { f.Ohne_Fragen_beenden(); });
    f.Assistent.show();
    if (!QTest::qWaitForWindowExposed(&f.Assistent, 20000)) Abbruch("assistant not shown", 4);

    f.Assistent.findChild<QPushButton*>(QStringLiteral("Dokument_neu"))->click();
    if (!QTest::qWaitForWindowExposed(&f.Tastrolix, 20000)) Abbruch("no typewriter window", 5);
    QTest::keyClicks(&f.Tastrolix, Text);

    f.Tastrolix.findChild<QToolButton*>(QStringLiteral("SpeicherButton"))->click();
    if (!QTest::qWaitForWindowExposed(&f.Speicherdialog_klein, 20000)) {
        Abbruch("no save dialog", 6);
    }
    f.Speicherdialog_klein.NameEdit->setText(QStringLiteral("Wayland"));
    f.Speicherdialog_klein.bSpeichern->click();
    if (z.Dateiname.isEmpty()) Abbruch("not saved", 7);
    std::printf("%s%s\n", qPrintable(Gespeichert), qPrintable(z.Dateiname));
    std::fflush(stdout);
    return QApplication::exec();
}
}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT

  private slots:
    void neuesDokumentGetipptGespeichertUndMitSigtermBeendet() {
        QTemporaryDir laufzeit;  // made for its owner alone, as XDG_RUNTIME_DIR must be
        QTemporaryDir heim;
        const QString sockel =
            QStringLiteral("tastrolix-%1").arg(QCoreApplication::applicationPid());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());

        QProcess weston;
        weston.setProcessEnvironment(umgebung);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"),
                      QStringLiteral("--socket=") + sockel, QStringLiteral("--idle-time=0"),
                      QStringLiteral("--width=1280"), QStringLiteral("--height=1024")});
        QVERIFY2(weston.waitForStarted(), "weston cannot be started");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(laufzeit.filePath(sockel)), 20000);

        QProcess kind;
        umgebung.insert(QString::fromLatin1(Kindvariable), heim.path());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        umgebung.insert(QStringLiteral("WAYLAND_DISPLAY"), sockel);
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.remove(QStringLiteral("DISPLAY"));
        // The headless compositor has no seat, and Qt 6.4's Wayland text input then reaches for
        // the missing keyboard when a line edit draws its cursor: keys come from the test here,
        // so the plain compose input method stands in.
        umgebung.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind.waitForStarted());
        QString ausgabe;
        QTRY_VERIFY_WITH_TIMEOUT(
            (ausgabe += QString::fromUtf8(kind.readAllStandardOutput())).contains(u'\n') ||
                kind.state() == QProcess::NotRunning,
            60000);
        QVERIFY2(ausgabe.startsWith(Gespeichert), qPrintable(ausgabe));
        const QString datei = ausgabe.mid(Gespeichert.size()).trimmed();

        ::kill(static_cast<pid_t>(kind.processId()), SIGTERM);
        QVERIFY2(kind.waitForFinished(20000), "SIGTERM did not end the program");
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);

        Zustand gelesen;
        QVERIFY(!Laden(gelesen, datei));
        QString zeile;
        for (int spalte = 0; spalte < Text.size(); ++spalte) {
            zeile += QChar(gelesen.BuchstabenFeld(0, spalte).Zeichen);
        }
        QCOMPARE(zeile, Text);

        weston.terminate();
        QVERIFY(weston.waitForFinished(20000));
    }
};

int main(int argc, char* argv[]) {
    const QByteArray heim = qgetenv(Kindvariable);
    QApplication app(argc, argv);
    Anwendung_einrichten(app);
    if (!heim.isEmpty()) return Kind(QString::fromLocal8Bit(heim));
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "wayland_test.moc"
