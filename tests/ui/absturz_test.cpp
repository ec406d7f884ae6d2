// The rescue after a crash, with a real crash: a child process opens a named document, types,
// takes a timed interim save, types on and is killed hard. The next start finds the Temp folder,
// offers "Fehlerbehandlung", and the restore dialog brings back what the interim save holds.

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <csignal>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Dokumentdatei.h"

namespace {
const char* const Kindvariable = "TASTROLIX_ABSTURZ_HEIM";
const QString Brief = QStringLiteral("2013-01-31 14-05-09 Brief");

QMessageBox::StandardButton Ok(QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
    return QMessageBox::Ok;
}

// The program's windows on `heim`, the assistant shown.
struct Programm {
    Zustand z;
    Soundrecorder ton;
    Programmfenster f;

    explicit Programm(const QString& heim)
        : f{z, ton, Ordnerquellen{heim, {QStringLiteral(TASTROLIX_STARTERBAUM)}}} {
        f.Assistent.Meldungsbox = Ok;
        f.Tastrolix.Meldungsbox = Ok;
        f.Assistent.show();
        QTest::qWait(20);
    }
};

// The child: a named document opened from the tree, typed into, saved by the timer, typed into
// again, and the process killed before anything else is written.
[[noreturn]] void Kind(const QString& heim) {
    Programm p(heim);
    Zustand leer;
    Standardseite_einrichten(leer);
    BuchstabenFeld_neu(leer);
    if (Speichern(leer, p.z.Dokumentenpfad + "/Meine Dokumente/" + Brief + ".qxt")) std::exit(3);
    p.f.Assistent.Reset_Tabs();
    QTreeWidgetItem* eintrag = p.f.Assistent.TreeItemSuchen(Brief);
    if (!eintrag) std::exit(4);
    eintrag->treeWidget()->setCurrentItem(eintrag);
    p.f.Assistent.findChild<QPushButton*>("Dokument_laden")->click();
    QTest::qWait(50);
    if (!p.f.Tastrolix.isVisible()) std::exit(5);
    QTest::keyClicks(&p.f.Tastrolix, QStringLiteral("Hallo"));
    p.f.Tastrolix.SpeichertimerTimer();
    QTest::keyClicks(&p.f.Tastrolix, QStringLiteral(" Welt"));
    std::raise(SIGKILL);
    std::abort();
}
}  // namespace

class AbsturzTest : public QObject {
    Q_OBJECT

  private slots:
    void nachDemAbsturzKommtDerTextZurueck() {
        QTemporaryDir heim;
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(Kindvariable), heim.path());
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::ForwardedChannels);
        kind.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind.waitForFinished(20000));
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

        Programm p(heim.path());
        auto* fehlerbehandlung = p.f.Assistent.findChild<QPushButton*>("btFehlerbehebung");
        QVERIFY(!fehlerbehandlung->isHidden());  // on the page "Vorlagenverwaltung"
        fehlerbehandlung->click();
        QVERIFY(p.f.Tastrolix.isVisible());
        TZwischenspeicher_Dialog* dialog = p.f.Tastrolix.Zwischenspeicher_Dialog();
        QVERIFY(dialog->isVisible());
        dialog->Pfad_Liste->expandAll();
        QTreeWidgetItem* sicherung = nullptr;
        for (QTreeWidgetItemIterator it(dialog->Pfad_Liste); *it; ++it) {
            if ((*it)->text(0).endsWith(Brief + "_Zwischenspeichern")) sicherung = *it;
        }
        QVERIFY(sicherung);
        dialog->Pfad_Liste->setCurrentItem(sicherung);
        dialog->Laden_Button->click();
        QString zeile;
        for (int i = 0; i < 11; ++i) zeile += QChar(p.z.BuchstabenFeld(0, i).Zeichen);
        QCOMPARE(zeile, QStringLiteral("Hallo      "));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Anwendung_einrichten(app);
    const QString heim = qEnvironmentVariable(Kindvariable);
    if (!heim.isEmpty()) Kind(heim);
    AbsturzTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "absturz_test.moc"
