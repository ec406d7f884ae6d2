// What a screen reader is told when a command changes the sheet as a whole: a page turn, a pasted
// text and a restored interim save each report the text they removed and inserted and the caret's
// new place, so that a reader that keeps the sheet's text from the reports holds the page now
// shown, caret included, and a new page is announced. A character struck over another reports
// that cell; an interim save that fails is announced. (Keystrokes are asked through AT-SPI, and
// what Orca makes of them, in tests/bildschirmleser.) The reports are recorded in-process, with
// accessibility switched on as a screen reader switches it on.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Fensterhilfen.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
struct Meldung {
    QAccessible::Event art;
    int stelle;
    QString text;
};

std::vector<Meldung>& Gemeldet() {
    static std::vector<Meldung> gemeldet;
    return gemeldet;
}

std::vector<QString>& Angesagt() {
    static std::vector<QString> angesagt;
    return angesagt;
}

// Records what the sheet reports of its text and caret, and the announcements.
void Aufzeichnen(QAccessibleEvent* e) {
    if (e->object()->objectName() == QLatin1String("Ansage") &&
        e->type() == QAccessible::ObjectShow) {
        Angesagt().push_back(e->accessibleInterface()->text(QAccessible::Name));
        return;
    }
    if (e->object()->objectName() != QLatin1String("Schreibflaeche")) return;
    switch (e->type()) {
        case QAccessible::TextInserted: {
            auto* dazu = static_cast<QAccessibleTextInsertEvent*>(e);
            Gemeldet().push_back({e->type(), dazu->changePosition(), dazu->textInserted()});
            break;
        }
        case QAccessible::TextRemoved: {
            auto* weg = static_cast<QAccessibleTextRemoveEvent*>(e);
            Gemeldet().push_back({e->type(), weg->changePosition(), weg->textRemoved()});
            break;
        }
        case QAccessible::TextCaretMoved:
            Gemeldet().push_back(
                {e->type(), static_cast<QAccessibleTextCursorEvent*>(e)->cursorPosition(), {}});
            break;
        default:
            break;
    }
}

QAccessibleTextInterface* Blatttext(const Fensterprobe& p) {
    auto* blatt = p.finde<QWidget>("Schreibflaeche");
    return QAccessible::queryAccessibleInterface(blatt)->textInterface();
}

QString Alles(QAccessibleTextInterface* t) {
    return t->text(0, t->characterCount());
}

const QDateTime Tick(QDate(2013, 1, 31), QTime(14, 10, 9));

// An interim save of a page with "Gerettet" on its third line, the carriage after it.
void Sicherung_anlegen(const QString& temppfad) {
    Zustand z;
    Standardseite_einrichten(z);
    BuchstabenFeld_neu(z);
    const QString text = QStringLiteral("Gerettet");
    for (int i = 0; i < text.size(); ++i) z.BuchstabenFeld(2, 4 + i) = {text[i].unicode(), 0};
    z.akt_Zeile = 2;
    z.akt_Spalte = 12;
    z.Temppfad = temppfad;
    z.Dateiname = QStringLiteral("/heim/2013-01-31 14-05-09 Brief.qxt");
    if (Zwischenspeicher_schreiben(z, Tick)) qFatal("interim save not written");
}

using Befehl = std::function<void(Fensterprobe&)>;
}  // namespace

Q_DECLARE_METATYPE(Befehl)

class BlattmeldungenTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

  private slots:
    void initTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(Aufzeichnen);
        Sicherung_anlegen(tmp.path());
    }

    void befehlMeldetTextUndWagen_data() {
        QTest::addColumn<Befehl>("vorbereiten");
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("ansage");
        // "Welt" on a second page; back to the first, which holds "Hallo".
        QTest::newRow("Umblättern") << Befehl([](Fensterprobe& p) {
            p.fenster->Befehle().aSeite_hinzufuegen->trigger();
            Blatt_abwarten(*p.fenster);
            QTest::keyClicks(p.fenster.get(), QStringLiteral("Welt"));
        }) << Befehl([](Fensterprobe& p) { p.fenster->Befehle().Seite_zurueck->trigger(); })
                                    << QStringLiteral("Hallo") << QStringLiteral("Seite 1 von 2");
        QTest::newRow("Einfügen") << Befehl([](Fensterprobe& p) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Welt"));
            QTest::keyClick(p.fenster.get(), Qt::Key_Space);
        }) << Befehl([](Fensterprobe& p) {
            QTest::keyClick(p.fenster.get(), Qt::Key_V, Qt::ControlModifier);
        }) << QStringLiteral("Hallo Welt")
                                  << QString();
        QTest::newRow("Zwischenspeicherung") << Befehl([this](Fensterprobe& p) {
            p.z.Temppfad = tmp.path();
            TZwischenspeicher_Dialog* dialog = p.fenster->Zwischenspeicher_Dialog();
            dialog->show();
            QTreeWidgetItemIterator it(dialog->Pfad_Liste);
            while (*it && (*it)->childCount() > 0) ++it;
            QVERIFY(*it);
            dialog->Pfad_Liste->setCurrentItem(*it);
        }) << Befehl([](Fensterprobe& p) {
            p.fenster->Zwischenspeicher_Dialog()->Laden_Button->click();
        }) << QStringLiteral("Gerettet") << QStringLiteral("Seite 1 von 1");
    }

    void befehlMeldetTextUndWagen() {
        QFETCH(Befehl, vorbereiten);
        QFETCH(Befehl, befehl);
        QFETCH(QString, neu);
        QFETCH(QString, ansage);
        Fensterprobe p;
        QTest::keyClicks(p.fenster.get(), QStringLiteral("Hallo"));
        vorbereiten(p);
        QAccessibleTextInterface* blatt = Blatttext(p);
        const QString vorher = Alles(blatt);
        Gemeldet().clear();
        Angesagt().clear();
        befehl(p);
        // The sheet back on screen, every redraw done.
        Blatt_abwarten(*p.fenster);
        // What the reader had, changed as reported, is the page shown now.
        QString gelesen = vorher;
        std::optional<int> wagen;
        for (const Meldung& m : Gemeldet()) {
            if (m.art == QAccessible::TextRemoved) {
                QCOMPARE(gelesen.mid(m.stelle, m.text.size()), m.text);
                gelesen.remove(m.stelle, m.text.size());
            } else if (m.art == QAccessible::TextInserted) {
                gelesen.insert(m.stelle, m.text);
            } else {
                wagen = m.stelle;
            }
        }
        const QString jetzt = Alles(blatt);
        QVERIFY(jetzt != vorher);
        QVERIFY2(jetzt.contains(neu), qPrintable(jetzt.left(40)));
        QCOMPARE(gelesen, jetzt);
        QVERIFY(wagen);
        QCOMPARE(*wagen, blatt->cursorPosition());
        // One announcement at most, said once.
        QCOMPARE(Angesagt(),
                 ansage.isEmpty() ? std::vector<QString>{} : std::vector<QString>{ansage});
    }

    // A character struck onto an occupied cell leaves the text as it was: that cell is reported
    // removed and inserted again, where it stands, and the caret moves on.
    void ueberschlagMeldetDieZelle() {
        Fensterprobe p;
        QTest::keyClicks(p.fenster.get(), QStringLiteral("aab"));
        QTest::keyClick(p.fenster.get(), Qt::Key_Home);
        QTest::keyClick(p.fenster.get(), Qt::Key_Right);
        Blatt_abwarten(*p.fenster);
        Gemeldet().clear();
        QTest::keyClicks(p.fenster.get(), QStringLiteral("X"));
        Blatt_abwarten(*p.fenster);
        QCOMPARE(Gemeldet().size(), std::size_t{3});
        QCOMPARE(Gemeldet()[0].art, QAccessible::TextRemoved);
        QCOMPARE(Gemeldet()[1].art, QAccessible::TextInserted);
        for (int i : {0, 1}) {
            QCOMPARE(Gemeldet()[i].stelle, 1);
            QCOMPARE(Gemeldet()[i].text, QStringLiteral("a"));
        }
        QCOMPARE(Gemeldet()[2].art, QAccessible::TextCaretMoved);
        QCOMPARE(Gemeldet()[2].stelle, 2);
    }

    // An interim save that cannot be written is announced before its error box shows why.
    void misslungeneZwischenspeicherungWirdAngesagt() {
        Fensterprobe p;
        p.z.Temppfad = tmp.filePath(QStringLiteral("keine/Ordner/hier"));
        QFile versperrt(tmp.filePath(QStringLiteral("keine")));
        QVERIFY(versperrt.open(QIODevice::WriteOnly));
        Angesagt().clear();
        QVERIFY(!p.fenster->Zwischenspeichern(QStringLiteral("Zeile löschen")));
        QCOMPARE(Angesagt(),
                 std::vector<QString>{QStringLiteral("Zwischenspeicherung fehlgeschlagen")});
        QCOMPARE(p.meldungen.size(), 1);
    }
};

TASTROLIX_TEST_MAIN(BlattmeldungenTest)
#include "blattmeldungen_test.moc"
