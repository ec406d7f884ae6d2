// The small save dialog driven as the user drives it: the name field, Enter, the question when a
// document is left, the three buttons, the close box, the clock, and the two save commands.

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "Boxantwort.h"
#include "Fensterhilfen.h"
#include "storage/Speicherbefehle.h"
#include "storage/TSpeicherdialog_klein.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Speichertexte.h"

namespace {
// Fixed moment the probe's clock returns; each dated file name the tests expect, such as the one
// for "Brief", is this value written as date and time in front of the document name.
const QDateTime Jetzt(QDate(2013, 1, 31), QTime(14, 5, 9));

// One message box as the probe records it instead of showing it: its icon, its main text and the
// extra text beneath.
struct Meldung {
    QMessageBox::Icon art;
    QString text;
    QString zusatz;
};

// A typed page, its folders on a temporary disk, and the dialog with a fixed clock; the message
// boxes and the dialog's signals are recorded in the order they come.
struct Dialogprobe {
    // Each probe has its own temporary directory, so the documents and temp folders start empty
    // and vanish with the probe.
    QTemporaryDir tmp;
    Zustand z;
    // Declared after z because members are built in declaration order and the dialog takes z by
    // reference.
    TSpeicherdialog_klein dialog{z};
    QDateTime uhr = Jetzt;
    std::vector<Meldung> meldungen;
    QStringList signale;
    // The initializer runs before the constructor body replaces Meldungsbox, so this keeps the
    // dialog's own box function; a test can put it back to see a real message box.
    decltype(TSpeicherdialog_klein::Meldungsbox) echte_Meldungsbox = dialog.Meldungsbox;

    Dialogprobe() {
        Standardseite_einrichten(z);
        BuchstabenFeld_neu(z);
        const QString anrede = QStringLiteral("Liebe Anna");
        // Writes the greeting into row 0, one character per column with attribute 0; column 6 then
        // holds 'A', which the Enter test checks after reloading the saved file.
        for (int i = 0; i < anrede.size(); ++i) z.BuchstabenFeld(0, i) = {anrede[i].unicode(), 0};
        // The trailing slash matters because file names are appended directly to this path. The
        // folder itself is not created here, so a test can check that leaving without saving never
        // makes it.
        z.Zielordner = tmp.path() + QStringLiteral("/Dokumente/");
        z.Temppfad = tmp.path() + QStringLiteral("/Temp");
        // Gives the temp folder a subfolder; the tests that leave the document expect Temppfad to
        // be empty afterwards, so leaving has to clear that subfolder too.
        QDir().mkpath(z.Temppfad + QStringLiteral("/Ungespeichert"));
        // The lambda reads uhr on each call, so a test that moves uhr changes the next clock tick
        // and the name of the next save.
        dialog.Uhr = [this] { return uhr; };
        // Every box is appended to meldungen in order, so no modal box blocks the test.
        dialog.Meldungsbox = [this](QWidget*, QMessageBox::Icon art, const QString& text,
                                    const QString& zusatz) {
            meldungen.push_back({art, text, zusatz});
        };
        // The two signals are recorded by name in the order they arrive, so a test can compare the
        // exact sequence.
        QObject::connect(&dialog, &TSpeicherdialog_klein::Gespeichert,
                         [this] { signale << QStringLiteral("Gespeichert"); });
        QObject::connect(&dialog, &TSpeicherdialog_klein::Dokument_verlassen,
                         [this] { signale << QStringLiteral("Dokument_verlassen"); });
    }

    // A document opened from a file in the documents folder.
    void Geoeffnet() {
        // The folder has to exist before Speichern writes into it.
        QDir().mkpath(z.Zielordner);
        // Same date-and-name pattern the dialog produces, and earlier than the probe's clock, so
        // Dokumente() lists this file before any file the dialog saves.
        z.Dateiname = z.Zielordner + QStringLiteral("2013-01-01 10-00-00 Brief.qxt");
        // The check expects Speichern to give a false value when the write succeeds; the two flags
        // that follow make the page look like a loaded document.
        QVERIFY(!Speichern(z, z.Dateiname));
        z.Dokument_geladen = true;
        z.Dokumentname = QStringLiteral("Brief");
    }
    // Names of the files in the documents folder, sorted by name; a missing folder gives an empty
    // list.
    QStringList Dokumente() const { return QDir(z.Zielordner).entryList(QDir::Files, QDir::Name); }
    // True only when every cell is free, which is how the tests see that leaving the document
    // cleared the page.
    bool Leer() const {
        for (const TBuchstabe& b : z.BuchstabenFeld.Zellen()) {
            if (!b.frei()) return false;
        }
        return true;
    }
    template <typename T>
    T* finde(const char* name) const {
        // Looks the child up by object name; the result is null when no child has that name.
        return dialog.findChild<T*>(QLatin1String(name));
    }
};
}  // namespace

class SpeicherdialogTest : public QObject {
    Q_OBJECT

  private slots:
    void aufbauUndNamen() {
        Dialogprobe p;
        QCOMPARE(p.dialog.windowTitle(), QStringLiteral("Speichern..."));
        QVERIFY(!p.dialog.isModal());
        QCOMPARE(p.dialog.bSpeichern->text(), QStringLiteral("Speichern"));
        QCOMPARE(p.dialog.bBeenden->text(), QStringLiteral("ohne Speichern beenden"));
        QCOMPARE(p.dialog.bAbbrechen->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(p.dialog.lAnzeige->text(),
                 QStringLiteral("Soll das Dokument gespeichert werden?"));
        // The name field accepts 39 characters at most.
        QCOMPARE(p.dialog.NameEdit->maxLength(), 39);
        QStringList beschriftungen;
        // Collects the texts of every label in the input panel, so the three captions can be
        // looked up in any order.
        for (QLabel* l : p.dialog.Panel_Eingabe->findChildren<QLabel*>()) {
            beschriftungen << l->text();
        }
        for (const char* text : {"Bezeichnung", "Datum", "Uhrzeit"}) {
            QVERIFY2(beschriftungen.contains(QLatin1String(text)), text);
        }
        // Both panels take one place: the dialog keeps its size whichever is shown.
        p.dialog.show();
        // What a screen reader hears: its own name, or the text a label shows.
        for (QWidget* w : p.dialog.findChildren<QWidget*>()) {
            // Each widget must give a screen reader a non-empty name; when one fails, its object
            // name is printed.
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(zugang && !zugang->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName()));
        }
        // Size with the input panel shown; the close request below on an opened document switches
        // to the question panel, and the size must not change.
        const QSize eingabe = p.dialog.size();
        p.z.Schliessen_angefordert = true;
        p.Geoeffnet();
        p.dialog.Zeigen();
        QCOMPARE(p.dialog.size(), eingabe);
    }

    void namensfeldLehntNeunZeichenAbUndNimmtHoechstens39() {
        Dialogprobe p;
        Speichern_mit_Dialog(p.z, p.dialog, nullptr);
        QLineEdit* feld = p.dialog.NameEdit;
        QCOMPARE(feld->text(), QString());  // the design text is never shown
        // Nine characters in this string are rejected one by one (quote, star, slash, colon, the
        // two angle brackets, question mark, backslash and bar), leaving "Brief 1".
        QTest::keyClicks(feld, QStringLiteral("B\"r*i/e:f< >1?\\|"));
        QCOMPARE(feld->text(), QStringLiteral("Brief 1"));
        // After the seven characters already there, only 32 of the 40 x are taken, reaching the 39
        // limit.
        QTest::keyClicks(feld, QString(40, u'x'));
        QCOMPARE(feld->text().size(), 39);

        feld->clear();
        QApplication::clipboard()->setText(QStringLiteral("Brief: an \"Anna\"?"));
        // Pasting goes through the same filter: the colon, the quotes and the question mark are
        // dropped.
        feld->paste();
        QCOMPARE(feld->text(), QStringLiteral("Brief an Anna"));
    }

    void enterSpeichertNeuesDokumentUnterDatiertemNamen() {
        Dialogprobe p;
        // A page with no file yet needs a name, so the call reports Dialog_zeigen and opens the
        // input panel.
        QCOMPARE(Speichern_mit_Dialog(p.z, p.dialog, nullptr), Speicherausgang::Dialog_zeigen);
        QVERIFY(p.dialog.isVisible());
        QVERIFY(p.dialog.Panel_Eingabe->isVisible());
        QVERIFY(!p.dialog.Panel_Anzeigen->isVisible());
        // The slash is filtered out, so the document is named "Brief".
        QTest::keyClicks(p.dialog.NameEdit, QStringLiteral("Brief/"));
        QTest::keyClick(p.dialog.NameEdit, Qt::Key_Return);

        QCOMPARE(p.Dokumente(), QStringList{QStringLiteral("2013-01-31 14-05-09 Brief.qxt")});
        Zustand gelesen;
        // Laden, like Speichern, gives a false value on success; the reloaded grid must equal the
        // typed one.
        QVERIFY(!Laden(gelesen, p.z.Dateiname));
        QCOMPARE(gelesen.BuchstabenFeld, p.z.BuchstabenFeld);
        QCOMPARE(gelesen.BuchstabenFeld(0, 6), (TBuchstabe{u'A', 0}));
        QCOMPARE(p.z.Dokumentname, QStringLiteral("Brief"));
        QVERIFY(p.z.Dokument_gespeichert);
        QCOMPARE(p.signale, QStringList{QStringLiteral("Gespeichert")});
        QVERIFY(p.meldungen.empty());  // the dialog's save shows no success message
        QVERIFY(!p.dialog.isVisible());
        QVERIFY(!p.Leer());  // the document stays open

        // The next save command writes the same file and says so.
        p.uhr = Jetzt.addSecs(30);
        QCOMPARE(Speichern_mit_Dialog(p.z, p.dialog, nullptr), Speicherausgang::Gespeichert);
        QCOMPARE(p.Dokumente().size(), 1);
        QCOMPARE(p.meldungen.size(), std::size_t{1});
        QCOMPARE(p.meldungen[0].art, QMessageBox::NoIcon);  // a result: a plain box
        QCOMPARE(p.meldungen[0].text,
                 QStringLiteral("Das Dokument \"Brief\" wurde erfolgreich gespeichert."));
        QCOMPARE(Titel_nach_Speichern(p.z), QStringLiteral("PC-Tastrolix - Brief"));
    }

    // A document opened from a file is saved without the dialog, into a new file dated by the
    // probe clock beside the old one, so the folder holds two files.
    void geoeffnetesDokumentWirdOhneDialogNeuDatiertGespeichert() {
        Dialogprobe p;
        p.Geoeffnet();
        QCOMPARE(Speichern_mit_Dialog(p.z, p.dialog, nullptr), Speicherausgang::Gespeichert);
        QVERIFY(!p.dialog.isVisible());
        // The name field is still filled with the document name although the dialog stays hidden.
        QCOMPARE(p.dialog.NameEdit->text(), QStringLiteral("Brief"));
        QCOMPARE(p.Dokumente().size(), 2);
        QCOMPARE(p.meldungen.back().text,
                 QStringLiteral("Das Dokument \"Brief\" wurde erfolgreich gespeichert."));
    }

    void schliessenFragtUndSpeichertFrischDatiert() {
        Dialogprobe p;
        p.Geoeffnet();
        Schliessen_anfordern(p.z, p.dialog);
        // An opened document has a file name, so the question panel is shown instead of the name
        // field, and the clock timer is not started.
        QVERIFY(p.z.Schliessen_angefordert && p.z.Schliessen_nach_Speichern);
        QVERIFY(p.dialog.Panel_Anzeigen->isVisible());
        QVERIFY(!p.dialog.Panel_Eingabe->isVisible());
        QVERIFY(!p.dialog.Timer1.isActive());
        // Shown with a plain line break: no blank at the start of the second line.
        QCOMPARE(
            p.dialog.lAnzeige->text(),
            QStringLiteral("Soll das Dokument \"Brief\" \nvor dem Beenden gespeichert werden?"));

        // Saving writes a freshly dated file beside the opened one, then the document is left:
        // Gespeichert comes before Dokument_verlassen, the page and temp folder are cleared, and
        // the close flag is reset.
        QTest::mouseClick(p.dialog.bSpeichern, Qt::LeftButton);
        QCOMPARE(p.Dokumente(), QStringList({QStringLiteral("2013-01-01 10-00-00 Brief.qxt"),
                                             QStringLiteral("2013-01-31 14-05-09 Brief.qxt")}));
        QCOMPARE(p.signale, QStringList({QStringLiteral("Gespeichert"),
                                         QStringLiteral("Dokument_verlassen")}));
        QVERIFY(p.Leer());
        QVERIFY(QDir(p.z.Temppfad).isEmpty());
        QVERIFY(!p.z.Schliessen_nach_Speichern);
        QVERIFY(!p.dialog.isVisible());
    }

    // A page with a name but no file: the close request asks for the name, prefilled with that
    // name.
    void ohneSpeichernBeendenSchreibtNichts() {
        Dialogprobe p;
        p.z.Dokumentname = QStringLiteral("Entwurf");
        Schliessen_anfordern(p.z, p.dialog);
        QVERIFY(p.dialog.Panel_Eingabe->isVisible());  // no file yet: the name is asked for
        QCOMPARE(p.dialog.NameEdit->text(), QStringLiteral("Entwurf"));

        QTest::mouseClick(p.dialog.bBeenden, Qt::LeftButton);
        // Leaving without saving writes nothing, so the documents folder is never even created.
        QVERIFY(!QDir(p.z.Zielordner).exists());
        QCOMPARE(p.signale, QStringList{QStringLiteral("Dokument_verlassen")});
        QVERIFY(p.Leer());
        QVERIFY(QDir(p.z.Temppfad).isEmpty());
        QVERIFY(!p.z.Dokument_gespeichert && !p.z.Dokument_geladen);
        QVERIFY(!p.dialog.isVisible());
    }

    void abbrechenSchliessfeldUndEscapeAendernNichts() {
        Dialogprobe p;
        p.Geoeffnet();
        // Three ways to dismiss the same close question: 0 the cancel button, 1 the window's close
        // box, 2 Escape; each must hide the dialog and change nothing else.
        for (int weg = 0; weg < 3; ++weg) {
            Schliessen_anfordern(p.z, p.dialog);
            QVERIFY(p.dialog.isVisible());
            if (weg == 0) QTest::mouseClick(p.dialog.bAbbrechen, Qt::LeftButton);
            if (weg == 1) p.dialog.close();
            if (weg == 2) QTest::keyClick(&p.dialog, Qt::Key_Escape);
            QVERIFY2(!p.dialog.isVisible(), qPrintable(QString::number(weg)));
            QVERIFY(p.signale.isEmpty());
            QCOMPARE(p.Dokumente().size(), 1);
            QVERIFY(!p.Leer());
            QVERIFY(p.z.Schliessen_nach_Speichern);  // stays set until the window is shown again
        }
    }

    // After a cancelled close request the next save through the dialog also leaves the document.
    void nachAbgebrochenemSchliessenVerlaesstAuchDasSpeichern() {
        Dialogprobe p;
        Schliessen_anfordern(p.z, p.dialog);
        QTest::mouseClick(p.dialog.bAbbrechen, Qt::LeftButton);
        // Clears the close request as the save button does, while Schliessen_nach_Speichern is
        // still set from the cancelled close.
        p.z.Schliessen_angefordert = false;  // the toolbar button
        Speichern_mit_Dialog(p.z, p.dialog, nullptr);
        QTest::keyClicks(p.dialog.NameEdit, QStringLiteral("Notiz"));
        // Key_Enter from the keypad saves as Return does, and because the flag is still set the
        // save also leaves the document.
        QTest::keyClick(p.dialog.NameEdit, Qt::Key_Enter);
        QCOMPARE(p.Dokumente(), QStringList{QStringLiteral("2013-01-31 14-05-09 Notiz.qxt")});
        QCOMPARE(p.signale.back(), QStringLiteral("Dokument_verlassen"));
    }

    void fehlschlagZeigtDenGrundUndBleibtImDialog() {
        Dialogprobe p;
        // Creates an ordinary file and puts the documents folder below it, so the folder cannot be
        // made and the write fails.
        QFile datei(p.tmp.path() + QStringLiteral("/kein Ordner"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        p.z.Zielordner = datei.fileName() + QStringLiteral("/");
        // Set so that a successful save would also leave; the checks below show that a failed one
        // neither signals nor clears the page.
        p.z.Schliessen_nach_Speichern = true;
        Speichern_mit_Dialog(p.z, p.dialog, nullptr);
        QTest::keyClicks(p.dialog.NameEdit, QStringLiteral("Brief"));
        QTest::keyClick(p.dialog.NameEdit, Qt::Key_Return);
        QCOMPARE(p.meldungen.size(), std::size_t{1});
        QCOMPARE(p.meldungen[0].art, QMessageBox::Critical);
        QVERIFY(p.meldungen[0].text.startsWith(QStringLiteral("Datei \"")));
        QVERIFY(p.dialog.isVisible());
        QVERIFY(p.signale.isEmpty());
        QVERIFY(!p.Leer());
        QVERIFY(!p.z.Dokument_gespeichert);
        // A failed save leaves the document without a file name.
        QVERIFY(p.z.Dateiname.isEmpty());
    }

    // An opened document whose folder has vanished: the save command shows an error box with
    // the German text and, below it, the file layer's reason; the document keeps its file.
    void fehlgeschlagenerSpeicherbefehlZeigtEineFehlerboxMitDemGrund() {
        Dialogprobe p;
        p.Geoeffnet();
        const QString datei = p.z.Dateiname;
        // Removing the folder makes writing the new dated file fail.
        QVERIFY(QDir(p.z.Zielordner).removeRecursively());
        // Puts the real message box back, so the error is shown as a QMessageBox.
        p.dialog.Meldungsbox = p.echte_Meldungsbox;
        QWidget schreibmaschine;
        schreibmaschine.show();
        // Constructed with Return; its gesehen list is expected to hold exactly the one box raised
        // by the failed save.
        Boxantwort ok(Qt::Key_Return);
        QCOMPARE(Speichern_mit_Dialog(p.z, p.dialog, &schreibmaschine),
                 Speicherausgang::Fehlgeschlagen);
        QCOMPARE(ok.gesehen.size(), std::size_t{1});
        const Gesehene_Box& box = ok.gesehen[0];
        QCOMPARE(box.art, QMessageBox::Critical);
        QCOMPARE(box.titel, QStringLiteral("PC-Tastrolix"));
        QCOMPARE(box.text, QStringLiteral("Speichern fehlgeschlagen."));
        // Only the start of the extra text is fixed: the full path and a German sentence; the
        // system's reason after it varies, so the length check just requires that something
        // follows.
        const QString anfang = QStringLiteral("Datei \"") + p.z.Zielordner +
                               QStringLiteral(
                                   "2013-01-31 14-05-09 Brief.qxt\" kann nicht "
                                   "erstellt werden. ");
        QVERIFY2(box.zusatz.startsWith(anfang), qPrintable(box.zusatz));
        QVERIFY2(box.zusatz.size() > anfang.size(), "the system's reason follows");
        QCOMPARE(box.knoepfe, QMessageBox::Ok);
        QVERIFY(!p.dialog.isVisible());
        QVERIFY(p.signale.isEmpty());
        // On failure the document keeps its old file and name.
        QCOMPARE(p.z.Dateiname, datei);
        QCOMPARE(p.z.Dokumentname, QStringLiteral("Brief"));
        QVERIFY(!p.Leer());
    }

    void uhrZeigtDatumUndZeitAlleHundertMillisekunden() {
        Dialogprobe p;
        // The clock timer runs only while the dialog is open.
        QVERIFY(!p.dialog.Timer1.isActive());
        Speichern_mit_Dialog(p.z, p.dialog, nullptr);
        QCOMPARE(p.dialog.Timer1.interval(), 100);
        QVERIFY(p.dialog.Timer1.isActive());
        // Date labels use dots between the parts; the time label adds " Uhr".
        QCOMPARE(p.dialog.lDatum->text(), QStringLiteral("31.01.2013"));
        QCOMPARE(p.dialog.lUhrzeit->text(), QStringLiteral("14:05:09 Uhr"));
        p.uhr = QDateTime(QDate(2013, 2, 1), QTime(0, 0, 1));
        // Waits up to a second for a 100 ms tick to read the moved clock; the date label changes
        // in the same tick.
        QTRY_COMPARE_WITH_TIMEOUT(p.dialog.lUhrzeit->text(), QStringLiteral("00:00:01 Uhr"), 1000);
        QCOMPARE(p.dialog.lDatum->text(), QStringLiteral("01.02.2013"));
        QTest::mouseClick(p.dialog.bAbbrechen, Qt::LeftButton);
        // Cancelling stops the timer.
        QVERIFY(!p.dialog.Timer1.isActive());
    }
};

TASTROLIX_TEST_MAIN(SpeicherdialogTest)
#include "speicherdialog_test.moc"
