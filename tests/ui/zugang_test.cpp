// What a screen reader gets from the program's windows, asked in-process through QAccessible (the
// same through AT-SPI: tests/bildschirmleser): the windows are announced as windows with their
// captions, a label that shows a value is read by that value, and no control is named by an
// internal identifier. The sheet of the largest page takes every place and range it is asked for
// into its text, and reads the page as it is now after every change.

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
#include <limits>
#include <set>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "sound/TSoundeinstellungen.h"
#include "window/Zugangsanfragen.h"
#include "window/logik/Seitentext.h"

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
    // The "&" before the letter of a button's Alt key is not shown; the letter is underlined.
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) {
        return QString(knopf->text())
            .replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    }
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

// The largest page, 301 lines of 301 cells, every cell typed but the last line's; the carriage at
// the start of the last line.
void Grosse_Seite(Zustand& z) {
    z.Spalten_max = z.Zeilen_max = Positionen_max - 1;
    z.Rand_links = z.Rand_rechts = z.Rand_oben = z.Rand_unten = 5;
    BuchstabenFeld_neu(z);
    for (int zeile = 0; zeile < z.Zeilen_max; ++zeile) {
        for (int spalte = 0; spalte <= z.Spalten_max; ++spalte) {
            z.BuchstabenFeld(zeile, spalte).Zeichen =
                static_cast<char16_t>(u'a' + (zeile * 7 + spalte) % 26);
        }
    }
    z.akt_Zeile = z.Zeilen_max;
    z.akt_Spalte = 0;
}

// A typewriter window on the largest page, and the sheet's accessible text.
struct Grosses_Blatt {
    Fensterprobe p;
    QAccessibleTextInterface* text;

    Grosses_Blatt() : p(Grosse_Seite) {
        Grosse_Seite(p.z);  // the new document's job emptied the grid
        p.fenster->StarttimerTimer();
        Blatt_abwarten(*p.fenster);
        text = Zugang(p.finde<QWidget>("Schreibflaeche"))->textInterface();
    }
};

// What the sheet answers at a place for every unit, with the range it gives.
QString Einheiten_bei(QAccessibleTextInterface* t, int stelle) {
    QString s;
    for (auto grenze : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                        QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        int anfang = -7, ende = -7;
        s += t->textAtOffset(stelle, grenze, &anfang, &ende);
        s += QStringLiteral("|%1-%2|").arg(anfang).arg(ende);
        s += t->textBeforeOffset(stelle, grenze, &anfang, &ende);
        s += QStringLiteral("|%1-%2|").arg(anfang).arg(ende);
        s += t->textAfterOffset(stelle, grenze, &anfang, &ende);
        s += QStringLiteral("|%1-%2|").arg(anfang).arg(ende);
    }
    int anfang = -7, ende = -7;
    s += t->attributes(stelle, &anfang, &ende);
    return s + QStringLiteral("|%1-%2").arg(anfang).arg(ende);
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

    // Places and ranges beyond the text, however far, are taken into it: every question answers
    // as at the text's start or end, and the extents of a range to the largest offset there is
    // are those of the whole page.
    void blattNimmtJedeStelleInDenText() {
        Grosses_Blatt b;
        QAccessibleTextInterface* t = b.text;
        const int n = t->characterCount();
        QCOMPARE(n, 300 * 302);  // 300 full lines and their breaks; the last line empty
        constexpr int gross = std::numeric_limits<int>::max();
        constexpr int klein = std::numeric_limits<int>::min();
        const std::pair<int, int> faelle[] = {{klein, 0}, {-1, 0}, {n + 1, n}, {gross, n}};
        for (auto [stelle, begrenzt] : faelle) {
            const QByteArray wo = QByteArray::number(stelle);
            QVERIFY2(t->characterRect(stelle) == t->characterRect(begrenzt), wo);
            QVERIFY2(Einheiten_bei(t, stelle) == Einheiten_bei(t, begrenzt), wo);
            QVERIFY2(t->text(stelle, gross) == t->text(begrenzt, n), wo);
        }
        int anfang = 0, ende = 0;
        QCOMPARE(t->textAtOffset(gross, QAccessible::LineBoundary, &anfang, &ende), QString());
        QCOMPARE(anfang, n);  // the empty last line
        QCOMPARE(t->textBeforeOffset(gross, QAccessible::LineBoundary, &anfang, &ende).size(), 301);
        QCOMPARE(t->text(0, gross), Seitentext(b.p.z).Text());
        QCOMPARE(t->text(0, -1), t->text(0, gross));
        QVERIFY(t->text(gross, 0).isEmpty());
        QVERIFY(t->text(9, 2).isEmpty());

        // Line 300 (the empty one) is not reached by a character: the page's extents run from the
        // first cell to the last of line 299.
        const QRect seite = t->characterRect(0).united(t->characterRect(n - 2));
        QCOMPARE(Bereichsumriss(*t, 0, gross), seite);
        QCOMPARE(Bereichsumriss(*t, klein, gross), seite);
        QCOMPARE(Bereichsumriss(*t, 0, -1), seite);
        QCOMPARE(Bereichsumriss(*t, -5, 1), t->characterRect(0));
        QVERIFY(Bereichsumriss(*t, gross, 0).isNull());
        QVERIFY(Bereichsumriss(*t, 7, 7).isNull());
        QCOMPARE(t->offsetAtPoint(QPoint(klein, klein)), -1);
    }

    // The break after a full line stands on the line's last cell, not beside the paper: the
    // extents of the line with its break are those of its characters.
    void bereichUmEineVolleZeile() {
        Fensterprobe p;
        for (int spalte = 0; spalte <= p.z.Spalten_max; ++spalte) {
            p.z.BuchstabenFeld(2, spalte).Zeichen = u'x';
        }
        QAccessibleTextInterface* t = Zugang(p.finde<QWidget>("Schreibflaeche"))->textInterface();
        const int ende = 2 + p.z.Spalten_max + 1;  // two empty lines, then the full one
        QCOMPARE(t->text(ende - 1, ende + 1), QStringLiteral("x\n"));
        QCOMPARE(t->characterRect(ende), t->characterRect(ende - 1));
        QCOMPARE(Bereichsumriss(*t, 2, ende + 1),
                 t->characterRect(2).united(t->characterRect(ende - 1)));
    }

    // A character's extents are where the sheet shows its ink on the screen, and the ink's middle
    // is its place: the window away from the screen's corner, the sheet moved up for the carriage
    // on a later line, and moved again between two questions.
    void zeichenStehenWoIhreTinteAufDemBildschirmSteht() {
        Fensterprobe p;
        p.fenster->move(173, 119);
        p.z.akt_Zeile = 40;
        QWidget* blatt = p.finde<QWidget>("Schreibflaeche");
        QAccessibleTextInterface* t = Zugang(blatt)->textInterface();
        const Textstelle zellen[] = {{0, 0}, {3, 17}, {40, 59}, {p.z.Zeilen_max, p.z.Spalten_max}};
        Textstelle vorige = zellen[0];
        for (const Textstelle& zelle : zellen) {
            p.z.BuchstabenFeld(vorige.zeile, vorige.spalte) = {};
            p.z.BuchstabenFeld(zelle.zeile, zelle.spalte) = {u'M', 0};
            vorige = zelle;
            p.fenster->StarttimerTimer();
            Blatt_abwarten(*p.fenster);
            QVERIFY(blatt->mapToGlobal(QPoint(0, 0)).y() < p.fenster->y());
            const QImage bild = blatt->grab().toImage();
            QRect tinte;
            for (int y = 0; y < bild.height(); ++y) {
                for (int x = 0; x < bild.width(); ++x) {
                    if (qGray(bild.pixel(x, y)) < 100) tinte |= QRect(x, y, 1, 1);
                }
            }
            const QPoint mitte = blatt->mapToGlobal(tinte.center());
            const int stelle = Seitentext(p.z).Stelle(zelle);
            const QString wo = QStringLiteral("Zeile %1, Spalte %2: Tinte %3,%4 %5x%6")
                                   .arg(zelle.zeile)
                                   .arg(zelle.spalte)
                                   .arg(blatt->mapToGlobal(tinte.topLeft()).x())
                                   .arg(blatt->mapToGlobal(tinte.topLeft()).y())
                                   .arg(tinte.width())
                                   .arg(tinte.height());
            QVERIFY2(!tinte.isEmpty(), qPrintable(wo));
            QVERIFY2(t->characterRect(stelle).contains(mitte), qPrintable(wo));
            // The neighbours' extents stop short of it (the last cell's line end stands on it).
            if (zelle.spalte > 0) {
                QVERIFY2(!t->characterRect(stelle - 1).contains(mitte), qPrintable(wo));
            }
            if (zelle.spalte < p.z.Spalten_max) {
                QVERIFY2(!t->characterRect(stelle + 1).contains(mitte), qPrintable(wo));
            }
            QVERIFY2(Bereichsumriss(*t, stelle, stelle + 1).contains(mitte), qPrintable(wo));
            QCOMPARE(t->offsetAtPoint(mitte), stelle);
        }
        const QRect vorher = t->characterRect(0);
        p.fenster->move(p.fenster->pos() + QPoint(31, 47));
        QTRY_COMPARE(t->characterRect(0), vorher.translated(31, 47));
    }

    // The sheet keeps the page's text between questions, and reads the page anew once it
    // changed: after a stroke, after a change no command reports, after a question to a range.
    void blattLiestNachJederAenderungDieSeiteVonJetzt() {
        Grosses_Blatt b;
        QAccessibleTextInterface* t = b.text;
        const int n = t->characterCount();
        QCOMPARE(t->text(n - 3, n), QStringLiteral("ab\n"));
        QTest::keyClicks(b.p.fenster.get(), QStringLiteral("Neu"));
        QCOMPARE(t->characterCount(), n + 3);
        QCOMPARE(t->text(n - 3, -1), QStringLiteral("ab\nNeu"));
        QCOMPARE(t->cursorPosition(), n + 3);

        Bereichsumriss(*t, 0, std::numeric_limits<int>::max());
        b.p.z.BuchstabenFeld(0, 0).Zeichen = u'X';
        b.p.z.BuchstabenFeld(b.p.z.Zeilen_max, 1).Zeichen = u' ';
        QCOMPARE(t->text(0, 2), QStringLiteral("Xb"));
        int anfang = 0, ende = 0;
        QCOMPARE(t->textAtOffset(n + 1, QAccessible::LineBoundary, &anfang, &ende),
                 QStringLiteral("N u"));

        // Another page: the whole text is that page's.
        b.p.fenster->Befehle().aSeite_hinzufuegen->trigger();
        Blatt_abwarten(*b.p.fenster);
        QCOMPARE(t->text(0, -1), Seitentext(b.p.z).Text());
        QCOMPARE(t->characterCount(), b.p.z.Zeilen_max);
    }
};

TASTROLIX_TEST_MAIN(ZugangTest)
#include "zugang_test.moc"
