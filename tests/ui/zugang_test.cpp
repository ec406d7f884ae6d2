// What a screen reader gets from the program's windows, asked in-process through QAccessible (the
// same through AT-SPI: tests/bildschirmleser): the windows are announced as windows with their
// captions, a label that shows a value is read by that value, and no control is named by an
// internal identifier.

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <set>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "sound/TSoundeinstellungen.h"

namespace {
QAccessibleInterface* Zugang(QObject* objekt) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    if (!zugang) qFatal("no accessible interface for %s", qPrintable(objekt->objectName()));
    return zugang;
}

QString Name(QObject* objekt) {
    return Zugang(objekt)->text(QAccessible::Name);
}

// The text a person sees on the control itself.
QString Sichtbarer_Text(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) return knopf->text();
    if (w->isWindow()) return w->windowTitle();
    // A page of a tab control: its tab's caption.
    if (w->parentWidget()) {
        if (auto* reiter = qobject_cast<const QTabWidget*>(w->parentWidget()->parentWidget())) {
            const int i = reiter->indexOf(const_cast<QWidget*>(w));
            if (i >= 0) return reiter->tabText(i);
        }
    }
    return {};
}

// Names made for the program's code rather than for a person: "Label24", "SpeedButton2",
// "Steuerungs_Label", "LSpalte".
bool Bezeichnerartig(const QString& name) {
    static const QRegularExpression muster(
        QStringLiteral("_|\\p{Ll}\\p{Lu}|^\\p{Lu}{2}\\p{Ll}|^[A-Za-z]+[0-9]+$"));
    return muster.match(name).hasMatch();
}

// The program's windows on a home folder of their own, with one document in the starter folder.
struct Programmprobe {
    QTemporaryDir heim;
    Zustand z;
    Soundrecorder ton;
    std::unique_ptr<Programmfenster> f;

    Programmprobe() {
        const QString ordner =
            heim.path() + QStringLiteral("/PC-Tastrolix/Dokumente/Meine Dokumente");
        QDir().mkpath(ordner);
        QFile brief(ordner + QStringLiteral("/2013-05-01 14-03-59 Brief.qxt"));
        brief.open(QIODevice::WriteOnly);
        f = std::make_unique<Programmfenster>(z, ton, Ordnerquellen{heim.path(), {}});
        auto still = [](QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        };
        f->Assistent.Meldungsbox = still;
        f->Tastrolix.Meldungsbox = still;
        f->Assistent.show();
        QTest::qWait(20);
    }

    template <typename T>
    T* im(QWidget& fenster, const char* name) const {
        auto* w = fenster.findChild<T*>(QLatin1String(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }

    void Neues_Dokument() {
        im<QPushButton>(f->Assistent, "Dokument_neu")->click();
        QTRY_VERIFY(f->Tastrolix.isVisible());
    }
};

// Every control of the window and its children: never an internal identifier, and a label is
// read by what it shows.
void Namen_pruefen(QWidget& fenster, const std::set<QString>& bezeichner) {
    QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    alle.prepend(&fenster);
    for (QWidget* w : alle) {
        const QString name = Name(w);
        const QString wo = w->objectName() + QStringLiteral(": ") + name;
        QVERIFY2(!Bezeichnerartig(name), qPrintable(wo));
        QVERIFY2(name == Sichtbarer_Text(w) || !bezeichner.count(name), qPrintable(wo));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QVERIFY2(name == label->text(), qPrintable(wo));
        }
    }
}
}  // namespace

class ZugangTest : public QObject {
    Q_OBJECT

  private slots:
    void fensterHeissenNachIhremTitel() {
        Programmprobe p;
        QAccessibleInterface* assistent = Zugang(&p.f->Assistent);
        QCOMPARE(assistent->role(), QAccessible::Window);
        QCOMPARE(assistent->text(QAccessible::Name), QStringLiteral("PC-Tastrolix Assistent"));

        p.Neues_Dokument();
        QAccessibleInterface* tastrolix = Zugang(&p.f->Tastrolix);
        QCOMPARE(tastrolix->role(), QAccessible::Window);
        QCOMPARE(tastrolix->text(QAccessible::Name),
                 QStringLiteral("PC-Tastrolix -  Neues Dokument"));

        p.f->Tastrolix.SpeicherButtonClick();
        QTRY_VERIFY(p.f->Speicherdialog_klein.isVisible());
        QAccessibleInterface* dialog = Zugang(&p.f->Speicherdialog_klein);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Speichern..."));
    }

    void statuszeileWirdMitIhrenWertenGelesen() {
        Programmprobe p;
        p.Neues_Dokument();
        QTest::keyClicks(&p.f->Tastrolix, QStringLiteral("Haus"));
        p.im<QToolButton>(p.f->Tastrolix, "Modus_Einfuegen_Button")->click();
        const std::pair<const char*, const char*> felder[] = {
            {"Spaltenpanel", "Spalte 5 von 61"},      {"Zeilenpanel", "Zeilen 1 von 65"},
            {"Seitenpanel", "Seite 1 von 1"},         {"Zeichenpanel", "Zeichen 4 von 3840"},
            {"Zeitpanel", "Bearbeitungszeit: 00:00"}, {"Steuerungs_Label", "Modus: Einfügen"},
        };
        for (const auto& [label, text] : felder) {
            QCOMPARE(Name(p.im<QLabel>(p.f->Tastrolix, label)), QString::fromUtf8(text));
        }
    }

    void keinSteuerelementHeisstWieImProgrammcode() {
        Programmprobe p;
        // The note of a pending copy, and every page of the assistant.
        auto* baum = p.im<QTreeWidget>(p.f->Assistent, "Pfad_Liste");
        QTreeWidgetItem* brief = baum->topLevelItem(0)->child(0);
        QVERIFY(brief);
        baum->setCurrentItem(brief);
        p.im<QPushButton>(p.f->Assistent, "Dokument_kopieren")->click();
        QVERIFY(p.im<QLabel>(p.f->Assistent, "Label24")->isVisible());

        p.Neues_Dokument();
        p.f->Tastrolix.SpeicherButtonClick();
        QTRY_VERIFY(p.f->Speicherdialog_klein.isVisible());
        TSoundeinstellungen* sound = TSoundeinstellungen::Zeigen(p.z, p.ton, &p.f->Tastrolix);

        const std::vector<QWidget*> fenster = {&p.f->Assistent, &p.f->Tastrolix,
                                               &p.f->Speicherdialog_klein, sound};
        std::set<QString> bezeichner;
        for (QWidget* w : fenster) {
            for (const QWidget* kind : w->findChildren<QWidget*>()) {
                if (!kind->objectName().isEmpty()) bezeichner.insert(kind->objectName());
            }
        }
        for (QWidget* w : fenster) Namen_pruefen(*w, bezeichner);

        // The tool buttons say what they do, also those that show a caption ("M", "TXT").
        for (QToolButton* knopf : p.f->Tastrolix.findChildren<QToolButton*>()) {
            QCOMPARE(Name(knopf), knopf->toolTip());
        }
    }
};

TASTROLIX_TEST_MAIN(ZugangTest)
#include "zugang_test.moc"
