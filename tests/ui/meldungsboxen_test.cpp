// The look of the message boxes: refusals and results are plain boxes without an icon; an icon
// only where the message is an error of the file layer or a question that asks with one.

#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "Fensterhilfen.h"
#include "assistant/TAssistent.h"
#include "storage/logik/Ordner.h"
#include "window/logik/Meldungen.h"

namespace {
// One recorded call to a replaced message box: its icon and its text, so a test can check both
// without a real modal box opening.
struct Box {
    QMessageBox::Icon art;
    QString text;
};
}  // namespace

class MeldungsboxenTest : public QObject {
    Q_OBJECT

  private slots:
    void verweigerungenDerSchreibmaschineOhneSymbol() {
        Fensterprobe p;
        std::vector<Box> boxen;
        // Each box the window would show is recorded here and answered Ok at once, so no case
        // waits on a modal dialog.
        p.fenster->Meldungsbox = [&boxen](QMessageBox::Icon art, const QString& text,
                                          QMessageBox::StandardButtons) {
            boxen.push_back({art, text});
            return QMessageBox::Ok;
        };
        // Spalten_max and Zeilen_max are the indices of the last column and line, not counts.
        const int letzte_spalte = p.z.Spalten_max;
        const int letzte_zeile = p.z.Zeilen_max;
        const struct {
            std::function<void()> verweigert;
            QString meldung;
        } faelle[] = {
            {[&] {
                 // With the last column taken, a character inserted in insert mode would push the
                 // line past its end; the mode button is clicked again after the key.
                 p.z.BuchstabenFeld(0, letzte_spalte).Zeichen = u'x';
                 p.finde<QToolButton>("Modus_Einfuegen_Button")->click();
                 QTest::keyClick(p.fenster.get(), 'a');
                 p.finde<QToolButton>("Modus_Einfuegen_Button")->click();
             },
             Meldung_Einfuegen_Zeilenende},
            {[&] { p.finde<QToolButton>("SpeedButton2")->click(); },
             Meldung_Letztes_Zeichen_belegt},
            {[&] {
                 p.z.BuchstabenFeld(letzte_zeile, 0).Zeichen = u'x';
                 p.finde<QToolButton>("SpeedButton7")->click();
             },
             Meldung_Letzte_Zeile_belegt},
            {[&] {
                 p.z.akt_Zeile = letzte_zeile;
                 p.finde<QToolButton>("SpeedButton7")->click();
             },
             Meldung_Seitenende},
        };
        // The record is cleared before each case, so a refusal that shows two boxes, or none,
        // fails the count of one.
        for (const auto& f : faelle) {
            boxen.clear();
            f.verweigert();
            QCOMPARE(boxen.size(), std::size_t{1});
            QCOMPARE(boxen[0].text, f.meldung);
            QCOMPARE(boxen[0].art, QMessageBox::NoIcon);
        }
    }

    // A text stored with LF CR shows one line break in the window's real box, not a break and
    // an empty line.
    void echteBoxZeigtEinenZeilenumbruch() {
        // The window with its own boxes, not the recorder of the other tests.
        Zustand z;
        Standardseite_einrichten(z);
        z.Auftrag.Neu = true;
        Soundrecorder ton;
        TTastrolix fenster(z, ton);
        fenster.show();
        fenster.Befehle().Seitehinzufgen1->trigger();
        QString gezeigt;
        QMessageBox::Icon art = QMessageBox::NoIcon;
        // The real box is modal and blocks the click below until it closes; the timer fires inside
        // the box's own event loop, reads its text and icon, and answers No.
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            gezeigt = box->text();
            art = box->icon();
            box->button(QMessageBox::No)->click();
        });
        fenster.findChild<QToolButton*>("Seiten_minus_Button")->click();
        QCOMPARE(gezeigt,
                 QString::fromUtf8("Wollen Sie die komplette Seite 2 löschen?\nDieser Befehl "
                                   "kann über das Laden der Zwischenspeicherung rückgängig "
                                   "gemacht werden."));
        QCOMPARE(art, QMessageBox::Information);
        // Answering No keeps page 2, which Seitehinzufgen1 added before the question.
        QCOMPARE(z.Seitenanzahl, 2);
    }

    void fehlenderDokumentenordnerOhneSymbol() {
        Zustand z;
        Soundrecorder ton;
        // Empty Ordnerquellen leave the assistant without a document folder, so showing it brings
        // up the folder message.
        TAssistent assistent(z, ton, Ordnerquellen{});
        std::vector<Box> boxen;
        assistent.Meldungsbox = [&boxen](QMessageBox::Icon art, const QString& text,
                                         QMessageBox::StandardButtons) {
            boxen.push_back({art, text});
            return QMessageBox::Ok;
        };
        assistent.show();
        QTRY_VERIFY(!boxen.empty());
        // The short wait lets any further boxes arrive; more than one box passes as long as every
        // box is this message without an icon.
        QTest::qWait(10);
        for (const Box& b : boxen) {
            QCOMPARE(b.text, Meldung_Dokumentenordner());
            QCOMPARE(b.art, QMessageBox::NoIcon);
        }
    }
};

TASTROLIX_TEST_MAIN(MeldungsboxenTest)
#include "meldungsboxen_test.moc"
