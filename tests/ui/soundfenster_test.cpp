// The window "Sound-Einstellungen" opened from the typewriter window.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "Fensterhilfen.h"
#include "Lautstaerkezeilen.h"
#include "sound/TSoundeinstellungen.h"

namespace {
// A main window to open the sound settings over, with the state and a sound recorder.
struct Soundfensterprobe {
    // The state the dialog reads its volumes from and writes them back to.
    Zustand z;
    // Records each sound played, as a pair of sound number and level, for the test buttons to be
    // checked against.
    Soundrecorder ton;
    QWidget hauptfenster;

    Soundfensterprobe() {
        // A fixed geometry gives the centring check a known reference.
        hauptfenster.setGeometry(100, 60, 1000, 700);
        hauptfenster.show();
    }
    // Zeigen returns the dialog for this parent; the tests show it is the same object on every
    // call, also after hiding.
    TSoundeinstellungen* oeffnen() { return TSoundeinstellungen::Zeigen(z, ton, &hauptfenster); }
};

// Ends the whole run with qFatal when no child has that name, so a renamed control fails loudly
// instead of dereferencing null.
template <typename T>
T* finde(const QWidget* fenster, const char* name) {
    auto* w = fenster->findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// The slider names from Lautstaerkezeilen.h; the test of the test buttons indexes them 1 to 4.
const char* const* const Regler = Lautstaerkeregler;
}  // namespace

class SoundfensterTest : public QObject {
    Q_OBJECT

  private slots:
    // The dialog is not modal and has a fixed size, because its minimum equals its maximum. It has
    // a close button but no min/max buttons. Its centre may be off the main window's by one pixel
    // in Manhattan length to allow for rounding. Later openings return the same single child.
    void einmalAngelegtUndUeberDemHauptfensterMittig() {
        Soundfensterprobe p;
        auto* fenster = p.oeffnen();
        QVERIFY(fenster->isVisible());
        QVERIFY(!fenster->isModal());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sound-Einstellungen"));
        QVERIFY(fenster->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(fenster->windowFlags() & (Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
        QVERIFY(fenster->width() >= 421 && fenster->height() >= 182);
        const QPoint abstand =
            fenster->frameGeometry().center() - p.hauptfenster.frameGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 1, "centred over the main window");

        QCOMPARE(p.oeffnen(), fenster);
        fenster->hide();
        QCOMPARE(p.oeffnen(), fenster);
        QCOMPARE(p.hauptfenster.findChildren<TSoundeinstellungen*>().size(), 1);
    }

    // Each typewriter window opens its own sound settings from the menu, made once and showing
    // the volumes of that window's state.
    void jedesFensterOeffnetSeinEigenes() {
        // Each probe sets Lautstaerke2 before its window exists, so 0.3 must show as 30 and 0.7 as
        // 70.
        Fensterprobe erstes([](Zustand& z) { z.Lautstaerke2 = 0.3; });
        Fensterprobe zweites([](Zustand& z) { z.Lautstaerke2 = 0.7; });
        for (auto [probe, wert] : {std::pair{&erstes, 30}, std::pair{&zweites, 70}}) {
            // Two triggers still leave one dialog, which shows the menu entry reuses it.
            probe->fenster->Befehle().Laustaerke1->trigger();
            probe->fenster->Befehle().Laustaerke1->trigger();
            const auto fenster = probe->fenster->findChildren<TSoundeinstellungen*>();
            QCOMPARE(fenster.size(), 1);
            QVERIFY(fenster[0]->isVisible());
            QCOMPARE(finde<QSlider>(fenster[0], "Lautstaerke_Trackbar2")->value(), wert);
        }
    }

    void zeilenMitBeschriftungBereichUndHinweis() {
        Soundfensterprobe p;
        auto* fenster = p.oeffnen();
        Lautstaerkezeilen_pruefen(fenster, Zeilenform::Fenster);
        // The helper reports through QTest; returning keeps the lookups below from running against
        // a failed layout.
        if (QTest::currentTestFailed()) return;
        auto* bestaetigen = finde<QPushButton>(fenster, "SpeedButton1");
        QCOMPARE(bestaetigen->text(), QStringLiteral("Bestätigen"));
        QCOMPARE(bestaetigen->accessibleName(), bestaetigen->text());
    }

    // Every showing reads the volumes: 12.5 goes to the even neighbour 12, and the handler this
    // raises makes the volume 0.12.
    void zeigenRundetZurGeradenNachbarstelle() {
        Soundfensterprobe p;
        p.z.Lautstaerke = 0.37;
        p.z.Lautstaerke1 = 0.125;
        p.z.Lautstaerke3 = 0.9999;
        auto* fenster = p.oeffnen();
        // 0.125 gives 12.5, which rounds to the even 12. The slider change then writes 0.12 back
        // into the state. Likewise 0.9999 gives 99.99, which rounds to 100 and is stored as 1.0.
        QCOMPARE(finde<QSlider>(fenster, "Lautstaerke_Trackbar1")->value(), 12);
        QCOMPARE(p.z.Lautstaerke1, 0.12);
        QCOMPARE(finde<QLabel>(fenster, "Lautstaerke_Label1")->text(), QStringLiteral("12%"));
        QCOMPARE(finde<QLabel>(fenster, "Lautstaerke_Label")->text(), QStringLiteral("37%"));
        QCOMPARE(p.z.Lautstaerke3, 1.0);
        QCOMPARE(finde<QLabel>(fenster, "Lautstaerke_Label3")->text(), QStringLiteral("100%"));

        // Changed meanwhile on the assistant's page: shown at the next opening.
        fenster->hide();
        // Changed while the dialog is hidden; reopening reads it again, so the slider shows 40.
        p.z.Lautstaerke4 = 0.4;
        p.oeffnen();
        QCOMPARE(finde<QSlider>(fenster, "Lautstaerke_Trackbar4")->value(), 40);
        QCOMPARE(finde<QLabel>(fenster, "Lautstaerke_Label4")->text(), QStringLiteral("40%"));
    }

    void bestaetigenUndSchliessenVerbergenUndBehaltenAlles() {
        Soundfensterprobe p;
        auto* fenster = p.oeffnen();
        // Moving the slider writes 0.57 and the label at once; no confirmation is needed.
        finde<QSlider>(fenster, "Lautstaerke_Trackbar2")->setValue(57);
        QCOMPARE(p.z.Lautstaerke2, 0.57);
        QCOMPARE(finde<QLabel>(fenster, "Lautstaerke_Label2")->text(), QStringLiteral("57%"));
        // Confirming only hides the dialog; the same object comes back on the next opening.
        QTest::mouseClick(finde<QPushButton>(fenster, "SpeedButton1"), Qt::LeftButton);
        QVERIFY(!fenster->isVisible());

        QCOMPARE(p.oeffnen(), fenster);
        // PageDown lowers the slider by its page step, here from 57 to 55, and the state follows.
        QTest::keyClick(finde<QSlider>(fenster, "Lautstaerke_Trackbar2"), Qt::Key_PageDown);
        QCOMPARE(p.z.Lautstaerke2, 0.55);
        // Closing also only hides, and the 55 is still there when the dialog is reopened.
        QVERIFY(fenster->close());
        QVERIFY(!fenster->isVisible());
        QCOMPARE(p.oeffnen(), fenster);
        QCOMPARE(finde<QSlider>(fenster, "Lautstaerke_Trackbar2")->value(), 55);
        QCOMPARE(p.z.Lautstaerke2, 0.55);
    }

    void testknoepfeUndMasterlautstaerke() {
        Soundfensterprobe p;
        auto* fenster = p.oeffnen();
        // Sets the four group sliders to 10, 20, 30 and 40 percent.
        for (int i = 1; i < 5; ++i) finde<QSlider>(fenster, Regler[i])->setValue(10 * i);
        // For each test button: the sound it must play and the volume of that sound's group.
        const struct {
            const char* knopf;
            int sound;
            double lautstaerke;
        } faelle[] = {
            {"SpeedButton4", 1, 0.1},
            {"SpeedButton5", 11, 0.2},
            {"SpeedButton6", 13, 0.4},  // sound 13 belongs to group 4
            {"SpeedButton7", 3, 0.4},
        };
        // The master volume changes no loudness.
        for (int master : {100, 0, 63}) {
            // Whatever the master setting (100, 0 or 63), it is only stored as master/100. Each
            // test sound still plays at the level of its group's volume.
            finde<QSlider>(fenster, "Lautstaerke_Trackbar")->setValue(master);
            QCOMPARE(p.z.Lautstaerke, master / 100.0);
            for (const auto& f : faelle) {
                p.ton.gespielt.clear();
                QTest::mouseClick(finde<QToolButton>(fenster, f.knopf), Qt::LeftButton);
                // Each click plays exactly one sound.
                QCOMPARE(p.ton.gespielt.size(), std::size_t{1});
                QCOMPARE(p.ton.gespielt[0].first, f.sound);
                QCOMPARE(p.ton.gespielt[0].second, Lautstaerke_Stufe(f.lautstaerke));
            }
        }
        // Moving group 3 leaves its test as loud as before; group 1 at 0 plays silently.
        finde<QSlider>(fenster, "Lautstaerke_Trackbar3")->setValue(90);
        // With group 1 at 0, SpeedButton4 plays sound 1 at level 0. The expected list follows the
        // order of the clicks.
        finde<QSlider>(fenster, "Lautstaerke_Trackbar1")->setValue(0);
        p.ton.gespielt.clear();
        finde<QToolButton>(fenster, "SpeedButton6")->click();
        finde<QToolButton>(fenster, "SpeedButton4")->click();
        QCOMPARE(p.ton.gespielt, (std::vector<std::pair<int, std::uint16_t>>{
                                     {13, Lautstaerke_Stufe(0.4)}, {1, 0}}));

        p.ton.gespielt.clear();
        // With sound off, no test button reaches the recorder.
        p.z.Sound_an = false;
        for (const auto& f : faelle) finde<QToolButton>(fenster, f.knopf)->click();
        QVERIFY(p.ton.gespielt.empty());
    }
};

TASTROLIX_TEST_MAIN(SoundfensterTest)
#include "soundfenster_test.moc"
