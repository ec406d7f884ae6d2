// The assistant as a user meets it: the start on a fresh documents folder, new documents and the
// hand-over to the typewriter window, the template description, the end after an unclean run,
// closing and starting again, and every command of the document tree.

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <deque>

#include <fcntl.h>
#include <unistd.h>

#include "Boxantwort.h"
#include "Fensterhilfen.h"
#include "assistant/TAssistent.h"
#include "assistant/TEinstellungsseite.h"
#include "storage/logik/Einstellungen.h"
#include "storage/logik/Vorlage.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
// The starter tree this repository ships for the installation.
QString Mitgelieferte_Benutzerdateien() {
    // The path is fixed when the program is built; it is the single starter source listed beside
    // the home's "Dokumente" folder in every probe below.
    return QStringLiteral(TASTROLIX_STARTERBAUM);
}

// One message box as it was asked for: its icon, its text and the buttons it offered, so a check
// can look at the kind and the choices as well as at the wording.
struct Box {
    QMessageBox::Icon art;
    QString text;
    QMessageBox::StandardButtons knoepfe;
};

// An assistant on a home folder of its own, with a stand-in for the typewriter window. Message
// boxes are recorded and answered with `antwort`; questions for a line of text take the next of
// `eingaben` (nothing: cancelled).
struct Assistentprobe {
    // Each probe has a home folder of its own, removed with the probe, so nothing one test leaves
    // on disk reaches the next.
    QTemporaryDir heim;
    Zustand z;
    Soundrecorder ton;
    // A plain widget given to the assistant as its typewriter window; whether it is shown while
    // the assistant is hidden tells whether a command handed the document over.
    QWidget schreibmaschine;
    std::unique_ptr<TAssistent> fenster;
    std::vector<Box> boxen;
    // Returned only when the box offers it; Yes by default, so a delete question is agreed to
    // unless a test says otherwise.
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
    // Saved before the recorder takes its place, so a test can put the real box back for a moment,
    // as the Escape case does.
    decltype(TAssistent::Meldungsbox) echte_Meldungsbox;  // the window's own, for real boxes
    // Taken from the front, one per question; a std::nullopt entry answers as Cancel does, while
    // an empty QString is an answer that happens to be empty.
    std::deque<std::optional<QString>> eingaben;
    // Every question the assistant asked, in order, so its title, wording and preset text can be
    // checked after the click.
    std::vector<Eingabefrage> fragen;
    // What the assistant's clock returns: a pasted copy is named from it, 2013-06-03 08-05-09
    // giving "2013-06-03 08-05-09 Brief".
    QDateTime uhr{QDate(2013, 6, 3), QTime(8, 5, 9)};

    // ungezeigt makes the window and its tree but does not show it, for the check that the first
    // showing does not read the folders again.
    enum class Start { gezeigt, ungezeigt };
    explicit Assistentprobe(Start start = Start::gezeigt) { starten(start); }

    // Each call makes a new assistant on the same folders; the recorder, the questions and the
    // clock are set before the window is shown, so messages raised while it starts already reach
    // them.
    void starten(Start start = Start::gezeigt) {
        fenster =
            std::make_unique<TAssistent>(z, ton,
                                         Ordnerquellen{heim.path() + QStringLiteral("/Dokumente"),
                                                       {Mitgelieferte_Benutzerdateien()}});
        // Kept before the next line replaces it, since the replacement hides the window's own box
        // for good.
        echte_Meldungsbox = fenster->Meldungsbox;
        fenster->Meldungsbox = [this](QMessageBox::Icon art, const QString& text,
                                      QMessageBox::StandardButtons knoepfe) {
            boxen.push_back({art, text, knoepfe});
            // The test's answer only where the box offers it, else Ok: with antwort Yes a
            // Yes|No|Cancel question gets Yes and an Ok-only box gets Ok.
            return knoepfe.testFlag(antwort) ? antwort : QMessageBox::Ok;
        };
        // With the deque empty every further question is taken as cancelled, so a surplus click
        // changes nothing on disk.
        fenster->Eingabe = [this](const Eingabefrage& frage) -> std::optional<QString> {
            fragen.push_back(frage);
            if (eingaben.empty()) return std::nullopt;
            std::optional<QString> eingabe;
            // The answer is moved out of the front slot before that slot is dropped, so the
            // returned optional does not refer to a removed element.
            eingabe.swap(eingaben.front());
            eingaben.pop_front();
            return eingabe;
        };
        // Every reading of the clock gives the same second, so names made from it are known in
        // advance.
        fenster->Uhr = [this] { return uhr; };
        // The assistant hands over to this widget; uebergeben below reads the result from its
        // visibility.
        fenster->Schreibmaschine_setzen(&schreibmaschine);
        // Returns with the window made but hidden; its first show() is then the test's own.
        if (start == Start::ungezeigt) return;
        fenster->show();
        // Lets the events queued by showing run before the caller looks at the tree or the boxes.
        QTest::qWait(10);
    }

    // Closes the assistant as the user would and starts the program again on the same folders.
    void neu_starten() {
        // Closed the way a user closes it, so that what the assistant writes on closing is on disk
        // before the window is destroyed.
        fenster->close();
        fenster.reset();
        // A fresh state, so what the new start knows can come only from the files the old one
        // left.
        z = Zustand{};
        starten();
    }

    // Paths under the documents folder the assistant put into the state; with no argument the
    // result ends in a slash.
    QString Doku(const QString& rest = {}) const { return z.Dokumentenpfad + u'/' + rest; }
    void Datei(const QString& rest) const {
        // The folders on the way are made first, so a path such as "Briefe/..." needs no separate
        // mkpath.
        QDir().mkpath(QFileInfo(Doku(rest)).absolutePath());
        QFile f(Doku(rest));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A few bytes of text, not a real document: the tree lists files by name, and only the
        // load test needs more, which it does not read from this file.
        f.write("Dokument");
    }

    template <typename T>
    T* finde(const char* name) const {
        // Looked up by object name among all descendants of the window.
        auto* w = fenster->findChild<T*>(QLatin1String(name));
        // Aborts at once on a missing control rather than returning null and failing later at a
        // less telling place.
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QTreeWidget* baum() const { return finde<QTreeWidget>("Pfad_Liste"); }
    QTabWidget* register_() const { return finde<QTabWidget>("RegisterFeld"); }
    // A real mouse click on the button, so the press goes through the widget as the user's does,
    // unlike calling click() directly.
    void klick(const char* knopf) const {
        QTest::mouseClick(finde<QPushButton>(knopf), Qt::LeftButton);
    }
    // The enabled state, which is how the assistant offers or withholds a command for the current
    // selection.
    bool aktiv(const char* knopf) const { return finde<QPushButton>(knopf)->isEnabled(); }

    // The tree's entries, each before its children, indented two blanks a level.
    QStringList eintraege() const {
        QStringList aus;
        // The iterator walks the whole tree in pre-order, so each entry comes just before its
        // children.
        for (QTreeWidgetItemIterator it(baum()); *it; ++it) {
            int tiefe = 0;
            // Depth is counted up the parent chain: a document in "Briefe" has one parent and gets
            // two blanks, as in "  2013-04-02 10-00-00 Neu".
            for (auto* k = (*it)->parent(); k; k = k->parent()) ++tiefe;
            aus << QString(2 * tiefe, u' ') + (*it)->text(0);
        }
        return aus;
    }
    QString gewaehlt() const {
        // Only the first selected entry counts; with no selection the result is an empty string.
        const auto liste = baum()->selectedItems();
        return liste.isEmpty() ? QString() : liste.first()->text(0);
    }
    QTreeWidgetItem* eintrag(const QString& text) const {
        // The first entry with exactly this text, in the same pre-order as eintraege().
        for (QTreeWidgetItemIterator it(baum()); *it; ++it) {
            if ((*it)->text(0) == text) return *it;
        }
        // qFatal does not return, so callers always receive an entry.
        qFatal("no entry %s", qPrintable(text));
    }
    // A click on the entry, as the user selects it.
    void waehlen(const QString& text) const {
        QTreeWidgetItem* k = eintrag(text);
        // Scrolled first so that the entry's rectangle lies in the viewport and the click lands on
        // it.
        baum()->scrollToItem(k);
        QTest::mouseClick(baum()->viewport(), Qt::LeftButton, {},
                          baum()->visualItemRect(k).center());
        QTest::qWait(1);  // the branches open and close once the click is over
        // The click must have selected exactly this entry; otherwise the test stops here, before
        // acting on a wrong selection.
        QCOMPARE(gewaehlt(), text);
    }
    void doppelklick(const QString& text) const {
        QTreeWidgetItem* k = eintrag(text);
        baum()->scrollToItem(k);
        const QPoint stelle = baum()->visualItemRect(k).center();
        // A press and release come first, as with a real double click, and the double-click event
        // follows at the same point.
        QTest::mouseClick(baum()->viewport(), Qt::LeftButton, {}, stelle);
        QTest::mouseDClick(baum()->viewport(), Qt::LeftButton, {}, stelle);
    }
    QStringList texte() const {
        QStringList aus;
        // The texts alone, in the order the boxes came, for comparing whole sequences of messages.
        for (const Box& b : boxen) aus << b.text;
        return aus;
    }
    // Handed over means both at once: the typewriter window shown and the assistant hidden.
    bool uebergeben() const { return schreibmaschine.isVisible() && !fenster->isVisible(); }
};

// Names keep the date and time in front of the title; the tree shows them without ".qxt", and
// questions and notes show only the title, "Brief".
const QString Brief = QStringLiteral("2013-05-01 14-03-59 Brief");
// One day newer than Brief, so it stands above Brief where the tree lists documents newest first.
const QString Notiz = QStringLiteral("2013-05-02 09-00-00 Notiz");
}  // namespace

class AssistentTest : public QObject {
    Q_OBJECT

  private slots:
    // Closing the assistant, as several tests do, would otherwise end the application's event
    // loop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void ersterStartZeigtDokumenteMitGewaehltemStarterordner() {
        Assistentprobe p;
        QCOMPARE(p.fenster->windowTitle(), QStringLiteral("PC-Tastrolix Assistent"));
        // The described size to begin with, larger where the pages need it; resizable.
        QCOMPARE(p.fenster->size(), QSize(634, 554).expandedTo(p.fenster->minimumSizeHint()));
        // Minimum and maximum differ, so the window can be resized.
        QVERIFY(p.fenster->minimumSize() != p.fenster->maximumSize());
        QVERIFY(p.fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Paired by index with the next array: each page holds its own quit button under its own
        // object name.
        const char* const reiter[] = {"Dokumente", "Vorlagenverwaltung", "Vorlage erstellen",
                                      "Einstellungen"};
        const char* const beenden[] = {"Button2", "btAbbrechen", "Button1", "Button3"};
        QCOMPARE(p.register_()->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.register_()->tabText(i), QString::fromUtf8(reiter[i]));
            auto* knopf = p.finde<QPushButton>(beenden[i]);
            QCOMPARE(knopf->text(), QStringLiteral("Programm &beenden"));
            QCOMPARE(knopf->accessibleName(), QStringLiteral("Programm beenden"));
            // Each quit button must lie on its own page, not merely exist somewhere in the window.
            QVERIFY(p.register_()->widget(i)->isAncestorOf(knopf));
        }
        QCOMPARE(p.register_()->currentIndex(), 0);
        auto* einstellungen = p.fenster->findChild<TEinstellungsseite*>();
        QVERIFY(einstellungen && p.register_()->widget(3)->isAncestorOf(einstellungen));

        // A fresh home lists only the starter folder, which is selected, so a new document or
        // folder can be made at once while loading and pasting have nothing to work on.
        QCOMPARE(p.eintraege(), QStringList{"Meine Dokumente"});
        QCOMPARE(p.gewaehlt(), QStringLiteral("Meine Dokumente"));
        QVERIFY(p.aktiv("Dokument_neu"));
        QVERIFY(p.aktiv("Neuer_Ordner"));
        QVERIFY(!p.aktiv("Dokument_laden"));
        QVERIFY(!p.aktiv("Dokument_einfuegen"));
        // The starter template is on disk after the first start, in the state's templates folder.
        QVERIFY(QFileInfo::exists(p.z.Vorlagenpfad + QStringLiteral("/A4 Standard.qxv")));
        // 300000 ms, a save every five minutes, until the settings say otherwise.
        QCOMPARE(p.z.Speicherintervall, 300000);
        QVERIFY(p.finde<QPushButton>("btFehlerbehebung")->isHidden());
        for (const char* box : {"Vorlagen_Box", "Vorlagen_Box2"}) {
            QCOMPARE(p.finde<QComboBox>(box)->count(), 1);
            QCOMPARE(p.finde<QComboBox>(box)->currentText(), QStringLiteral("A4 Standard"));
            QCOMPARE(p.finde<QComboBox>(box)->maxVisibleItems(), 10);
        }
        // Gives any late box a chance to appear before checking that none came.
        QTest::qWait(10);
        QVERIFY(p.boxen.empty());
    }

    void meldungenDesStartsErscheinenMitDemFenster() {
        Assistentprobe p;
        // A first start lays out the folders and writes the settings, which the next lines then
        // spoil.
        p.fenster->close();
        p.fenster.reset();
        // A folder where the settings file belongs: it cannot be read.
        const QString einstellungen = p.z.Vorlagenpfad + QStringLiteral("/Einstellungen.ini");
        QVERIFY(QFile::remove(einstellungen));
        // A folder under the settings file's name cannot be read as a file, which is the failure
        // wanted here.
        QVERIFY(QDir().mkpath(einstellungen));
        // Cleared so the next start has to read the settings from disk and meets the folder.
        p.z = Zustand{};
        p.starten();
        // QTRY because the box may come only after the window is up; there must be exactly one.
        QTRY_COMPARE(p.boxen.size(), size_t{1});
        QCOMPARE(p.boxen[0].art, QMessageBox::Critical);
        QVERIFY(p.boxen[0].text.contains(QStringLiteral("Einstellungen.ini")));
        // Despite the failed read, the first page is open and the starter folder selected, as on a
        // fresh start.
        QCOMPARE(p.register_()->currentIndex(), 0);
        QCOMPARE(p.gewaehlt(), QStringLiteral("Meine Dokumente"));
    }

    void vorlagenwahlOeffnetSichBeimTippen() {
        Assistentprobe p;
        auto* box = p.finde<QComboBox>("Vorlagen_Box2");
        QVERIFY(!box->isEditable());
        // Typing a letter on the closed box opens its list.
        QTest::keyClick(box, Qt::Key_A);
        QVERIFY(box->view()->isVisible());
        box->hidePopup();
        // Closing the list without choosing leaves the only entry chosen.
        QCOMPARE(box->currentText(), QStringLiteral("A4 Standard"));
    }

    // Each button has its caption's words and, where a letter of them is free on its page, an
    // Alt key marked in the caption; a screen reader reads the words and names the key (with the
    // letter as the caption writes it).
    void knoepfeMitBeschriftungUndHinweis() {
        Assistentprobe p;
        const struct {
            const char* name;
            const char* text;
            const char* worte;
            const char* taste;
            const char* hinweis;
        } knoepfe[] = {
            {"Dokument_neu", "&Neues Dokument", "Neues Dokument", "Alt+N", ""},
            {"Neuer_Ordner", "Neuer &Ordner", "Neuer Ordner", "Alt+O",
             "Ein neuner Ordner wird angelegt."},
            {"Dokument_laden", "Dokument &laden", "Dokument laden", "Alt+l",
             "Das gewählte Dokument wird geladen."},
            {"Umbenennen", "&Umbenennen", "Umbenennen", "Alt+U",
             "Das gewählte Dokument oder der gewählte Ordner wird umbenannt."},
            {"Dokument_kopieren", "Dokument &kopieren", "Dokument kopieren", "Alt+k",
             "Das gewählte Dokument wird kopiert."},
            {"Dokument_einfuegen", "Dokument &einfügen", "Dokument einfügen", "Alt+e",
             "Ein vorher kopiertes Dokument kann nun in einen anderen Ordner eingefügt werden."},
            {"Loeschen", "Lö&schen", "Löschen", "Alt+s",
             "Der gewählte Ordner oder das gewählte Dokument können gelöscht werden."},
            {"Button2", "Programm &beenden", "Programm beenden", "Alt+b", ""},
        };
        // Each row is checked four ways: caption with its mnemonic, accessible name, the
        // accelerator a screen reader names, and the tooltip.
        for (const auto& k : knoepfe) {
            auto* knopf = p.finde<QPushButton>(k.name);
            QCOMPARE(knopf->text(), QString::fromUtf8(k.text));
            QCOMPARE(knopf->accessibleName(), QString::fromUtf8(k.worte));
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
            QVERIFY(zugang);
            QCOMPARE(zugang->text(QAccessible::Name), QString::fromUtf8(k.worte));
            QCOMPARE(zugang->text(QAccessible::Accelerator), QString::fromUtf8(k.taste));
            QCOMPARE(knopf->toolTip(), QString::fromUtf8(k.hinweis));
        }
        // Alt and the letter press the button, as a click does.
        QSignalSpy geklickt(p.finde<QPushButton>("Neuer_Ordner"), &QPushButton::clicked);
        // The folder question that Alt+O leads to is answered as cancelled, so no folder is made
        // here.
        p.eingaben.push_back(std::nullopt);
        p.fenster->activateWindow();
        // The key only reaches the window's shortcuts once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(p.fenster.get()));
        QTest::keyClick(p.fenster.get(), Qt::Key_O, Qt::AltModifier);
        // QTRY, since the shortcut may reach the button a moment after the key event.
        QTRY_COMPARE(geklickt.count(), 1);
        auto* vermerk = p.finde<QLabel>("Label24");
        // The copy note is hidden, with its placeholder text, as long as nothing has been copied.
        QVERIFY(vermerk->isHidden());
        QCOMPARE(vermerk->text(), QStringLiteral("Sie haben das Dokument..."));
        for (QWidget* w : p.fenster->findChildren<QWidget*>()) {
            // Only the kinds of control a user works with are held to having an accessible name;
            // the failure message names the control.
            const bool bedienbar = qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                   qobject_cast<QTreeWidget*>(w) ||
                                   qobject_cast<QPlainTextEdit*>(w);
            if (bedienbar) QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
    }

    void neuesDokumentGehtAnDieSchreibmaschine() {
        Assistentprobe p;
        // A file name left from an earlier document, to see that the refresh below forgets it.
        p.z.Dateiname = QStringLiteral("alt.qxt");
        p.klick("Dokument_neu");
        QVERIFY(p.uebergeben());
        QVERIFY(p.schreibmaschine.windowState().testFlag(Qt::WindowMaximized));
        // A new document is handed over as a template job: neither a load nor the other
        // new-document flag is set.
        QVERIFY(p.z.Auftrag.Vorlage && !p.z.Auftrag.Laden && !p.z.Auftrag.Neu);
        QCOMPARE(p.z.Vorlagenname, QStringLiteral("A4 Standard"));
        // With the starter folder selected the new document goes into that folder; the path ends
        // in a slash.
        QCOMPARE(p.z.Zielordner, p.Doku(QStringLiteral("Meine Dokumente/")));
        QCOMPARE(p.z.Treeposition, QStringLiteral("Meine Dokumente"));

        // Back from the typewriter window: the refresh forgets the last document's file.
        p.schreibmaschine.hide();
        // Cleared as the typewriter window would leave it, so the next checks see only what the
        // next command sets.
        p.z.Auftrag = {};
        // Written while the assistant is hidden; the show() after it reads the folders again and
        // lists it.
        p.Datei(QStringLiteral("Meine Dokumente/") + Brief + QStringLiteral(".qxt"));
        p.fenster->show();
        QVERIFY(p.z.Dateiname.isEmpty());
        QCOMPARE(p.gewaehlt(), QStringLiteral("Meine Dokumente"));

        // With a document selected the new one goes into that document's folder.
        p.waehlen(Brief);
        p.klick("Dokument_neu");
        QVERIFY(p.uebergeben());
        // Brief lies in "Meine Dokumente", so the target is that folder, not the document.
        QCOMPARE(p.z.Zielordner, p.Doku(QStringLiteral("Meine Dokumente/")));
    }

    void ohneAuswahlKeinNeuesDokument() {
        Assistentprobe p;
        p.baum()->clearSelection();
        QVERIFY(!p.aktiv("Dokument_neu"));
        // The slot behind the disabled button is called directly, to show that it too refuses
        // without a selection.
        p.fenster->SpeedButton2Click();
        QVERIFY(!p.uebergeben());
        QVERIFY(!p.z.Auftrag.Vorlage);
    }

    void vorlagenverwaltungBeschreibtDieGewaehlteVorlage() {
        Assistentprobe p;
        p.register_()->setCurrentIndex(1);
        auto* memo1 = p.finde<QPlainTextEdit>("Memo1");
        // Built from the template: 60 characters by 64 lines gives the 3840 characters per page of
        // the last line.
        QCOMPARE(memo1->toPlainText().split(u'\n'),
                 (QStringList{"Abmessungen  210x297mm", "Ausrichtung  Hochformat", "",
                              "Rand links  25mm", "Rand rechts 30mm", "Rand oben   20mm",
                              "Rand unten  23mm", "", "Zeichensatz   \"Courier New\"",
                              "Zeichendichte 10 cpi", "Zeilenabstand 1fach", "60 Zeichen je Zeile",
                              "64 Zeilen", "3840 Zeichen je Seite"}));
        // Read-only, yet in the normal colour of text: not greyed as if it could not be used.
        QVERIFY(memo1->isReadOnly());
        // Enabled although read-only, which keeps the normal text colour checked next.
        QVERIFY(memo1->isEnabled());
        QCOMPARE(memo1->palette().color(QPalette::Text),
                 QApplication::palette(memo1).color(QPalette::Active, QPalette::Text));
        // Both expected sizes are the sheet's millimetres times 0.4, rounded: 210×297 gives
        // 84×118.8, so 84×119; 297×420 below gives 119×168.
        QCOMPARE(p.finde<QFrame>("ShowPanel")->size(), QSize(84, 119));
        auto* memo2 = p.finde<QPlainTextEdit>("Memo2");
        QCOMPARE(memo2->toPlainText(), QStringLiteral("Dieser Text wurde mit dem\nZeichensatz\n"
                                                      "\"Courier New\" geschrieben."));
        QCOMPARE(memo2->font().family(), QStringLiteral("Courier New"));

        // A template of its own: listed once the assistant is shown again.
        {
            Zustand vorlage;
            Standardseite_einrichten(vorlage);
            // A3 portrait, one and a quarter line spacing, two pages and the second font, so that
            // every line of the description changes.
            vorlage.Blattbreite_mm = 297;
            vorlage.Blatthoehe_mm = 420;
            vorlage.Zeilenabstand = 125;
            vorlage.Seitenanzahl = 2;
            vorlage.Schriftart = Schriftart_von(1);
            // A false result means the template was written, as with the other save and load calls
            // in these tests.
            QVERIFY(!Vorlage_Speichern(vorlage, p.z.Vorlagenpfad + QStringLiteral("/Brief.qxv")));
        }
        p.fenster->hide();
        // Showing the assistant again lists the templates anew and finds the new one.
        p.fenster->show();
        auto* box = p.finde<QComboBox>("Vorlagen_Box");
        QCOMPARE(box->count(), 2);
        box->setCurrentIndex(1);
        // Choosing an entry of the box makes it the state's template at once.
        QCOMPARE(p.z.Vorlagenname, QStringLiteral("Brief"));
        const QStringList zeilen = memo1->toPlainText().split(u'\n');
        QCOMPARE(zeilen[0], QStringLiteral("Abmessungen  297x420mm"));
        QCOMPARE(zeilen[8], QStringLiteral("Zeichensatz   \"%1\"").arg(Schriftart_von(1)));
        QCOMPARE(zeilen[10], QStringLiteral("Zeilenabstand 1,25fach"));
        QCOMPARE(zeilen[13], QStringLiteral("1920 Zeichen je Seite"));
        QCOMPARE(p.finde<QFrame>("ShowPanel")->size(), QSize(119, 168));
        QCOMPARE(memo2->font().family(), Schriftart_von(1));

        // Gone from disk: the message, and the description keeps the values in force.
        QVERIFY(QFile::remove(p.z.Vorlagenpfad + QStringLiteral("/Brief.qxv")));
        // Away and back, so the index changes and the chosen template is read from disk, where it
        // no longer is.
        box->setCurrentIndex(0);
        box->setCurrentIndex(1);
        QCOMPARE(p.texte().last(),
                 QStringLiteral("Die ausgewählte Vorlage \"Brief\" kann nicht gefunden werden."));
        // The description still shows A4 Standard, the template in force before the failed choice.
        QCOMPARE(memo1->toPlainText().split(u'\n')[0], QStringLiteral("Abmessungen  210x297mm"));

        // Leaving the template editor lists the templates anew, "A4 Standard" chosen in both.
        p.register_()->setCurrentIndex(2);
        // Leaving the editor page reads the templates again; the removed one is gone from both
        // boxes.
        p.register_()->setCurrentIndex(1);
        for (const char* name : {"Vorlagen_Box", "Vorlagen_Box2"}) {
            QCOMPARE(p.finde<QComboBox>(name)->count(), 1);
            QCOMPARE(p.finde<QComboBox>(name)->currentText(), QStringLiteral("A4 Standard"));
        }
    }

    void unsauberesEndeBietetFehlerbehandlungAn() {
        Assistentprobe p;
        p.fenster->close();
        p.fenster.reset();
        // As a crash with a document open leaves it: an interim save in the Temp folder.
        QVERIFY(!Zwischenspeicher_schreiben(p.z, QDateTime(QDate(2013, 1, 31), QTime(14, 10, 9))));
        // Cleared so the next start finds the interim save only through the folders on disk.
        p.z = Zustand{};
        p.starten();
        auto* panel = p.finde<QPushButton>("btFehlerbehebung");
        QVERIFY(!panel->isHidden());
        // The button sits on the template management page, the second one.
        QVERIFY(p.register_()->widget(1)->isAncestorOf(panel));
        QCOMPARE(panel->text(), QStringLiteral("&Fehlerbehandlung"));
        QCOMPARE(panel->accessibleName(), QStringLiteral("Fehlerbehandlung"));
        p.register_()->setCurrentIndex(1);

        // The first answer refuses the offer, which the box's Ok|Cancel permits.
        p.antwort = QMessageBox::Cancel;
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(p.boxen.size(), size_t{1});
        QCOMPARE(p.boxen[0].art, QMessageBox::Critical);
        QCOMPARE(p.boxen[0].knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(p.boxen[0].text,
                 QStringLiteral("Das Programm wurde nicht korrekt geschlossen. Wollen Sie nicht "
                                "gespeicherte Daten laden? "));
        // The state records that a repair was offered even though it was refused, and nothing is
        // handed over.
        QVERIFY(p.z.Fehlerbehebung);
        QVERIFY(!p.uebergeben());
        QVERIFY(!p.z.Auftrag.Vorlage);

        // The same click answered with Ok hands over, as a new document from the standard
        // template.
        p.antwort = QMessageBox::Ok;
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(p.uebergeben());
        QVERIFY(p.z.Auftrag.Vorlage && !p.z.Auftrag.Laden && !p.z.Auftrag.Neu);
        QCOMPARE(p.z.Vorlagenname, QStringLiteral("A4 Standard"));
    }

    void schliessenMerktReiterUndAuswahlFuerDenNaechstenStart() {
        Assistentprobe p;
        // In a folder of its own, so selecting it needs the folder opened first.
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        // Showing again reads the folders and lists the new file.
        p.fenster->show();
        p.waehlen(QStringLiteral("Briefe"));
        p.waehlen(Brief);
        p.register_()->setCurrentIndex(3);
        // The quit button of the settings page, so the saved page is the one open at that moment.
        p.klick("Button3");
        QVERIFY(!p.fenster->isVisible());
        // A clean end removes the Temp folder; that is how the next start knows there was no
        // crash.
        QVERIFY(!QFileInfo::exists(p.z.Temppfad));
        Zustand gelesen;
        QVERIFY(
            !Einstellungen_laden(gelesen, p.z.Vorlagenpfad + QStringLiteral("/Einstellungen.ini")));
        QCOMPARE(gelesen.Register_Index, std::uint8_t{3});
        // The selected entry is kept in a file of its own next to the settings.
        QVERIFY(!Read_Treeposition(gelesen, p.z.Vorlagenpfad + QStringLiteral("/Position.ini")));
        QCOMPARE(gelesen.Treeposition, Brief);

        p.fenster.reset();
        p.z = Zustand{};
        // A new assistant on a cleared state, knowing only what the files say.
        p.starten();
        QCOMPARE(p.register_()->currentIndex(), 3);
        QCOMPARE(p.gewaehlt(), Brief);
        // Hidden, since the earlier end was clean.
        QVERIFY(p.finde<QPushButton>("btFehlerbehebung")->isHidden());
        // Back on the documents page the commands follow the selection at once.
        p.register_()->setCurrentIndex(0);
        QVERIFY(p.aktiv("Dokument_neu"));
        // The restored selection is a document, so loading is offered without another click.
        QVERIFY(p.aktiv("Dokument_laden"));
    }

    void einstellungenUeberstehenDenNeustart() {
        Assistentprobe p;
        p.register_()->setCurrentIndex(3);
        // Each control writes to the state at once, before any closing.
        p.finde<QCheckBox>("SM_ModusCheckbox")->click();
        p.finde<QCheckBox>("AutoZeilenUmbruch_Checkbox")->click();
        // Slider 40 stands for 0.4 in the state, as the checks after the restart show.
        p.finde<QSlider>("Lautstaerke_Trackbar2")->setValue(40);
        p.finde<QSlider>("tbZeit")->setValue(12);
        QVERIFY(p.z.SM_Modus);
        // The slider counts minutes: 12 gives 12 × 60000 = 720000 ms.
        QCOMPARE(p.z.Speicherintervall, 12 * 60000);

        p.neu_starten();  // a fresh state, read from the files alone
        QVERIFY(p.z.SM_Modus);
        QVERIFY(!p.z.AutoZeilenUmbruch);
        // A double read from the settings must give exactly 0.4 again.
        QCOMPARE(p.z.Lautstaerke2, 0.4);
        QCOMPARE(p.z.Speicherintervall, 12 * 60000);
        QVERIFY(p.finde<QCheckBox>("SM_ModusCheckbox")->isChecked());
        QCOMPARE(p.finde<QSlider>("Lautstaerke_Trackbar2")->value(), 40);
        QCOMPARE(p.finde<QSlider>("tbZeit")->value(), 12);
    }

    void baumNeuesteZuerstOrdnerOben() {
        Assistentprobe p;
        for (const char* ordner : {"Briefe", "Rechnungen"}) QVERIFY(QDir().mkpath(p.Doku(ordner)));
        // The dated documents go straight into the documents folder, next to the folders.
        p.Datei(Brief + QStringLiteral(".qxt"));
        p.Datei(Notiz + QStringLiteral(".qxt"));
        p.Datei(QStringLiteral("Briefe/2013-04-01 10-00-00 Alt.qxt"));
        p.Datei(QStringLiteral("Briefe/2013-04-02 10-00-00 Neu.qxt"));
        // Not a .qxt file, so it is not listed.
        p.Datei(QStringLiteral("Notiz.txt"));
        p.fenster->hide();
        p.fenster->show();
        // Folders come first, then documents, each in descending order of name; for the dated
        // names that is newest first, so Notiz before Brief and Neu before Alt.
        QCOMPARE(p.eintraege(), (QStringList{"Rechnungen", "Meine Dokumente", "Briefe",
                                             "  2013-04-02 10-00-00 Neu",
                                             "  2013-04-01 10-00-00 Alt", Notiz, Brief}));
        QCOMPARE(p.baum()->indentation(), 21);
    }

    // The assistant reads the folders when it is made and is shown right away: its first showing
    // keeps what was read, a later one reads again.
    void ersterAuftrittLiestNichtNochmal() {
        Assistentprobe p(Assistentprobe::Start::ungezeigt);
        // A role the tree does not use itself, so the mark stays until the entry is made anew.
        constexpr int Marke = Qt::UserRole + 9;
        const auto markiert = [&p] {
            return p.eintrag(QStringLiteral("Meine Dokumente"))->data(0, Marke).toBool();
        };
        // Marked before the first show; an entry that survives a showing keeps the mark.
        p.eintrag(QStringLiteral("Meine Dokumente"))->setData(0, Marke, true);
        p.fenster->show();
        QVERIFY(markiert());
        p.fenster->hide();
        p.fenster->show();
        // The second show built the entries anew, so the mark is gone.
        QVERIFY(!markiert());
    }

    // Every folder shares one picture and every document another: a picture of its own per entry
    // made a tree of 10 000 documents take seconds and hundreds of megabytes.
    void eintraegeTeilenIhreBilder() {
        Assistentprobe p;
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.Datei(Notiz + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        // cacheKey is equal for icons that share their data, so equal keys mean one shared
        // picture.
        const auto bild = [&p](const QString& text) { return p.eintrag(text)->icon(0).cacheKey(); };
        QCOMPARE(bild(QStringLiteral("Briefe")), bild(QStringLiteral("Meine Dokumente")));
        QCOMPARE(bild(Brief), bild(Notiz));
        QVERIFY(bild(Brief) != bild(QStringLiteral("Briefe")));
        // Shared, yet not empty: a document still shows a picture.
        QVERIFY(!p.eintrag(Brief)->icon(0).isNull());
    }

    // A document whose name is not UTF-8 is named in a message, once a run, not left out silently.
    void unlesbarerNameWirdEinmalGemeldet() {
        Assistentprobe p;
        // The name is assembled as bytes, since the 0xFC byte is not valid UTF-8 and could not be
        // given as a QString; the message shows it as U+FFFD.
        const QByteArray roh =
            QFile::encodeName(p.z.Dokumentenpfad) + "/2013-01-01 00-00-00 M\xFCller.qxt";
        // Made with the system call on the byte path, bypassing Qt's name conversion.
        const int fd = ::open(roh.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        p.fenster->hide();
        p.fenster->show();
        // Lets the box that the refresh raises come before counting.
        QTest::qWait(1);
        QCOMPARE(p.boxen.size(), std::size_t{1});
        QCOMPARE(p.boxen[0].art, QMessageBox::NoIcon);
        QCOMPARE(p.boxen[0].text,
                 QStringLiteral("Diese Einträge werden nicht angezeigt, weil ihre Namen Zeichen "
                                "enthalten, die PC-Tastrolix nicht lesen kann:\n") +
                     QDir::toNativeSeparators(p.z.Dokumentenpfad) +
                     QStringLiteral("/2013-01-01 00-00-00 M\uFFFDller.qxt\nBitte benennen Sie sie "
                                    "mit der Dateiverwaltung Ihres Systems um."));
        // The unreadable entry is left out of the tree, so only the starter folder shows.
        QCOMPARE(p.eintraege(), QStringList{"Meine Dokumente"});
        p.fenster->hide();
        p.fenster->show();
        QTest::qWait(1);
        // Still one box after a second refresh: the same name is reported once per run.
        QCOMPARE(p.boxen.size(), std::size_t{1});
        QCOMPARE(::unlink(roh.constData()), 0);  // the temporary folder cannot name it
    }

    void auswahlUeberstehtNeuaufbau() {
        Assistentprobe p;
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        p.waehlen(QStringLiteral("Briefe"));
        p.waehlen(Brief);
        // Answers the folder question that the click below asks.
        p.eingaben = {QStringLiteral("Neu")};
        p.klick("Neuer_Ordner");
        // The new folder lies directly in the documents folder, beside "Briefe".
        QVERIFY(QFileInfo(p.Doku(QStringLiteral("Neu"))).isDir());
        QCOMPARE(p.gewaehlt(), Brief);
        // The tree is built anew, yet the document stays selected and its folder stays open, and
        // the commands follow that selection.
        QVERIFY(p.eintrag(QStringLiteral("Briefe"))->isExpanded());
        QVERIFY(p.aktiv("Dokument_laden"));
        QVERIFY(p.aktiv("Umbenennen"));
        // Choosing another branch closes the one chosen before.
        p.waehlen(QStringLiteral("Neu"));
        QVERIFY(!p.eintrag(QStringLiteral("Briefe"))->isExpanded());
    }

    void dokumentLadenPerKnopfUndDoppelklick() {
        Assistentprobe p;
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        p.waehlen(QStringLiteral("Briefe"));
        // A folder is selected, so loading is not offered.
        QVERIFY(!p.aktiv("Dokument_laden"));
        // A double click on a folder only opens or closes it.
        p.doppelklick(QStringLiteral("Briefe"));
        // A double click on a folder hands nothing over.
        QVERIFY(!p.uebergeben());

        p.waehlen(Brief);
        // Selecting a document already puts its full path into the state.
        QCOMPARE(p.z.Dateiname, p.Doku(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt")));
        p.klick("Dokument_laden");
        QVERIFY(p.uebergeben());
        // A load job, not a template job.
        QVERIFY(p.z.Auftrag.Laden && !p.z.Auftrag.Vorlage && !p.z.Auftrag.Neu);
        QCOMPARE(p.z.Dateiname, p.Doku(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt")));
        // One more than the 64 lines and 60 characters of A4 Standard in each direction.
        QCOMPARE(p.z.BuchstabenFeld.Zeilen(), 65);  // sized by the template formulas
        QCOMPARE(p.z.BuchstabenFeld.Spalten(), 61);

        p.schreibmaschine.hide();
        p.z.Auftrag = {};
        p.fenster->show();
        // Coming back, the document is still selected, so the double click below can go straight
        // to it.
        QCOMPARE(p.gewaehlt(), Brief);
        p.doppelklick(Brief);
        QVERIFY(p.uebergeben());
        QVERIFY(p.z.Auftrag.Laden);
        // Neither load asked or warned about anything.
        QVERIFY(p.boxen.empty());
    }

    void neuerOrdnerVerschachteltDoppeltOderHinaus() {
        Assistentprobe p;
        // A backslash counts as a separator, so this makes "B" inside a new "A".
        p.eingaben = {QStringLiteral("A\\B")};
        p.klick("Neuer_Ordner");
        QCOMPARE(p.fragen.back().Titel, QStringLiteral("Ordner benennen"));
        QCOMPARE(p.fragen.back().Frage, QStringLiteral("Bitte geben Sie den Ordnernamen ein"));
        // No text is preset in the folder question.
        QVERIFY(p.fragen.back().Vorgabe.isEmpty());
        QVERIFY(QFileInfo(p.Doku(QStringLiteral("A/B"))).isDir());
        QVERIFY(p.eintraege().contains(QStringLiteral("  B")));

        // Taken to prove that none of the bad names below makes anything beside the documents
        // folder in the home folder.
        const QStringList vorher = QDir(p.heim.path()).entryList(QDir::AllEntries);
        // Five answers: a name already there, a climb out by "..", an absolute path, Cancel and an
        // empty name; only the first three bring messages.
        p.eingaben = {QStringLiteral("A"), QStringLiteral("..\\..\\Hinaus"),
                      QStringLiteral("/tmp/Hinaus"), std::nullopt, QString()};
        for (int i = 0; i < 5; ++i) p.klick("Neuer_Ordner");
        // Exactly three messages, in the order of the answers; Cancel and the empty name say
        // nothing.
        QCOMPARE(p.texte(),
                 (QStringList{"Dieser Name existiert bereits.",
                              Meldung_Ordnername_ungueltig(QStringLiteral("..\\..\\Hinaus")),
                              Meldung_Ordnername_ungueltig(QStringLiteral("/tmp/Hinaus"))}));
        QCOMPARE(QDir(p.heim.path()).entryList(QDir::AllEntries), vorher);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/Hinaus")));
    }

    void umbenennenBehaeltDasDatum() {
        Assistentprobe p;
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        p.waehlen(QStringLiteral("Briefe"));
        p.waehlen(Brief);
        // Only the title is asked for; the date and time part stays.
        p.eingaben = {QStringLiteral("Antwort")};
        p.klick("Umbenennen");
        QCOMPARE(p.fragen.back().Titel, QStringLiteral("Datei Umbenennen"));
        QCOMPARE(p.fragen.back().Frage,
                 QStringLiteral("Bitte geben Sie einen neuen Namen für die Datei Brief ein."));
        // The question presets the title alone, without the date part.
        QCOMPARE(p.fragen.back().Vorgabe, QStringLiteral("Brief"));
        const QString antwort = QStringLiteral("2013-05-01 14-03-59 Antwort");
        // "Antwort" took the place of "Brief" behind the unchanged date and time.
        QVERIFY(QFileInfo::exists(p.Doku(QStringLiteral("Briefe/") + antwort + ".qxt")));
        QVERIFY(!QFileInfo::exists(p.Doku(QStringLiteral("Briefe/") + Brief + ".qxt")));
        // The renamed entry is selected after the tree is built anew.
        QCOMPARE(p.gewaehlt(), antwort);

        p.waehlen(QStringLiteral("Briefe"));
        p.eingaben = {QStringLiteral("Post")};
        p.klick("Umbenennen");
        QCOMPARE(p.fragen.back().Titel, QStringLiteral("Ordner Umbenennen"));
        QCOMPARE(p.fragen.back().Frage,
                 QStringLiteral("Bitte geben Sie einen neuen Namen für den Ordner Briefe ein."));
        QCOMPARE(p.fragen.back().Vorgabe, QStringLiteral("Briefe"));
        // The document moved with its renamed folder.
        QVERIFY(QFileInfo::exists(p.Doku(QStringLiteral("Post/") + antwort + ".qxt")));
        QCOMPARE(p.gewaehlt(), QStringLiteral("Post"));

        // Out of the folder, onto an existing name, cancelled: nothing changes.
        p.eingaben = {QStringLiteral("..\\..\\Post"), QStringLiteral("Meine Dokumente"),
                      std::nullopt};
        for (int i = 0; i < 3; ++i) p.klick("Umbenennen");
        QCOMPARE(p.texte(), (QStringList{Meldung_Name_ungueltig(QStringLiteral("..\\..\\Post")),
                                         "Dieser Name existiert bereits."}));
        QVERIFY(QFileInfo(p.Doku(QStringLiteral("Post"))).isDir());
        QVERIFY(QFileInfo(p.Doku(QStringLiteral("Meine Dokumente"))).isDir());
    }

    void kopierenUndEinfuegenMitFrischemDatum() {
        Assistentprobe p;
        QVERIFY(QDir().mkpath(p.Doku(QStringLiteral("Briefe"))));
        p.Datei(Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        p.waehlen(Brief);
        p.klick("Dokument_kopieren");
        auto* vermerk = p.finde<QLabel>("Label24");
        // The note appears once a document is marked for copying.
        QVERIFY(!vermerk->isHidden());
        // Shown with plain line breaks: no blank at the start of a line.
        QCOMPARE(vermerk->text(),
                 QStringLiteral("Sie haben das Dokument\n\"Brief\"\nzum Kopieren ausgewählt."));
        // Pure red text.
        QCOMPARE(vermerk->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Something is copied, so pasting is offered.
        QVERIFY(p.aktiv("Dokument_einfuegen"));

        // Into a folder: a fresh date and time part, the copy selected.
        p.waehlen(QStringLiteral("Briefe"));
        p.klick("Dokument_einfuegen");
        // The date part comes from the probe's clock, not from the source's name.
        const QString kopie = QStringLiteral("2013-06-03 08-05-09 Brief");
        QVERIFY(QFileInfo::exists(p.Doku(QStringLiteral("Briefe/") + kopie + ".qxt")));
        // The source stays where it was.
        QVERIFY(QFileInfo::exists(p.Doku(Brief + ".qxt")));
        QCOMPARE(p.gewaehlt(), kopie);
        QVERIFY(vermerk->isHidden());
        // The paste used up the copy: the note is hidden and pasting is no longer offered.
        QVERIFY(!p.aktiv("Dokument_einfuegen"));

        // With a document selected the copy goes into that document's folder; the same second
        // taken already gives the next one.
        p.waehlen(Brief);
        p.klick("Dokument_kopieren");
        // The selection is a document in "Briefe", so the copy goes into "Briefe".
        p.waehlen(kopie);
        p.klick("Dokument_einfuegen");
        // 08-05-09 is taken by the first copy in that folder, so the name moves on one second to
        // 08-05-10.
        QVERIFY(QFileInfo::exists(p.Doku(QStringLiteral("Briefe/2013-06-03 08-05-10 Brief.qxt"))));
        // Two files: the first copy and this one; nothing was overwritten.
        QCOMPARE(QDir(p.Doku(QStringLiteral("Briefe"))).entryList(QDir::Files).size(), 2);

        // A click on the note hides it; the copy stays pending.
        p.waehlen(Brief);
        p.klick("Dokument_kopieren");
        // A click on the note itself.
        QTest::mouseClick(vermerk, Qt::LeftButton);
        QVERIFY(vermerk->isHidden());
        QVERIFY(p.aktiv("Dokument_einfuegen"));
        QVERIFY(p.boxen.empty());
    }

    void kopierteDateiVerschwunden() {
        Assistentprobe p;
        p.Datei(Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        p.waehlen(Brief);
        p.klick("Dokument_kopieren");
        // The source vanishes between copying and pasting.
        QVERIFY(QFile::remove(p.Doku(Brief + ".qxt")));
        p.waehlen(QStringLiteral("Meine Dokumente"));
        p.klick("Dokument_einfuegen");
        QCOMPARE(p.texte(), QStringList{"Die Datei \"2013-05-01 14-03-59 Brief\" existiert nicht "
                                        "mehr und kann nicht kopiert werden."});
        // The failed paste leaves the note shown and pasting still offered.
        QVERIFY(!p.finde<QLabel>("Label24")->isHidden());
        QVERIFY(p.aktiv("Dokument_einfuegen"));
        // Nothing was written into the target folder.
        QCOMPARE(QDir(p.Doku(QStringLiteral("Meine Dokumente"))).entryList(QDir::Files).size(), 0);
    }

    void loeschenFragtUndVerweigert() {
        Assistentprobe p;
        p.Datei(Brief + QStringLiteral(".qxt"));
        // "Voll" holds a document, "Nur" only a folder, "Leer" nothing: three cases of folder
        // deletion below.
        p.Datei(QStringLiteral("Voll/") + Notiz + QStringLiteral(".qxt"));
        QVERIFY(QDir().mkpath(p.Doku(QStringLiteral("Nur/Unterordner"))));
        QVERIFY(QDir().mkpath(p.Doku(QStringLiteral("Leer"))));
        p.fenster->hide();
        p.fenster->show();

        // A document: asked, No keeps it.
        p.waehlen(Brief);
        p.antwort = QMessageBox::No;
        p.klick("Loeschen");
        QCOMPARE(p.boxen.back().text, QStringLiteral("Möchten Sie das Dokument löschen?"));
        QCOMPARE(p.boxen.back().art, QMessageBox::Information);
        // Three buttons are offered, so the recorder's No is a real choice.
        QCOMPARE(p.boxen.back().knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY(QFileInfo::exists(p.Doku(Brief + ".qxt")));

        // Yes: gone, told with the full path, and no entry is selected afterwards.
        p.boxen.clear();
        p.antwort = QMessageBox::Yes;
        p.klick("Loeschen");
        QVERIFY(!QFileInfo::exists(p.Doku(Brief + ".qxt")));
        QCOMPARE(p.texte(), (QStringList{"Möchten Sie das Dokument löschen?",
                                         p.Doku(Brief + ".qxt") + " wurde erfolgreich gelöscht"}));
        // After deleting, nothing is selected, so loading next has no target.
        QVERIFY(p.gewaehlt().isEmpty());
        QVERIFY(!p.eintraege().contains(Brief));
        p.boxen.clear();
        // With nothing selected, the load command answers with a message and hands nothing over.
        p.klick("Dokument_laden");
        QCOMPARE(p.texte(),
                 QStringList{"Bitte wählen Sie eine Datei aus, die geladen werden soll."});
        QVERIFY(!p.uebergeben());

        // A folder holding a document: refused without a question.
        p.boxen.clear();
        p.waehlen(QStringLiteral("Voll"));
        p.klick("Loeschen");
        // Refused before any question: the only text is the refusal.
        QCOMPARE(p.texte(), QStringList{"Der Ordner muss leer sein, um gelöscht zu werden."});
        QVERIFY(QFileInfo::exists(p.Doku(QStringLiteral("Voll/") + Notiz + ".qxt")));

        // A folder holding only a folder: asked, and it stays, saying why.
        p.boxen.clear();
        p.waehlen(QStringLiteral("Nur"));
        p.klick("Loeschen");
        // The question comes, the answer Yes is given, and the deletion then fails with its
        // reason.
        QCOMPARE(p.texte(),
                 (QStringList{"Möchten Sie den Ordner löschen?",
                              p.Doku(QStringLiteral("Nur")) +
                                  " konnte nicht gelöscht werden\nDer Ordner enthält noch "
                                  "Ordner oder andere Dateien."}));
        QVERIFY(QFileInfo(p.Doku(QStringLiteral("Nur/Unterordner"))).isDir());

        // The starter folder the installation brings is empty: it goes.
        p.waehlen(QStringLiteral("Meine Dokumente"));
        p.klick("Loeschen");
        // The starter folder is empty, so it goes like any other.
        QVERIFY(!QFileInfo::exists(p.Doku(QStringLiteral("Meine Dokumente"))));

        // An empty folder goes.
        p.waehlen(QStringLiteral("Leer"));
        p.klick("Loeschen");
        QVERIFY(!QFileInfo::exists(p.Doku(QStringLiteral("Leer"))));
        QVERIFY(!p.eintraege().contains(QStringLiteral("Leer")));
        QVERIFY(p.eintraege().contains(QStringLiteral("Voll")));
        // Nothing is selected after a deletion, so deleting is no longer offered.
        QVERIFY(!p.aktiv("Loeschen"));
    }

    // Cancel, and Escape on the real box, answer the delete question as No does: the document or
    // the empty folder stays, and nothing more is said.
    void loeschenAbbrechenOderEscapeLoeschtNichts() {
        Assistentprobe p;
        p.Datei(Brief + QStringLiteral(".qxt"));
        QVERIFY(QDir().mkpath(p.Doku(QStringLiteral("Leer"))));
        p.fenster->hide();
        p.fenster->show();
        const struct {
            QString eintrag;
            QString pfad;
            const char* frage;
        } faelle[] = {
            {Brief, p.Doku(Brief + ".qxt"), "Möchten Sie das Dokument löschen?"},
            {QStringLiteral("Leer"), p.Doku(QStringLiteral("Leer")),
             "Möchten Sie den Ordner löschen?"},
        };
        for (const auto& f : faelle) {
            p.waehlen(f.eintrag);
            p.boxen.clear();
            // Cancel is among the offered buttons, so the recorder returns it.
            p.antwort = QMessageBox::Cancel;
            p.klick("Loeschen");
            QCOMPARE(p.texte(), QStringList{QString::fromUtf8(f.frage)});
            // Still there after Cancel, and the only text was the question.
            QVERIFY(QFileInfo::exists(f.pfad));

            p.boxen.clear();
            const auto aufnehmen = p.fenster->Meldungsbox;
            // The real box is shown for this one click.
            p.fenster->Meldungsbox = p.echte_Meldungsbox;
            {
                // Answers the real box with the Escape key; the object ends with the braces,
                // before the checks on disk.
                Boxantwort escape(Qt::Key_Escape);
                p.klick("Loeschen");
                // Exactly one real box came, with the same question and the same three buttons.
                QCOMPARE(escape.gesehen.size(), std::size_t{1});
                QCOMPARE(escape.gesehen[0].text, QString::fromUtf8(f.frage));
                QCOMPARE(escape.gesehen[0].knoepfe,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            }
            QVERIFY(QFileInfo::exists(f.pfad));
            QVERIFY(p.eintraege().contains(f.eintrag));
            // The entry stays selected, so the next round starts from the same place.
            QCOMPARE(p.gewaehlt(), f.eintrag);
            // The recorder is put back for the next case's Cancel.
            p.fenster->Meldungsbox = aufnehmen;
        }
    }

    // An empty name names nothing: no file or folder changes, no message, the selection stays.
    void umbenennenMitLeeremNamenAendertNichts() {
        Assistentprobe p;
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        // The folder first, then the document inside it.
        for (const QString& eintrag : {QStringLiteral("Briefe"), Brief}) {
            p.waehlen(QStringLiteral("Briefe"));
            // The folder is chosen first each time so that it is open and the document has a row
            // to click.
            p.waehlen(eintrag);
            const QStringList vorher = p.eintraege();
            // An answer that is empty, not a cancel: still nothing may change.
            p.eingaben = {QString()};
            p.klick("Umbenennen");
            // The question was asked exactly once before being cleared for the next round.
            QCOMPARE(p.fragen.size(), std::size_t{1});
            p.fragen.clear();
            QVERIFY(p.boxen.empty());
            QCOMPARE(p.eintraege(), vorher);
            QCOMPARE(p.gewaehlt(), eintrag);
            QVERIFY(QFileInfo::exists(p.Doku(QStringLiteral("Briefe/") + Brief + ".qxt")));
            // The folder still holds the one file under its old name.
            QCOMPARE(QDir(p.Doku(QStringLiteral("Briefe"))).entryList(QDir::Files),
                     QStringList{Brief + ".qxt"});
        }
    }

    // A folder can be deleted, renamed and given a new document; only a document can be loaded
    // and copied. Nothing can be pasted before something was copied.
    void knoepfeNachDerArtDerAuswahl() {
        Assistentprobe p;
        p.Datei(QStringLiteral("Briefe/") + Brief + QStringLiteral(".qxt"));
        p.fenster->hide();
        p.fenster->show();
        const char* const knoepfe[] = {"Loeschen",       "Umbenennen",        "Dokument_neu",
                                       "Dokument_laden", "Dokument_kopieren", "Dokument_einfuegen",
                                       "Neuer_Ordner"};
        const struct {
            QString eintrag;
            // One flag per button, in the order of knoepfe above.
            bool aktiv[7];
        } faelle[] = {
            {QStringLiteral("Briefe"), {true, true, true, false, false, false, true}},
            {Brief, {true, true, true, true, true, false, true}},
            {QStringLiteral("Meine Dokumente"), {true, true, true, false, false, false, true}},
        };
        for (const auto& f : faelle) {
            // Opens the folder so the document in it can be clicked; for the folder rows it is
            // chosen twice, to no harm.
            p.waehlen(QStringLiteral("Briefe"));
            p.waehlen(f.eintrag);
            for (int i = 0; i < 7; ++i) {
                // The failure message names the entry and the button.
                QVERIFY2(p.aktiv(knoepfe[i]) == f.aktiv[i],
                         qPrintable(f.eintrag + QStringLiteral(": ") + knoepfe[i]));
            }
        }
    }
};

TASTROLIX_TEST_MAIN(AssistentTest)
#include "assistent_test.moc"
