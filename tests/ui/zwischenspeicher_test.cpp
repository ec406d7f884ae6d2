// Interim saves in the typewriter window: the timer's, the one before a bulk editing command and
// what happens when it cannot be written (cutting and pasting too), the restore through the button
// and the dialog with the count it shows, and the dialog offered at once after the user chose to
// restore an unclean end.

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Fensterhilfen.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Zwischenspeicher.h"
#include "window/Schreibflaeche.h"

namespace {
const QDateTime Tick(QDate(2013, 1, 31), QTime(14, 10, 9));

// A typewriter window whose Temp folder lies in a temporary folder, with a fixed clock.
struct Sicherungsprobe {
    QTemporaryDir tmp;
    std::unique_ptr<Fensterprobe> p;

    explicit Sicherungsprobe(const std::function<void(Zustand&)>& vorbereiten = {}) {
        const QString temp = tmp.path() + QStringLiteral("/Temp");
        p = std::make_unique<Fensterprobe>([&](Zustand& z) {
            z.Temppfad = temp;
            if (vorbereiten) vorbereiten(z);
        });
        p->fenster->Uhr = [] { return Tick; };
    }
    Zustand& z() const { return p->z; }
    QToolButton* knopf() const { return p->finde<QToolButton>("ZS_Laden_Button"); }
    void tippen(const QString& text) const {
        for (QChar c : text) QTest::keyClick(p->fenster.get(), c.toLatin1());
    }
    QString zeile(int zeile, int laenge) const {
        QString s;
        for (int i = 0; i < laenge; ++i) s += QChar(z().BuchstabenFeld(zeile, i).Zeichen);
        return s;
    }
    QStringList dateien() const {
        QStringList aus;
        QDirIterator it(z().Temppfad, {QStringLiteral("*.qxt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) aus << it.next().mid(z().Temppfad.size() + 1);
        aus.sort();
        return aus;
    }
};
}  // namespace

class ZwischenspeicherTest : public QObject {
    Q_OBJECT

  private slots:
    void timerSichertUngespeichertUndNullHaeltIhnAn() {
        Sicherungsprobe s([](Zustand& z) { z.Speicherintervall = 60000; });
        auto* timer = s.p->fenster->findChild<QTimer*>("Speichertimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 60000);
        QVERIFY(!s.knopf()->isEnabled());
        s.z().Speicherintervall = 120000;
        s.p->fenster->SpeichertimerTimer();
        QCOMPARE(timer->interval(), 120000);
        QCOMPARE(
            s.dateien(),
            QStringList{"Ungespeichert/2013-01-31 14-10-09 Ungespeichert_Zwischenspeichern.qxt"});
        QVERIFY(s.knopf()->isEnabled());

        s.z().Speicherintervall = 0;
        s.p->fenster->Uhr = [] { return Tick.addSecs(60); };
        s.p->fenster->SpeichertimerTimer();
        QVERIFY(!timer->isActive());
        QCOMPARE(s.dateien().size(), 1);
    }

    // Deleting a line of a saved document takes an interim save of the page before the line goes;
    // one that cannot be written is reported and the line stays.
    void zeileLoeschenSichertVorher() {
        Sicherungsprobe s([](Zustand& z) {
            z.Dateiname = QStringLiteral("/heim/2013-01-31 14-05-09 Brief.qxt");
        });
        s.tippen(QStringLiteral("Hallo"));
        s.z().akt_Spalte = 0;
        s.p->fenster->Befehle().Zeile_loeschen->trigger();
        QCOMPARE(s.zeile(0, 5), QStringLiteral("     "));
        const QString datei = QStringLiteral(
            "2013-01-31 14-05-09 Brief/2013-01-31 14-10-09 2013-01-31 14-05-09 Brief_Zeile "
            "loeschen.qxt");
        QCOMPARE(s.dateien(), QStringList{datei});
        Zustand gesichert;
        QVERIFY(!Laden(gesichert, s.z().Temppfad + u'/' + datei));
        QCOMPARE(QChar(gesichert.BuchstabenFeld(0, 0).Zeichen), QChar(u'H'));
        QVERIFY(s.knopf()->isEnabled());
        QVERIFY(s.p->meldungen.isEmpty());

        s.tippen(QStringLiteral("Welt"));
        s.z().akt_Spalte = 0;
        QDir(s.z().Temppfad).removeRecursively();
        QFile versperrt(s.z().Temppfad);  // a file where the Temp folder belongs
        QVERIFY(versperrt.open(QIODevice::WriteOnly));
        versperrt.close();
        s.p->fenster->Befehle().Zeile_loeschen->trigger();
        QCOMPARE(s.p->meldungen.size(), 1);
        QVERIFY(s.p->meldungen[0].startsWith(QStringLiteral("Datei \"")));
        QCOMPARE(s.zeile(0, 4), QStringLiteral("Welt"));
    }

    // Restoring through the button: the dialog lists the save, loading it brings the text back,
    // the sheet blanks for a third of a second as for a new sheet.
    void wiederherstellenUeberDenKnopf() {
        Sicherungsprobe s;
        s.tippen(QStringLiteral("Hallo"));
        s.p->fenster->SpeichertimerTimer();
        s.p->fenster->Befehle().Zeile_loeschen->trigger();
        s.z().akt_Spalte = 0;
        s.tippen(QStringLiteral("xx"));
        QCOMPARE(s.zeile(0, 5), QStringLiteral("xx   "));

        s.knopf()->click();
        TZwischenspeicher_Dialog* dialog = s.p->fenster->Zwischenspeicher_Dialog();
        QVERIFY(dialog->isVisible());
        dialog->Pfad_Liste->expandAll();
        QTreeWidgetItem* sicherung = nullptr;
        for (QTreeWidgetItemIterator it(dialog->Pfad_Liste); *it; ++it) {
            if ((*it)->childCount() == 0) sicherung = *it;
        }
        QVERIFY(sicherung);
        dialog->Pfad_Liste->setCurrentItem(sicherung);
        dialog->Laden_Button->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(s.zeile(0, 5), QStringLiteral("Hallo"));
        QCOMPARE(s.z().akt_Spalte, 5);
        auto* blatt = s.p->finde<Schreibflaeche>("Schreibflaeche");
        QVERIFY(!blatt->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(blatt->isVisible(), 1000);
        QVERIFY(s.p->fenster->isVisible());
    }

    // Cutting and pasting in a saved document whose interim save cannot be written: the user is
    // told why, the page and the clipboard stay as they were.
    void ausschneidenUndEinfuegenOhneSicherung() {
        Sicherungsprobe s([](Zustand& z) {
            z.Dateiname = QStringLiteral("/heim/2013-01-31 14-05-09 Brief.qxt");
        });
        s.tippen(QStringLiteral("Hallo Welt"));
        s.z().akt_Spalte = 1;
        s.p->fenster->Befehle().aMarkieren_Wort->trigger();
        QFile versperrt(s.z().Temppfad);  // a file where the Temp folder belongs
        QVERIFY(versperrt.open(QIODevice::WriteOnly));
        versperrt.close();
        QClipboard* ablage = QGuiApplication::clipboard();
        ablage->setText(QStringLiteral("von draussen"));
        const TBuchstabenFeld vorher = s.z().BuchstabenFeld;

        s.p->fenster->Befehle().Ausschneiden->trigger();
        QCOMPARE(s.p->meldungen.size(), 1);
        QVERIFY(s.p->meldungen[0].startsWith(QStringLiteral("Datei \"")));
        QVERIFY(s.z().BuchstabenFeld == vorher);
        QCOMPARE(ablage->text(), QStringLiteral("von draussen"));

        s.z().akt_Spalte = 20;
        s.p->fenster->Befehle().Einfuegen->trigger();
        QCOMPARE(s.p->meldungen.size(), 2);
        QVERIFY(s.p->meldungen[1].startsWith(QStringLiteral("Datei \"")));
        QVERIFY(s.z().BuchstabenFeld == vorher);
        QCOMPARE(s.z().akt_Spalte, 20);
        QCOMPARE(s.p->finde<QLabel>("Zeichenpanel")->text(), QStringLiteral("Zeichen 9 von 3840"));
    }

    // A restored interim save shows its own count at once.
    void wiederhergestellteZahlSofortGezeigt() {
        Sicherungsprobe s;
        s.tippen(QStringLiteral("Hallo"));
        s.p->fenster->SpeichertimerTimer();
        s.tippen(QStringLiteral(" Welt und mehr"));
        QCOMPARE(s.p->finde<QLabel>("Zeichenpanel")->text(), QStringLiteral("Zeichen 16 von 3840"));
        TZwischenspeicher_Dialog* dialog = s.p->fenster->Zwischenspeicher_Dialog();
        dialog->show();
        dialog->Pfad_Liste->expandAll();
        for (QTreeWidgetItemIterator it(dialog->Pfad_Liste); *it; ++it) {
            if ((*it)->childCount() == 0) dialog->Pfad_Liste->setCurrentItem(*it);
        }
        dialog->Laden_Button->click();
        QCOMPARE(s.zeile(0, 6), QStringLiteral("Hallo "));
        QCOMPARE(s.p->finde<QLabel>("Zeichenpanel")->text(), QStringLiteral("Zeichen 5 von 3840"));
    }

    void fehlerbehandlungZeigtDenDialogSofort() {
        Sicherungsprobe s([](Zustand& z) { z.Fehlerbehebung = true; });
        QVERIFY(s.p->fenster->Zwischenspeicher_Dialog()->isVisible());
    }
};

TASTROLIX_TEST_MAIN(ZwischenspeicherTest)
#include "zwischenspeicher_test.moc"
