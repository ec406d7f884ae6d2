// Templates as the user makes and removes them: the editor's controls and initial values, saving
// through "Vorlage speichern..." with its refusals and the overwrite question, the new template
// in both choosers once the page is left, and "Vorlage löschen" with its refusal and question.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Fensterhilfen.h"
#include "assistant/TAssistent.h"
#include "assistant/TVorlageneditor.h"
#include "storage/logik/Vorlage.h"

namespace {
// One message box as the assistant asked it: the icon, the text and the buttons it offered, so
// that a test can check what was asked without a modal dialog appearing.
struct Box {
    QMessageBox::Icon art;
    QString text;
    QMessageBox::StandardButtons knoepfe;
};

// An assistant on a home folder of its own, on the page "Vorlage erstellen"; boxes are recorded
// and answered with `antwort`.
struct Editorprobe {
    // Removed with the probe; the assistant's document folder is built under it, so every template
    // a test saves lands in this directory and vanishes afterwards.
    QTemporaryDir heim;
    // The state the assistant writes into; tests read Vorlagenpfad, Auftrag, Schriftart,
    // Zeichendichte and Vorlagenname from it.
    Zustand z;
    Soundrecorder ton;
    QWidget schreibmaschine;
    // Declared after z, ton and schreibmaschine, so it is destroyed before them and the window
    // never outlives what it was given.
    std::unique_ptr<TAssistent> fenster;
    // Every box in the order it was asked; tests clear it before a step to count only that step's
    // boxes.
    std::vector<Box> boxen;
    // The button the hook returns when the box offers it; changed between steps to answer a
    // question with No, Cancel or Yes.
    QMessageBox::StandardButton antwort = QMessageBox::Yes;

    // The hook is set before show() so no real box can ever block the test; the short wait lets
    // the window settle before the tab is switched.
    Editorprobe() {
        fenster =
            std::make_unique<TAssistent>(z, ton,
                                         Ordnerquellen{heim.path() + QStringLiteral("/Dokumente"),
                                                       {QStringLiteral(TASTROLIX_STARTERBAUM)}});
        // Returns `antwort` only if the box offers it, otherwise Ok: with antwort No, a
        // Yes|No|Cancel question gets No, while a plain notice offering only Ok gets Ok.
        fenster->Meldungsbox = [this](QMessageBox::Icon art, const QString& text,
                                      QMessageBox::StandardButtons knoepfe) {
            boxen.push_back({art, text, knoepfe});
            return knoepfe.testFlag(antwort) ? antwort : QMessageBox::Ok;
        };
        fenster->Schreibmaschine_setzen(&schreibmaschine);
        fenster->show();
        QTest::qWait(10);
        // Index 2 is the page "Vorlage erstellen"; the tests switch to index 1 to leave it, which
        // is when the choosers are refilled.
        reiter()->setCurrentIndex(2);
    }

    // Finds a control by its object name anywhere under the window; a missing name aborts the
    // whole run instead of returning null to the caller.
    template <typename T>
    T* finde(const char* name) const {
        auto* w = fenster->findChild<T*>(QString::fromUtf8(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QTabWidget* reiter() const { return finde<QTabWidget>("RegisterFeld"); }
    TVorlageneditor* editor() const { return fenster->findChild<TVorlageneditor*>(); }
    // The file a saved template is expected in, e.g. "Breit" gives Vorlagenpfad + "/Breit.qxv".
    QString vorlage(const QString& name) const {
        return z.Vorlagenpfad + u'/' + name + QStringLiteral(".qxv");
    }
    // "Vorlage speichern" on the editor, then `name` typed into the dialog and saved.
    void speichern(const QString& name) const {
        // Opens the save dialog; the dialog object is then fetched from the editor, so it must
        // exist by the time click() returns.
        finde<QPushButton>("Vorlage_Speichern_Button")->click();
        TVorlagen_Dialog* dialog = editor()->Dialog();
        // QVERIFY only returns from this helper on failure; the calling test goes on, but the
        // failure is still recorded.
        QVERIFY(dialog && dialog->isVisible());
        dialog->Name_edit->setText(name);
        // Return in the name field triggers saving the same way the dialog's own button does.
        QTest::keyClick(dialog->Name_edit, Qt::Key_Return);
        QTest::qWait(1);  // a dialog that saved discards itself
    }
    QStringList liste(const char* box) const {
        QStringList aus;
        auto* wahl = finde<QComboBox>(box);
        for (int i = 0; i < wahl->count(); ++i) aus << wahl->itemText(i);
        return aus;
    }
};
}  // namespace

class VorlagenErstellenTest : public QObject {
    Q_OBJECT

  private slots:
    // Tests close and reopen windows; without this, closing the last one would end the application
    // mid-run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each number of the density scale stands centred under its tick, at every width of the
    // window: the middle of its ink no more than a pixel and a half beside the tick's.
    void skalaZahlenStehenUnterIhrenStrichen() {
        Editorprobe p;
        auto* regler = p.finde<QSlider>("TrackBar2");
        QTRY_VERIFY(regler->isVisible());
        QWidget* skala = nullptr;
        for (auto* w : p.editor()->findChildren<QWidget*>()) {
            // The scale is found by its accessible name, which lists its three numbers; if several
            // widgets match, the last one wins.
            if (w->accessibleName() == QStringLiteral("10 11 12")) skala = w;
        }
        QVERIFY(skala);
        // Three widths, the smallest just under 650, so the centring is checked when the layout
        // stretches the scale and not only at one size.
        for (const int breite : {649, 900, 1400}) {
            p.fenster->resize(breite, p.fenster->height());
            QTRY_COMPARE(p.fenster->width(), breite);
            // Waits until the layout has resized both widgets to the same width, so the slider's
            // columns and the scale's columns can be compared.
            QTRY_VERIFY(skala->width() > 150 && regler->width() == skala->width());
            // The ticks: the columns that are not background in the slider's lowest quarter, in
            // the editor's coordinates.
            const QImage strichbild = regler->grab().toImage();
            std::vector<double> striche;
            int anfang = -1;
            // x runs one past the last column so that a tick touching the right edge is still
            // closed: at x == width the inner loop does not run, so tinte stays false.
            for (int x = 0; x <= strichbild.width(); ++x) {
                bool tinte = false;
                for (int y = strichbild.height() * 3 / 4;
                     x < strichbild.width() && y < strichbild.height(); ++y) {
                    // Any pixel darker than gray 235 counts as ink; only the lowest quarter is
                    // scanned, where the ticks are drawn below the groove.
                    tinte |= qGray(strichbild.pixel(x, y)) < 235;
                }
                if (tinte && anfang < 0) anfang = x;
                if (!tinte && anfang >= 0) {
                    // A run of ink from column anfang to x-1 has its middle at (anfang + x - 1) /
                    // 2, e.g. columns 40 to 42 give 41; the slider's offset moves it into editor
                    // coordinates.
                    striche.push_back(regler->mapTo(p.editor(), QPoint(0, 0)).x() +
                                      (anfang + x - 1) / 2.0);
                    anfang = -1;
                }
            }
            // Three ticks, one for each of the numbers 10, 11 and 12.
            QCOMPARE(striche.size(), std::size_t{3});
            // Each number's ink between the middles to the neighbouring ticks.
            const QImage zahlen = skala->grab().toImage();
            const int links = skala->mapTo(p.editor(), QPoint(0, 0)).x();
            for (std::size_t i = 0; i < striche.size(); ++i) {
                // Each number is searched only between the midpoints to its neighbouring ticks;
                // with ticks at 100, 300 and 500, the windows are [links, 200), [200, 400) and
                // [400, links + width).
                const double von = i == 0 ? links : (striche[i - 1] + striche[i]) / 2;
                const double bis = i + 1 == striche.size() ? links + zahlen.width()
                                                           : (striche[i] + striche[i + 1]) / 2;
                int erste = zahlen.width(), letzte = -1;
                for (int x = 0; x < zahlen.width(); ++x) {
                    if (links + x < von || links + x >= bis) continue;
                    for (int y = 0; y < zahlen.height(); ++y) {
                        // Digits use a darker threshold (gray below 200) than the ticks do.
                        if (qGray(zahlen.pixel(x, y)) >= 200) continue;
                        erste = std::min(erste, x);
                        letzte = std::max(letzte, x);
                    }
                }
                const double mitte = links + (erste + letzte) / 2.0;
                // letzte >= erste fails when no ink was found, since erste starts at the width and
                // letzte at -1.
                QVERIFY2(letzte >= erste && std::abs(mitte - striche[i]) <= 1.5,
                         qPrintable(QStringLiteral("%1 bei Breite %2: Strich %3, Zahl %4")
                                        .arg(10 + i)
                                        .arg(breite)
                                        .arg(striche[i])
                                        .arg(mitte)));
            }
        }
    }

    void editorBeginntMitSeinenAnfangswerten() {
        Editorprobe p;
        QVERIFY(p.finde<QRadioButton>("Format_A4")->isChecked());
        QVERIFY(p.finde<QRadioButton>("Zeilenabstand_0")->isChecked());
        QCOMPARE(p.finde<QRadioButton>("Zeilenabstand_1")->text(),
                 QStringLiteral("eineinviertelfacher  (1.25)"));
        // Initial margins in the order left, top, right, bottom; every field accepts 6 to 40.
        const std::pair<const char*, int> raender[] = {{"RandLinks_Spin", 35},
                                                       {"RandOben_Spin", 15},
                                                       {"RandRechts_Spin", 15},
                                                       {"RandUnten_Spin", 20}};
        for (const auto& [name, wert] : raender) {
            QCOMPARE(p.finde<QSpinBox>(name)->value(), wert);
            QCOMPARE(p.finde<QSpinBox>(name)->minimum(), 6);
            QCOMPARE(p.finde<QSpinBox>(name)->maximum(), 40);
        }
        QCOMPARE(p.liste("Schriftart_Box"),
                 (QStringList{"Courier New", QString::fromUtf8("Dislexi\u00e6"), "Erika Ormig",
                              "GF Halda Normal", "GF Halda Smashed", "Pookie"}));
        QCOMPARE(p.finde<QComboBox>("Schriftart_Box")->currentText(),
                 QStringLiteral("Courier New"));
        QCOMPARE(p.finde<QLabel>("Label13")->text(), QStringLiteral("10 Zeichen auf 25,4 mm"));
        QCOMPARE(
            p.finde<QPlainTextEdit>("Memo3")->toPlainText(),
            QStringLiteral("Dieser Text wurde mit\ndem Zeichensatz\n\"Courier New\" geschrieben"));
        QCOMPARE(p.finde<QPushButton>("Vorlage_Speichern_Button")->toolTip(),
                 QStringLiteral("Vorlage speichern..."));

        // Choosing a font writes it into the shared state and renews the preview's font and its
        // sample sentence.
        p.finde<QComboBox>("Schriftart_Box")->setCurrentText(QStringLiteral("Pookie"));
        QCOMPARE(p.z.Schriftart, QStringLiteral("Pookie"));
        QCOMPARE(p.finde<QPlainTextEdit>("Memo3")->font().family(), QStringLiteral("Pookie"));
        QVERIFY(p.finde<QPlainTextEdit>("Memo3")->toPlainText().endsWith("\"Pookie\" geschrieben"));
        // The slider value goes straight into the label text as characters per inch.
        p.finde<QSlider>("TrackBar2")->setValue(12);
        QCOMPARE(p.finde<QLabel>("Label13")->text(), QStringLiteral("12 Zeichen auf 25,4 mm"));
    }

    // An A3 template of 12 characters an inch at one and a half spacing: saved, listed in both
    // choosers once the page is left, and the next job is a new empty document.
    void vorlageSpeichernUndWaehlen() {
        Editorprobe p;
        p.finde<QRadioButton>("Format_A3")->setChecked(true);
        p.finde<QRadioButton>("Zeilenabstand_2")->setChecked(true);
        for (const char* rand :
             {"RandLinks_Spin", "RandOben_Spin", "RandRechts_Spin", "RandUnten_Spin"}) {
            // 6 is the lowest value the margin fields allow.
            p.finde<QSpinBox>(rand)->setValue(6);
        }
        p.finde<QSlider>("TrackBar2")->setValue(12);
        p.speichern(QStringLiteral("Breit"));
        // No box at all means no refusal and no overwrite question was raised.
        QVERIFY(p.boxen.empty());
        QVERIFY(!p.editor()->Dialog());
        // After saving, the next job is a new empty document, neither loading a template nor
        // loading a file.
        QVERIFY(p.z.Auftrag.Neu && !p.z.Auftrag.Vorlage && !p.z.Auftrag.Laden);

        Zustand gelesen;
        // The check passes when Vorlage_Laden returns a false or zero value, which these tests
        // treat as a successful read.
        QVERIFY(!Vorlage_Laden(gelesen, p.vorlage(QStringLiteral("Breit"))));
        QCOMPARE(gelesen.Blattbreite_mm, 297);
        QCOMPARE(gelesen.Zeilenabstand, 150);
        QCOMPARE(gelesen.Spalten_max, 133);
        QCOMPARE(gelesen.Zeilen_max, 83);

        // The chooser is not refilled while the editor page stays open; only leaving the page adds
        // the new template.
        QVERIFY(!p.liste("Vorlagen_Box").contains(QStringLiteral("Breit")));
        p.reiter()->setCurrentIndex(1);
        QVERIFY(p.liste("Vorlagen_Box").contains(QStringLiteral("Breit")));
        QVERIFY(p.liste("Vorlagen_Box2").contains(QStringLiteral("Breit")));
    }

    // Four different margins: each reaches the template from its own field.
    void jederRandAusSeinemFeld() {
        Editorprobe p;
        const std::pair<const char*, int> raender[] = {{"RandLinks_Spin", 11},
                                                       {"RandOben_Spin", 17},
                                                       {"RandRechts_Spin", 23},
                                                       {"RandUnten_Spin", 29}};
        for (const auto& [name, wert] : raender) p.finde<QSpinBox>(name)->setValue(wert);
        p.speichern(QStringLiteral("Raender"));
        QVERIFY(p.boxen.empty());
        Zustand gelesen;
        QVERIFY(!Vorlage_Laden(gelesen, p.vorlage(QStringLiteral("Raender"))));
        QCOMPARE(gelesen.Rand_links, 11);
        QCOMPARE(gelesen.Rand_oben, 17);
        QCOMPARE(gelesen.Rand_rechts, 23);
        QCOMPARE(gelesen.Rand_unten, 29);
    }

    void namenspruefungUndUeberschreiben() {
        Editorprobe p;
        // The slider value is set before the dialog is opened, and this value is the one that
        // finally reaches the overwritten file.
        p.finde<QSlider>("TrackBar2")->setValue(11);  // taken when the dialog is opened
        // Both an empty name and a blank one are refused with the same notice, and the dialog
        // stays open for a second try.
        for (const QString& leer : {QString(), QStringLiteral(" ")}) {
            p.speichern(leer);
            QCOMPARE(p.boxen.back().text,
                     QStringLiteral("Bitte geben Sie der Vorlage einen Namen!"));
            QVERIFY(p.editor()->Dialog()->isVisible());
        }
        p.boxen.clear();
        // A name leading out of the template folder is refused with a single critical box, and no
        // file appears above the folder.
        p.speichern(QStringLiteral("../Hinaus"));
        QCOMPARE(p.boxen.size(), std::size_t{1});
        QCOMPARE(p.boxen[0].art, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(p.z.Vorlagenpfad + QStringLiteral("/../Hinaus.qxv")));

        // An existing template: No keeps it and the dialog, Yes overwrites.
        p.boxen.clear();
        p.antwort = QMessageBox::No;
        // The existing file's bytes are kept so that answering No can be shown to leave the file
        // untouched.
        const QByteArray vorher = [&] {
            QFile f(p.vorlage(QStringLiteral("A4 Standard")));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        TVorlagen_Dialog* dialog = p.editor()->Dialog();
        QTreeWidgetItem* standard = nullptr;
        for (QTreeWidgetItemIterator it(dialog->Pfad_Liste); *it; ++it) {
            if ((*it)->text(0) == QStringLiteral("A4 Standard")) standard = *it;
        }
        QVERIFY(standard);
        // The signal is emitted directly; a double-click on an existing template takes its name
        // and at once asks about overwriting.
        emit dialog->Pfad_Liste->itemDoubleClicked(standard, 0);
        QCOMPARE(dialog->Name_edit->text(), QStringLiteral("A4 Standard"));
        QCOMPARE(p.boxen.size(), std::size_t{1});
        QCOMPARE(p.boxen[0].text,
                 QString::fromUtf8("Wollen Sie die vorhandene Vorlage überschreiben?"));
        QCOMPARE(p.boxen[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(dialog->isVisible());
        QFile f(p.vorlage(QStringLiteral("A4 Standard")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
        f.close();
        p.antwort = QMessageBox::Yes;
        // Saving again with Yes replaces the file, which now carries the density of 11 set at the
        // start.
        dialog->Speicher_Button->click();
        Zustand gelesen;
        QVERIFY(!Vorlage_Laden(gelesen, p.vorlage(QStringLiteral("A4 Standard"))));
        QCOMPARE(gelesen.Zeichendichte, 11);
    }

    void loeschenVerweigertFragtUndLoescht() {
        Editorprobe p;
        // The template is saved on the editor page, then the page is left so that both choosers
        // list it.
        p.speichern(QStringLiteral("Weg"));
        p.reiter()->setCurrentIndex(1);
        auto* loeschen = p.finde<QPushButton>("btDeleteVorlage");
        QCOMPARE(loeschen->text(), QString::fromUtf8("Vorlage lö&schen"));
        QCOMPARE(loeschen->accessibleName(), QString::fromUtf8("Vorlage löschen"));

        p.boxen.clear();
        // The template "A4 Standard" is refused: no question is asked, and its file stays.
        p.finde<QComboBox>("Vorlagen_Box")->setCurrentText(QStringLiteral("A4 Standard"));
        loeschen->click();
        QCOMPARE(p.boxen.back().text,
                 QString::fromUtf8("Sie können die Vorlage \"A4 Standard\" nicht löschen."));
        QVERIFY(QFileInfo::exists(p.vorlage(QStringLiteral("A4 Standard"))));

        p.boxen.clear();
        p.finde<QComboBox>("Vorlagen_Box")->setCurrentText(QStringLiteral("Weg"));
        // Both No and Cancel keep the file and the selection; boxen[0] is the question from the
        // first click.
        for (auto nein : {QMessageBox::No, QMessageBox::Cancel}) {
            p.antwort = nein;
            loeschen->click();
            QVERIFY(QFileInfo::exists(p.vorlage(QStringLiteral("Weg"))));
            QCOMPARE(p.finde<QComboBox>("Vorlagen_Box")->currentText(), QStringLiteral("Weg"));
        }
        QCOMPARE(p.boxen[0].art, QMessageBox::Information);
        QCOMPARE(p.boxen[0].text, QString::fromUtf8("Möchten Sie die Vorlage \"Weg\" löschen?"));
        QCOMPARE(p.boxen[0].knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

        // Yes deletes the file, drops the name from both choosers, and falls back to "A4 Standard"
        // in the chooser and in the state.
        p.antwort = QMessageBox::Yes;
        loeschen->click();
        QVERIFY(!QFileInfo::exists(p.vorlage(QStringLiteral("Weg"))));
        QVERIFY(!p.liste("Vorlagen_Box").contains(QStringLiteral("Weg")));
        QVERIFY(!p.liste("Vorlagen_Box2").contains(QStringLiteral("Weg")));
        QCOMPARE(p.finde<QComboBox>("Vorlagen_Box")->currentText(), QStringLiteral("A4 Standard"));
        QCOMPARE(p.z.Vorlagenname, QStringLiteral("A4 Standard"));
    }
};

TASTROLIX_TEST_MAIN(VorlagenErstellenTest)
#include "vorlagen_erstellen_test.moc"
