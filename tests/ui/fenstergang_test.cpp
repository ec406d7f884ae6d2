// Every window, page and dialog, walked as a new user meets them, with long names in the lists:
// every caption, label, option, button and tab text is whole, no control covers or touches
// another or lies outside its window or on its edge, the descriptions show without scrolling,
// the track bars can be set and every frame is drawn whole. CTest runs this at the scale factors
// 1, 1.25, 1.5 and 2 and with a font half as large again.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Fensterhilfen.h"
#include "Layoutpruefung.h"
#include "app/Programmfenster.h"
#include "assistant/TVorlageneditor.h"
#include "ausgabe/Druckanzeige.h"
#include "ausgabe/TTextexportForm.h"
#include "sound/TSoundeinstellungen.h"
#include "storage/TVorlagen_Dialog.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Vorlage.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
const QString Langer_Vorlagenname =
    QString::fromUtf8("Geschäftsbrief mit breitem Heftrand und Fußzeile für die Ablage");
const QString Langer_Dokumentname =
    QString::fromUtf8("Einladung zum Sommerfest der Hausgemeinschaft Gartenstraße");

QMessageBox::StandardButton Ok(QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
    return QMessageBox::Ok;
}

void Schreiben(const QString& pfad, const Zustand& z) {
    QDir().mkpath(QFileInfo(pfad).path());
    QVERIFY(!Datei_schreiben(pfad, Dokument_Bytes(z)));
}

// Brings the window's layout up to date and shows every entry of its trees.
void Aufklappen(QWidget& fenster) {
    for (auto* baum : fenster.findChildren<QTreeWidget*>()) baum->expandAll();
    QApplication::processEvents();
}

QTreeWidgetItem* Eintrag(QTreeWidget* baum, const QString& teil) {
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        if ((*it)->text(0).contains(teil)) return *it;
    }
    return nullptr;
}

// Shows a dialog at its own initial size and waits until it is on screen.
void Zeigen(QWidget* fenster) {
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    Aufklappen(*fenster);
}

// Every fault of a walk is told, not only the first window's.
#define KEINE_FEHLER(fehler) QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')))
}  // namespace

class FenstergangTest : public QObject {
    Q_OBJECT

    QTemporaryDir heim;
    Zustand z;
    Soundrecorder ton;
    std::unique_ptr<Programmfenster> f;

  private slots:
    void initTestCase() {
        // A run that ended uncleanly left interim saves of a long-named document behind, so the
        // assistant offers "Fehlerbehandlung" and the restore dialog has entries that differ
        // only in their last words.
        Zustand seite;
        Standardseite_einrichten(seite);
        BuchstabenFeld_neu(seite);
        const QString basis = heim.path() + QStringLiteral("/PC-Tastrolix");
        const QString dokument = basis +
                                 QStringLiteral(
                                     "/Dokumente/Meine Dokumente/2026-03-02 "
                                     "09-15-07 ") +
                                 Langer_Dokumentname + QStringLiteral(".qxt");
        const QDateTime moment(QDate(2026, 3, 2), QTime(9, 20, 0));
        int sekunde = 0;
        for (const char* grund : {"Markierung-formatieren", "Zeile-loeschen", ""}) {
            Schreiben(Zwischenspeicher_Datei(basis + QStringLiteral("/Temp"), dokument,
                                             moment.addSecs(sekunde++), QLatin1String(grund)),
                      seite);
        }
        const Ordnerquellen quellen{heim.path(), {QStringLiteral(TASTROLIX_STARTERBAUM)}};
        // A first start makes the folders; the second finds two documents of the same name that
        // differ only in their time, and a long template.
        Programmfenster(z, ton, quellen).Assistent.Meldungsbox = Ok;
        Schreiben(dokument, seite);
        Schreiben(QString(dokument).replace(QStringLiteral("09-15-07"), QStringLiteral("09-15-48")),
                  seite);
        QVERIFY(!Vorlage_Speichern(
            seite, z.Vorlagenpfad + u'/' + Langer_Vorlagenname + QStringLiteral(".qxv")));
        f = std::make_unique<Programmfenster>(z, ton, quellen);
        f->Assistent.Meldungsbox = Ok;
        f->Tastrolix.Meldungsbox = Ok;
        Zeigen(&f->Assistent);
    }

    void assistent() {
        QStringList fehler;
        auto* register_ = f->Assistent.findChild<QTabWidget*>(QStringLiteral("RegisterFeld"));
        for (int i = 0; i < register_->count(); ++i) {
            register_->setCurrentIndex(i);
            for (auto* wahl : f->Assistent.findChildren<QComboBox*>()) {
                if (wahl->objectName().startsWith(QStringLiteral("Vorlagen_Box"))) {
                    wahl->setCurrentText(Langer_Vorlagenname);
                }
            }
            Aufklappen(f->Assistent);
            fehler << Layoutfehler(f->Assistent, register_->tabText(i));
        }
        // The note after a document was chosen for copying.
        register_->setCurrentIndex(0);
        Aufklappen(f->Assistent);
        auto* baum = f->Assistent.findChild<QTreeWidget*>(QStringLiteral("Pfad_Liste"));
        QTreeWidgetItem* eintrag = Eintrag(baum, Langer_Dokumentname);
        QVERIFY(eintrag);
        baum->setCurrentItem(eintrag);
        f->Assistent.findChild<QPushButton*>(QStringLiteral("Dokument_kopieren"))->click();
        Aufklappen(f->Assistent);
        fehler << Layoutfehler(f->Assistent, QStringLiteral("Dokumente after copying"));
        KEINE_FEHLER(fehler);
    }

    void vorlageSpeichern() {
        auto* register_ = f->Assistent.findChild<QTabWidget*>(QStringLiteral("RegisterFeld"));
        register_->setCurrentIndex(2);
        auto* editor = f->Assistent.findChild<TVorlageneditor*>();
        editor->Vorlage_Speichern_ButtonClick();
        TVorlagen_Dialog* dialog = editor->Dialog();
        QVERIFY(dialog);
        Zeigen(dialog);
        QStringList fehler;
        dialog->Pfad_Liste->setCurrentItem(Eintrag(dialog->Pfad_Liste, Langer_Vorlagenname));
        QApplication::processEvents();
        fehler << Layoutfehler(*dialog, dialog->windowTitle());
        KEINE_FEHLER(fehler);
        dialog->close();
        register_->setCurrentIndex(0);
    }

    void schreibmaschineUndIhreDialoge() {
        f->Assistent.SpeedButton2Click();
        TTastrolix& t = f->Tastrolix;
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        t.showNormal();
        t.resize(t.minimumSize().expandedTo(t.minimumSizeHint()));
        QTRY_VERIFY(t.size() == t.minimumSize().expandedTo(t.minimumSizeHint()));
        // The sheet is laid out anew once the size has settled.
        Blatt_abwarten(t);
        QStringList fehler;
        fehler << Layoutfehler(t, QStringLiteral("PC-Tastrolix"));

        TZwischenspeicher_Dialog* laden = t.Zwischenspeicher_Dialog();
        Zeigen(laden);
        laden->Pfad_Liste->setCurrentItem(Eintrag(laden->Pfad_Liste, "Markierung-formatieren"));
        QApplication::processEvents();
        fehler << Layoutfehler(*laden, QStringLiteral("Datei laden..."));
        laden->close();

        t.Befehle().ext1->trigger();
        Zeigen(t.Textexport());
        fehler << Layoutfehler(*t.Textexport(), t.Textexport()->windowTitle());
        {
            // Its file dialog, on a folder with a subfolder and a text file of long names.
            QTemporaryDir ordner;
            QDir(ordner.path()).mkdir(QStringLiteral("Verzeichnis mit Briefen an die Verwaltung"));
            QFile datei(ordner.filePath(Langer_Dokumentname + QStringLiteral(".txt")));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.close();
            const std::unique_ptr<QFileDialog> wahl(t.Textexport()->Exportdateidialog());
            QCOMPARE(wahl->nameFilters(), QStringList{QStringLiteral("Textdateien (*.txt)")});
            wahl->setDirectory(ordner.path());
            Zeigen(wahl.get());
            auto* ansicht = wahl->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(ansicht);
            QTRY_COMPARE(ansicht->model()->rowCount(ansicht->rootIndex()), 2);
            QApplication::processEvents();
            fehler << Layoutfehler(*wahl, wahl->windowTitle());
        }
        t.Textexport()->close();

        t.Befehle().Laustaerke1->trigger();
        auto* klang = t.findChild<TSoundeinstellungen*>();
        QVERIFY(klang);
        Zeigen(klang);
        fehler << Layoutfehler(*klang, klang->windowTitle());
        klang->close();

        f->Speicherdialog_klein.Zeigen();
        Zeigen(&f->Speicherdialog_klein);
        fehler << Layoutfehler(f->Speicherdialog_klein, QStringLiteral("Speichern..."));
        f->Speicherdialog_klein.hide();

        // The progress of printing.
        {
            Druckanzeige anzeige(&t);
            anzeige.setMinimumDuration(0);
            anzeige.Fortschritt()(1, 3);
            Zeigen(&anzeige);
            fehler << Layoutfehler(anzeige, anzeige.windowTitle());
        }

        t.Befehle().Programminformationen1->trigger();
        Zeigen(&f->Hilfe_.Programminformationen);
        fehler << Layoutfehler(f->Hilfe_.Programminformationen,
                               QStringLiteral("Programminformationen"));
        f->Hilfe_.Programminformationen.close();
        KEINE_FEHLER(fehler);
    }

    // A dialog stays over its own window, keeps the size the user gave it and goes when its
    // window goes: the restore dialog and the export window when the document is left, the
    // template save dialog when the assistant hands over to a document.
    void dialogeGehenMitIhremFenster() {
        TTastrolix& t = f->Tastrolix;
        QVERIFY(t.isVisible());
        TZwischenspeicher_Dialog* laden = t.Zwischenspeicher_Dialog();
        QCOMPARE(laden->parentWidget(), &t);
        QVERIFY(!laden->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        Zeigen(laden);
        const QSize groesser = laden->size() + QSize(120, 60);
        laden->resize(groesser);
        laden->hide();
        Zeigen(laden);
        QCOMPARE(laden->size(), groesser);
        t.Befehle().ext1->trigger();
        Zeigen(t.Textexport());

        f->Speicherdialog_klein.Zeigen();
        f->Speicherdialog_klein.bBeenden->click();
        QTRY_VERIFY(f->Assistent.isVisible());
        QVERIFY(!t.isVisible());
        QVERIFY(!laden->isVisible());
        QVERIFY(!t.Textexport()->isVisible());

        auto* editor = f->Assistent.findChild<TVorlageneditor*>();
        editor->Vorlage_Speichern_ButtonClick();
        QPointer<TVorlagen_Dialog> vorlage = editor->Dialog();
        Zeigen(vorlage);
        const QSize vorlagengroesse = vorlage->size() + QSize(80, 40);
        vorlage->resize(vorlagengroesse);
        vorlage->close();
        QTRY_VERIFY(!vorlage);
        editor->Vorlage_Speichern_ButtonClick();
        vorlage = editor->Dialog();
        Zeigen(vorlage);
        QCOMPARE(vorlage->size(), vorlagengroesse);
        f->Assistent.SpeedButton2Click();
        QTRY_VERIFY(t.isVisible());
        QVERIFY(!vorlage || !vorlage->isVisible());
    }

    void cleanupTestCase() {
        f->Ohne_Fragen_beenden();
        f.reset();
    }
};

TASTROLIX_TEST_MAIN(FenstergangTest)
#include "fenstergang_test.moc"
