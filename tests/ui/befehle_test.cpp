// Every menu entry and every tool button of the typewriter window does something: chosen with
// the mouse in a state where it is enabled, it changes what a user can see or keep (the grid, the
// cursor, the page, the mark, a file, a window shown, a setting). An entry that is shown but
// wired to nothing fails here.

#include <QClipboard>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "Fensterhilfen.h"
#include "help/Hilfe.h"
#include "help/Oeffner.h"
#include "storage/TSpeicherdialog_klein.h"
#include "storage/logik/Dokumentdatei.h"
#include "window/Bedienbereich.h"

namespace {
struct Merkoeffner : Oeffner {
    QStringList geoeffnet;
    bool Oeffnen(const QUrl& adresse) override {
        geoeffnet << adresse.toString();
        return true;
    }
};

const QString Text = QStringLiteral("Hallo Welt, wie geht es?");

// A document of two pages with one line of text on page 1, stored as a file.
QString Dokument_anlegen(const QString& ordner) {
    Zustand d;
    Standardseite_einrichten(d);
    BuchstabenFeld_neu(d);
    d.Seitenanzahl = 2;
    d.BuchstabenFeld.neu(2 * (d.Zeilen_max + 1), d.Spalten_max + 1);
    for (int i = 0; i < Text.size(); ++i) d.BuchstabenFeld(3, i).Zeichen = Text[i].unicode();
    const QString pfad = ordner + QStringLiteral("/2013-01-31 14-05-09 Brief.qxt");
    const Dateifehler fehler = Speichern(d, pfad);
    if (fehler) qFatal("%s", qPrintable(*fehler));
    return pfad;
}

// The typewriter window with its save dialog and help, on a folder of its own.
struct Probe {
    QTemporaryDir heim;
    Zustand z;
    Soundrecorder ton;
    Merkoeffner oeffner;
    TTastrolix fenster{z, ton};
    TSpeicherdialog_klein speicherdialog{z, &fenster};
    Hilfe hilfe{{heim.path() + QStringLiteral("/Handbuch.pdf")}, oeffner};
    QString dokument;
    QStringList meldungen;
    QStringList dialoge;  // the modal dialogs that showed themselves, each closed at once
    QTimer dialogwache;

    Probe() {
        z.Dokumentenpfad = heim.path() + QStringLiteral("/Dokumente");
        z.Vorlagenpfad = heim.path() + QStringLiteral("/Vorlagen");
        z.Temppfad = heim.path() + QStringLiteral("/Temp");
        for (const QString& o : {z.Dokumentenpfad, z.Vorlagenpfad, z.Temppfad}) QDir().mkpath(o);
        QFile handbuch(heim.path() + QStringLiteral("/Handbuch.pdf"));
        handbuch.open(QIODevice::WriteOnly);
        dokument = Dokument_anlegen(z.Dokumentenpfad);
        fenster.Speicherdialog_setzen(&speicherdialog);
        fenster.Hilfe_setzen(&hilfe);
        fenster.Meldungsbox = [this](QMessageBox::Icon, const QString& text,
                                     QMessageBox::StandardButtons) {
            meldungen << text;
            return QMessageBox::Yes;
        };
        speicherdialog.Meldungsbox = [this](QWidget*, QMessageBox::Icon, const QString& text,
                                            const QString&) { meldungen << text; };
        QObject::connect(&dialogwache, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            dialoge << dialog->windowTitle();
            dialog->reject();
        });
        dialogwache.start(10);
    }

    const Werkzeugknoepfe& knoepfe() const {
        return fenster.findChild<Bedienbereich*>()->Knoepfe();
    }
    QAction* aktion(const char* name) const { return fenster.findChild<QAction*>(name); }

    // The document loaded afresh, the cursor inside "Welt", black ribbon, standard style, sound
    // on, insert mode off, the tool area shown and no other window open.
    void Grundzustand() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != &fenster && w->isVisible()) w->close();
        }
        fenster.hide();
        const Werkzeugknoepfe& b = knoepfe();
        b.schwarz->click();
        b.Standard->click();
        if (!z.Sound_an) b.soundan->click();
        if (b.Modus_Einfuegen_Button->isChecked()) b.Modus_Einfuegen_Button->click();
        if (!aktion("Buttons")->isChecked()) aktion("Buttons")->trigger();
        QGuiApplication::clipboard()->setText(QStringLiteral("Zwischenablage"));
        z.Auftrag.Laden = true;
        z.Dateiname = dokument;
        fenster.show();
        z.akt_Zeile = 3;
        z.akt_Spalte = 8;
        fenster.bewegeschlitten();
        meldungen.clear();
        dialoge.clear();
        oeffner.geoeffnet.clear();
    }

    // What a user can see or keep, as lines of text.
    QStringList Abbild() const {
        QStringList a;
        QByteArray zellen;
        for (int r = 0; r < z.BuchstabenFeld.Zeilen(); ++r) {
            for (int c = 0; c < z.BuchstabenFeld.Spalten(); ++c) {
                const TBuchstabe& t = z.BuchstabenFeld(r, c);
                zellen.append(QByteArray::number(t.Zeichen) + ':' + QByteArray::number(t.attribut));
            }
        }
        for (const XBuchstabe& x : z.XFeld) {
            zellen.append(QByteArray::number(x.Zeichen) + '@' + QByteArray::number(x.spalte));
        }
        a << QStringLiteral("Zellen %1").arg(qHash(zellen));
        a << QStringLiteral("Cursor %1 %2 %3 von %4")
                 .arg(z.akt_Seite)
                 .arg(z.akt_Zeile)
                 .arg(z.akt_Spalte)
                 .arg(z.Seitenanzahl);
        a << QStringLiteral("Einstellungen %1 %2 %3 %4")
                 .arg(z.Markierung_vorhanden)
                 .arg(z.Modus_Einfuegen)
                 .arg(z.Sound_an)
                 .arg(z.Tastenwiederholungston);
        for (const QToolButton* k : fenster.findChildren<QToolButton*>()) {
            if (k->isCheckable()) a << k->objectName() + QStringLiteral(" %1").arg(k->isChecked());
        }
        for (const QAction* k : fenster.findChildren<QAction*>()) {
            if (k->isCheckable()) a << k->objectName() + QStringLiteral(" %1").arg(k->isChecked());
        }
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) a << QStringLiteral("Fenster ") + w->windowTitle();
        }
        a << QStringLiteral("Werkzeuge %1").arg(knoepfe().SpeicherButton->isVisible());
        a << QStringLiteral("Zwischenablage ") + QGuiApplication::clipboard()->text();
        QDirIterator dateien(heim.path(), QDir::Files, QDirIterator::Subdirectories);
        while (dateien.hasNext()) a << QStringLiteral("Datei ") + dateien.next();
        a.sort();  // files and windows come in no fixed order
        a << meldungen << dialoge << oeffner.geoeffnet;
        return a;
    }
};

// What must be so before an entry can do anything, by object name.
using Vorbereitung = std::function<void(Probe&)>;
std::map<QString, Vorbereitung> Vorbereitungen() {
    const Vorbereitung markieren = [](Probe& p) { p.aktion("aMarkieren_Wort")->trigger(); };
    const Vorbereitung zweite_seite = [](Probe& p) { p.aktion("Seite_vor")->trigger(); };
    std::map<QString, Vorbereitung> v;
    for (const char* name :
         {"Markierung_ausschalten", "Markierung_loeschen", "Kopieren_Button", "Ausschneiden_Button",
          "Markierungausschalten1", "Markierungloeschen1", "Kopieren", "Ausschneiden"}) {
        v[QLatin1String(name)] = markieren;
    }
    for (const char* name : {"Markierung_formatieren", "Markierungformatieren1"}) {
        v[QLatin1String(name)] = [markieren](Probe& p) {
            markieren(p);
            p.knoepfe().rot->click();
        };
    }
    // Pasted on an empty line, where the copied word changes the grid.
    for (const char* name : {"Einfuegen", "Einfuegen_Button"}) {
        v[QLatin1String(name)] = [markieren](Probe& p) {
            markieren(p);
            p.aktion("Kopieren")->trigger();
            p.aktion("Seitenanfang1")->trigger();
        };
    }
    for (const char* name : {"Zurueckblaettern", "Seitenwechsel_minus"}) {
        v[QLatin1String(name)] = zweite_seite;
    }
    for (const char* name : {"schwarz", "aSchwarz"}) {
        v[QLatin1String(name)] = [](Probe& p) { p.knoepfe().rot->click(); };
    }
    v[QStringLiteral("Standard")] = [](Probe& p) { p.knoepfe().Standardfett->click(); };
    v[QStringLiteral("soundan")] = [](Probe& p) { p.knoepfe().Soundaus->click(); };
    // The interim saves can be loaded once the document has been saved.
    v[QStringLiteral("ZS_Laden_Button")] = [](Probe& p) { p.aktion("Speichern1")->trigger(); };
    return v;
}

// Every entry of the menus a user can choose, and every tool button, by object name.
std::vector<std::pair<QString, std::function<void()>>> Befehle(Probe& p) {
    std::vector<std::pair<QString, std::function<void()>>> befehle;
    for (QAction* menue : p.fenster.menuBar()->actions()) {
        for (QAction* eintrag : menue->menu()->actions()) {
            if (eintrag->isSeparator() || !eintrag->isVisible()) continue;
            befehle.emplace_back(eintrag->objectName(), [eintrag] { eintrag->trigger(); });
        }
    }
    for (QToolButton* knopf : p.fenster.findChild<Bedienbereich*>()->findChildren<QToolButton*>()) {
        befehle.emplace_back(knopf->objectName(), [knopf] { knopf->click(); });
    }
    return befehle;
}

bool Befehl_frei(Probe& p, const QString& name) {
    if (auto* a = p.fenster.findChild<QAction*>(name)) return a->isEnabled();
    return p.fenster.findChild<QToolButton*>(name)->isEnabled();
}
}  // namespace

class BefehleTest : public QObject {
    Q_OBJECT

  private slots:
    void jederEintragUndJederKnopfWirkt() {
        Probe p;
        const std::map<QString, Vorbereitung> vorbereitungen = Vorbereitungen();
        const auto befehle = Befehle(p);
        QVERIFY(befehle.size() > 60);
        for (const auto& [name, ausfuehren] : befehle) {
            QVERIFY(!name.isEmpty());
            p.Grundzustand();
            if (const auto v = vorbereitungen.find(name); v != vorbereitungen.end()) v->second(p);
            // The buttons and entries follow the mark once the sheet has been drawn.
            Blatt_abwarten(p.fenster);
            QVERIFY2(Befehl_frei(p, name), qPrintable(name + QStringLiteral(" ist gesperrt")));
            const QStringList vorher = p.Abbild();
            ausfuehren();
            // A modal dialog is closed by the watch from inside its own loop; windows shown
            // stay on screen.
            QVERIFY2(p.Abbild() != vorher, qPrintable(name + QStringLiteral(" bewirkt nichts")));
        }
    }
};

TASTROLIX_TEST_MAIN(BefehleTest)
#include "befehle_test.moc"
