// The restore dialog "Datei laden..." as the user drives it: the tree of interim saves, a click
// on a folder and on a save, "Laden", a double click, and a file that cannot be loaded.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Fensterhilfen.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
const QDateTime Tick(QDate(2013, 1, 31), QTime(14, 10, 9));

// Interim saves of two documents under a temporary Temp folder (the first holds "Hallo" on its
// first line), and the dialog on an empty page.
struct Wiederherstellprobe {
    QTemporaryDir tmp;
    Zustand z;
    TZwischenspeicher_Dialog dialog{z};
    QStringList fehler;
    QString brief;

    Wiederherstellprobe() {
        Standardseite_einrichten(z);
        BuchstabenFeld_neu(z);
        z.Temppfad = tmp.path() + QStringLiteral("/Temp");
        z.Dateiname = tmp.path() + QStringLiteral("/2013-01-31 14-05-09 Brief.qxt");
        const QString hallo = QStringLiteral("Hallo");
        for (int i = 0; i < hallo.size(); ++i) z.BuchstabenFeld(0, i) = {hallo[i].unicode(), 0};
        z.akt_Zeile = 3;
        z.akt_Spalte = 7;
        if (Zwischenspeicher_schreiben(z, Tick)) qFatal("interim save not written");
        brief = Zwischenspeicher_Datei(z.Temppfad, z.Dateiname, Tick);
        z.Dateiname.clear();
        if (Zwischenspeicher_schreiben(z, Tick.addSecs(5), QStringLiteral("Zeile loeschen"))) {
            qFatal("interim save not written");
        }
        // Not listed: a capital extension and a hidden folder.
        QFile gross(z.Temppfad + QStringLiteral("/Ungespeichert/2013-01-31 14-10-14 X.QXT"));
        gross.open(QIODevice::WriteOnly);
        QDir().mkpath(z.Temppfad + QStringLiteral("/.versteckt"));
        // The dialog finds the page it restores into empty and elsewhere.
        z.Dateiname = QStringLiteral("/heim/Offen.qxt");
        BuchstabenFeld_neu(z);
        z.akt_Zeile = z.akt_Spalte = 0;
        dialog.Fehlermeldung = [this](const QString& text) { fehler << text; };
        dialog.show();
        QTest::qWait(10);
    }

    QStringList eintraege() const {
        QStringList aus;
        for (QTreeWidgetItemIterator it(dialog.Pfad_Liste); *it; ++it) {
            aus << QString((*it)->parent() ? 2 : 0, u' ') + (*it)->text(0);
        }
        return aus;
    }
    QTreeWidgetItem* eintrag(const QString& anfang) const {
        for (QTreeWidgetItemIterator it(dialog.Pfad_Liste); *it; ++it) {
            if ((*it)->text(0).startsWith(anfang)) return *it;
        }
        qFatal("no entry %s", qPrintable(anfang));
    }
    void klick(QTreeWidgetItem* k) const {
        dialog.Pfad_Liste->scrollToItem(k);
        QTest::mouseClick(dialog.Pfad_Liste->viewport(), Qt::LeftButton, {},
                          dialog.Pfad_Liste->visualItemRect(k).center());
    }
    QString erste_Zeile() const {
        QString s;
        for (int i = 0; i < 5; ++i) s += QChar(z.BuchstabenFeld(0, i).Zeichen);
        return s;
    }
};
}  // namespace

class ZwischenspeicherDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void baumOrdnerUndSicherungenAlphabetisch() {
        Wiederherstellprobe p;
        QCOMPARE(p.dialog.windowTitle(), QStringLiteral("Datei laden..."));
        // It lists long names: the user may make it larger.
        QVERIFY(p.dialog.minimumSize() != p.dialog.maximumSize());
        QCOMPARE(p.dialog.findChild<QLabel*>("Ueberschrift")->text(),
                 QStringLiteral("Bitte Datei auswählen"));
        QCOMPARE(p.dialog.Pfad_Liste->toolTip(), QStringLiteral("Dateiname_Speichergrund_Uhrzeit"));
        QCOMPARE(p.dialog.Laden_Button->text(), QStringLiteral("Laden"));
        QCOMPARE(
            p.eintraege(),
            (QStringList{"2013-01-31 14-05-09 Brief",
                         "  2013-01-31 14-10-09 2013-01-31 14-05-09 Brief_Zwischenspeichern",
                         "Ungespeichert", "  2013-01-31 14-10-14 Ungespeichert_Zeile loeschen"}));
        QVERIFY(p.dialog.Label1->text().isEmpty());
    }

    void ordnerGewaehltLadenTutNichts() {
        Wiederherstellprobe p;
        QSignalSpy geladen(&p.dialog, &TZwischenspeicher_Dialog::Geladen);
        p.dialog.Laden_Button->click();  // nothing chosen yet
        p.klick(p.eintrag(QStringLiteral("Ungespeichert")));
        QVERIFY(p.eintrag(QStringLiteral("Ungespeichert"))->isExpanded());
        QCOMPARE(p.dialog.windowTitle(), QString());
        QVERIFY(p.dialog.Auswahl().isEmpty());
        p.dialog.Laden_Button->click();
        QCOMPARE(geladen.count(), 0);
        QVERIFY(p.dialog.isVisible());
        QCOMPARE(p.erste_Zeile(), QStringLiteral("     "));
    }

    void sicherungWaehlenUndLaden() {
        Wiederherstellprobe p;
        QSignalSpy geladen(&p.dialog, &TZwischenspeicher_Dialog::Geladen);
        p.eintrag(QStringLiteral("2013-01-31 14-05-09"))->setExpanded(true);
        p.klick(p.eintrag(QStringLiteral("2013-01-31 14-10-09")));
        QCOMPARE(p.dialog.Auswahl(), p.brief);
        QCOMPARE(
            p.dialog.windowTitle(),
            QStringLiteral("2013-01-31 14-10-09 2013-01-31 14-05-09 Brief_Zwischenspeichern.qxt"));
        QCOMPARE(p.dialog.Label1->text(), QStringLiteral(" Brief_Zwischenspeichern"));
        p.dialog.Laden_Button->click();
        QCOMPARE(geladen.count(), 1);
        QVERIFY(!p.dialog.isVisible());
        QCOMPARE(p.erste_Zeile(), QStringLiteral("Hallo"));
        QCOMPARE(p.z.akt_Zeile, 3);
        QCOMPARE(p.z.akt_Spalte, 7);
        // The open document keeps its name: the next save stores the restored text there.
        QCOMPARE(p.z.Dateiname, QStringLiteral("/heim/Offen.qxt"));
    }

    void doppelklickLaedt() {
        Wiederherstellprobe p;
        QSignalSpy geladen(&p.dialog, &TZwischenspeicher_Dialog::Geladen);
        p.eintrag(QStringLiteral("2013-01-31 14-05-09"))->setExpanded(true);
        QTreeWidgetItem* k = p.eintrag(QStringLiteral("2013-01-31 14-10-09"));
        p.klick(k);
        QTest::mouseDClick(p.dialog.Pfad_Liste->viewport(), Qt::LeftButton, {},
                           p.dialog.Pfad_Liste->visualItemRect(k).center());
        QCOMPARE(geladen.count(), 1);
        QCOMPARE(p.dialog.Label1->text(),
                 QStringLiteral("2013-01-31 14-10-09 2013-01-31 14-05-09 Brief_Zwischenspeichern"));
        QCOMPARE(p.erste_Zeile(), QStringLiteral("Hallo"));
    }

    // While there is nothing to load the dialog says when saves are made; a folder without a save
    // counts as nothing. Once there is a save, the words go.
    void ohneSicherungenSagtEsWannWelcheEntstehen() {
        QTemporaryDir tmp;
        Zustand z;
        z.Temppfad = tmp.path() + QStringLiteral("/Temp");
        z.Speicherintervall = 120000;
        QVERIFY(QDir().mkpath(z.Temppfad + QStringLiteral("/Brief")));
        TZwischenspeicher_Dialog dialog{z};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString hinweis = Hinweis_keine_Zwischenspeicherungen(120000);
        QVERIFY(hinweis.contains(QStringLiteral("alle 2 Minuten")));
        QVERIFY(dialog.Leerhinweis->isVisible());
        QCOMPARE(dialog.Leerhinweis->text(), hinweis);
        QCOMPARE(dialog.Pfad_Liste->accessibleDescription(), hinweis);
        dialog.hide();

        Wiederherstellprobe p;
        QVERIFY(!p.dialog.Leerhinweis->isVisible());
        QVERIFY(p.dialog.Pfad_Liste->accessibleDescription().isEmpty());
        // The caption "Dateiname" stands level with the first line of the name in its frame.
        const auto* beschriftung = p.dialog.findChild<QLabel*>("Dateiname_Beschriftung");
        QVERIFY(beschriftung);
        const auto textoben = [&p](const QLabel* l) {
            return l->mapTo(&p.dialog, l->contentsRect().topLeft()).y() + l->margin();
        };
        QCOMPARE(textoben(beschriftung), textoben(p.dialog.Label1));
    }

    // A save that cannot be loaded leaves the document and the dialog as they were.
    void kaputteSicherungAendertNichts() {
        Wiederherstellprobe p;
        QFile kaputt(p.brief);
        QVERIFY(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kaputt.write("kein Dokument");
        kaputt.close();
        QSignalSpy geladen(&p.dialog, &TZwischenspeicher_Dialog::Geladen);
        p.eintrag(QStringLiteral("2013-01-31 14-05-09"))->setExpanded(true);
        p.klick(p.eintrag(QStringLiteral("2013-01-31 14-10-09")));
        p.dialog.Laden_Button->click();
        QCOMPARE(geladen.count(), 0);
        QCOMPARE(p.fehler.size(), 1);
        QVERIFY(p.dialog.isVisible());
        QCOMPARE(p.erste_Zeile(), QStringLiteral("     "));
    }
};

TASTROLIX_TEST_MAIN(ZwischenspeicherDialogTest)
#include "zwischenspeicher_dialog_test.moc"
