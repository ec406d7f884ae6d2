// The page buttons and menu entries in the typewriter window: what each enables on the first,
// last and only page, the question before the delete button deletes, and the menu entry that
// deletes without one.

#include <QTemporaryDir>
#include <QToolButton>

#include "storage/logik/Dokumentdatei.h"

#include "Fensterhilfen.h"
#include "window/Schreibflaeche.h"
#include "window/logik/Seiten.h"

namespace {
// The enabled state of five controls: the forward button and menu entry, the back button and menu
// entry, and the delete-page button. The defaulted == lets QCOMPARE check all five at once against
// one expected row.
struct Stellung {
    bool vor_knopf, vor_menue, zurueck_knopf, zurueck_menue, loeschen_knopf;
    bool operator==(const Stellung&) const = default;
};

// Reads the controls from the live window on every call, in the field order of Stellung, so a row
// taken after a click shows the state after that click.
Stellung Stellung_von(const Fensterprobe& p) {
    return {p.finde<QToolButton>("Seitenwechsel_plus")->isEnabled(),
            p.fenster->Befehle().Vorblaettern->isEnabled(),
            p.finde<QToolButton>("Seitenwechsel_minus")->isEnabled(),
            p.fenster->Befehle().Zurueckblaettern->isEnabled(),
            p.finde<QToolButton>("Seiten_minus_Button")->isEnabled()};
}
}  // namespace

class SeitenknoepfeTest : public QObject {
    Q_OBJECT

  private slots:
    // Goes from one page to two, back to the first, then adds a page from page 1. This covers the
    // only page, the last page, the first page and a middle page.
    void knoepfeNachDerSeite() {
        Fensterprobe p;
        QCOMPARE(Stellung_von(p), (Stellung{false, false, false, false, false}));  // only page
        p.finde<QToolButton>("Seiten_plus_Button")->click();
        QCOMPARE(p.z.Seitenanzahl, 2);
        QCOMPARE(p.z.akt_Seite, 2);
        // The plus button appended page 2 and moved to it, so only the backward controls and
        // delete are on.
        QCOMPARE(Stellung_von(p), (Stellung{false, false, true, true, true}));  // last page
        p.finde<QToolButton>("Seitenwechsel_minus")->click();
        QCOMPARE(p.z.akt_Seite, 1);
        QCOMPARE(Stellung_von(p), (Stellung{true, true, false, false, true}));  // first page
        // Added from page 1, the new page becomes page 2 of three and is current, so both
        // directions open up.
        p.fenster->Befehle().Seitehinzufgen1->trigger();
        QCOMPARE(p.z.akt_Seite, 2);
        QCOMPARE(Stellung_von(p), (Stellung{true, true, true, true, true}));  // in the middle
        QVERIFY(p.finde<QToolButton>("Seiten_plus_Button")->isEnabled());
        // The sheet blanks for the change and comes back.
        auto* blatt = p.finde<Schreibflaeche>("Schreibflaeche");
        // Right after the change the sheet is hidden. The wait of up to one second shows that it
        // comes back later from the event loop, not within the click.
        QVERIFY(!blatt->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(blatt->isVisible(), 1000);
    }

    // The button asks before deleting; the menu entry deletes at once.
    void loeschknopfFragtMenueNicht() {
        Fensterprobe p;
        p.fenster->Befehle().Seitehinzufgen1->trigger();
        p.fenster->Befehle().Seitehinzufgen1->trigger();
        QCOMPARE(p.z.Seitenanzahl, 3);

        // p.antwort is the reply the probe gives to the question; with No the page count stays at
        // 3.
        p.antwort = QMessageBox::No;
        p.finde<QToolButton>("Seiten_minus_Button")->click();
        // Adding twice from page 1 left page 3 current, so the question names page 3.
        QCOMPARE(p.meldungen,
                 QStringList{QString::fromUtf8(
                     "Wollen Sie die komplette Seite 3 löschen?\n\rDieser Befehl kann "
                     "über das Laden der Zwischenspeicherung rückgängig gemacht werden.")});
        QCOMPARE(p.z.Seitenanzahl, 3);
        p.antwort = QMessageBox::Yes;
        p.finde<QToolButton>("Seiten_minus_Button")->click();
        QCOMPARE(p.z.Seitenanzahl, 2);

        p.meldungen.clear();
        // The menu entry deletes without a message. On the single page that remains, the button
        // turns off but the menu entry stays enabled.
        p.fenster->Befehle().seitelschen1->trigger();
        QVERIFY(p.meldungen.isEmpty());
        QCOMPARE(p.z.Seitenanzahl, 1);
        QVERIFY(!p.finde<QToolButton>("Seiten_minus_Button")->isEnabled());
        QVERIFY(p.fenster->Befehle().seitelschen1->isEnabled());
    }

    // Three pages typed, the middle one deleted after its question, turned back and forth: the
    // saved file holds the other two with their text.
    void dreiSeitenDieMittlereGeht() {
        Fensterprobe p;
        QTemporaryDir ordner;
        // The typing lands on page 1. Each plus click appends a page and moves to it, so "Zwei" is
        // on page 2 and "Drei" on page 3.
        QTest::keyClicks(p.fenster.get(), QStringLiteral("Eins"));
        for (const QString& text : {QStringLiteral("Zwei"), QStringLiteral("Drei")}) {
            p.finde<QToolButton>("Seiten_plus_Button")->click();
            QTest::keyClicks(p.fenster.get(), text);
        }
        p.finde<QToolButton>("Seitenwechsel_minus")->click();
        QCOMPARE(p.z.akt_Seite, 2);
        // Four characters, the "Zwei" of page 2.
        QCOMPARE(p.z.Zeichenzahl, 4);
        p.finde<QToolButton>("Seiten_minus_Button")->click();
        // The question names the current page, not the last one.
        QCOMPARE(p.meldungen, QStringList{Frage_Seite_loeschen(2)});
        QVERIFY(p.meldungen[0].startsWith(QStringLiteral("Wollen Sie die komplette Seite 2 ")));
        // The deletion went through, and the current page 2 now holds what was page 3.
        QCOMPARE(p.z.Seitenanzahl, 2);
        QCOMPARE(p.z.akt_Seite, 2);
        p.finde<QToolButton>("Seitenwechsel_minus")->click();
        p.finde<QToolButton>("Seitenwechsel_plus")->click();
        QCOMPARE(p.z.akt_Seite, 2);

        const QString datei = ordner.filePath(QStringLiteral("2013-01-31 14-05-09 Seiten.qxt"));
        // Speichern and Laden give a false value when they succeed, hence the negation.
        QVERIFY(!Speichern(p.z, datei));
        Zustand gelesen;
        QVERIFY(!Laden(gelesen, datei));
        QCOMPARE(gelesen.Seitenanzahl, 2);
        // A page spans Zeilen_max + 1 rows, so this row is the first row of page 2. Its first four
        // characters must read "Drei", and those of row 0 must read "Eins".
        const int zeilen = gelesen.Zeilen_max + 1;
        for (const auto& [zeile, text] :
             {std::pair{0, QStringLiteral("Eins")}, std::pair{zeilen, QStringLiteral("Drei")}}) {
            QString gelesener_text;
            for (int i = 0; i < 4; ++i)
                gelesener_text += QChar(gelesen.BuchstabenFeld(zeile, i).Zeichen);
            QCOMPARE(gelesener_text, text);
        }
    }
};

TASTROLIX_TEST_MAIN(SeitenknoepfeTest)
#include "seitenknoepfe_test.moc"
