// The assistant's page "Einstellungen": options, volumes with test buttons, auto-save interval.

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>

#include "Fensterhilfen.h"
#include "Lautstaerkezeilen.h"
#include "assistant/TEinstellungsseite.h"

namespace {
// Builds a state, a sound recorder and the settings page over both. The page is declared last
// because members are initialised in declaration order, so `z` and `ton` must exist before `seite`
// is built with them; the tests then read `p.z` to see what the page wrote.
struct Seitenprobe {
    Zustand z;
    Soundrecorder ton;
    TEinstellungsseite seite{z, ton, nullptr};

    // Sizes and shows the page so its controls have real geometry and visibility before clicks and
    // key presses reach them.
    Seitenprobe() {
        seite.resize(620, 460);
        seite.show();
    }
    // Looks a control up by its object name and type; a missing one ends the whole run with
    // `qFatal` instead of letting the caller dereference null.
    template <typename T>
    T* finde(const char* name) const {
        auto* w = seite.findChild<T*>(QLatin1String(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) const { return finde<QLabel>(name)->text(); }
    int position(const char* name) const { return finde<QSlider>(name)->value(); }
};

// Name tables for the five volume rows: index 0 is the main volume and 1 to 4 are the groups,
// matching `Lautstaerke` and `Lautstaerke1` to `Lautstaerke4` in the member-pointer tables below.
const char* const* const Regler = Lautstaerkeregler;
const char* const* const Prozent = Prozentanzeigen;
}  // namespace

class EinstellungenTest : public QObject {
    Q_OBJECT

  private slots:
    void bedienelementeMitBeschriftungBereichUndHinweis() {
        Seitenprobe p;
        const struct {
            const char* name;
            const char* text;
            bool angehakt;
        } optionen[] = {
            {"Tastenwdhtoncheckbox", "Tastenwiederholungston aktivieren", true},
            {"SM_ModusCheckbox", "Schreibposition nicht mit Mausklick setzen", false},
            {"AutoZeilenUmbruch_Checkbox", "Automatischer Zeilenumbruch", true},
            {"Schriftbild_Papier_Checkbox", "Schriftbild wie auf Papier", false},
        };
        // Each option box must carry its label, expose the same text as its accessible name, and
        // start in the default state listed.
        for (const auto& o : optionen) {
            auto* box = p.finde<QCheckBox>(o.name);
            QCOMPARE(box->text(), QString::fromUtf8(o.text));
            QCOMPARE(box->accessibleName(), box->text());
            QCOMPARE(box->isChecked(), o.angehakt);
        }

        Lautstaerkezeilen_pruefen(&p.seite, Zeilenform::Reiter);
        // A failed check inside the helper returns only from the helper, so the test stops here
        // itself rather than running on.
        if (QTest::currentTestFailed()) return;

        // The auto-save slider counts whole minutes from 0 to 30 and starts at 5; its end labels
        // read "-" and "30min".
        auto* zeit = p.finde<QSlider>("tbZeit");
        QCOMPARE(zeit->minimum(), 0);
        QCOMPARE(zeit->maximum(), 30);
        QCOMPARE(zeit->value(), 5);
        QCOMPARE(zeit->accessibleName(), QStringLiteral("Automatisch Speichern nach:"));
        QCOMPARE(p.text("Label_AutoSpeichern"), QStringLiteral("Automatisch Speichern nach:"));
        QCOMPARE(p.text("lAutoSpeichern"), QStringLiteral("5min"));
        QCOMPARE(p.text("Label_Zeit_Anfang"), QStringLiteral("-"));
        QCOMPARE(p.text("Label_Zeit_Ende"), QStringLiteral("30min"));
    }

    // Each click writes the toggled option straight into `p.z` with no confirm step; a second
    // click on the same box sets the field back.
    void aenderungenWirkenSofort() {
        Seitenprobe p;
        p.finde<QCheckBox>("Tastenwdhtoncheckbox")->click();
        p.finde<QCheckBox>("SM_ModusCheckbox")->click();
        p.finde<QCheckBox>("AutoZeilenUmbruch_Checkbox")->click();
        p.finde<QCheckBox>("Schriftbild_Papier_Checkbox")->click();
        QCOMPARE(p.z.Tastenwiederholungston, false);
        QCOMPARE(p.z.Schriftbild_Papier, true);
        QCOMPARE(p.z.SM_Modus, true);
        QCOMPARE(p.z.AutoZeilenUmbruch, false);
        p.finde<QCheckBox>("SM_ModusCheckbox")->click();
        QCOMPARE(p.z.SM_Modus, false);

        p.finde<QSlider>("Lautstaerke_Trackbar")->setValue(37);
        QCOMPARE(p.z.Lautstaerke, 0.37);
        QCOMPARE(p.text("Lautstaerke_Label"), QStringLiteral("37%"));
        // Page Up moves the slider by its page step, so the label goes from 37% to 42%.
        QTest::keyClick(p.finde<QSlider>("Lautstaerke_Trackbar"), Qt::Key_PageUp);
        QCOMPARE(p.text("Lautstaerke_Label"), QStringLiteral("42%"));
        const double gruppen[] = {0.57, 0.0, 0.01, 0.99};
        double Zustand::*const felder[] = {&Zustand::Lautstaerke1, &Zustand::Lautstaerke2,
                                           &Zustand::Lautstaerke3, &Zustand::Lautstaerke4};
        for (int i = 0; i < 4; ++i) {
            // The slider position is the volume times 100, rounded: 0.57 gives 57 and 0.01 gives
            // 1. The state must then hold the exact double again.
            const int position = qRound(gruppen[i] * 100);
            p.finde<QSlider>(Regler[i + 1])->setValue(position);
            QCOMPARE(p.z.*felder[i], gruppen[i]);
            QCOMPARE(p.text(Prozent[i + 1]), QString::number(position) + u'%');
        }

        auto* zeit = p.finde<QSlider>("tbZeit");
        // The interval is stored in milliseconds: 12 minutes gives 720000, and 0 minutes gives 0.
        for (int minuten : {12, 0, 30}) {
            zeit->setValue(minuten);
            QCOMPARE(p.z.Speicherintervall, minuten * 60000);
            QCOMPARE(p.text("lAutoSpeichern"), QString::number(minuten) + QStringLiteral("min"));
        }
    }

    void reglerZeigtSeineStellungBeimZiehen() {
        Seitenprobe p;
        auto* zeit = p.finde<QSlider>("tbZeit");
        // While the handle is held down, a tooltip shows the dragged position; releasing it writes
        // 17 × 60000 = 1020000 ms.
        zeit->setSliderDown(true);
        zeit->setSliderPosition(17);
        QCOMPARE(QToolTip::text(), QStringLiteral("17"));
        zeit->setSliderDown(false);
        QCOMPARE(p.z.Speicherintervall, 17 * 60000);
    }

    // The values read from the settings file go into the controls; the change handlers this
    // raises leave whole percents and whole minutes from 0 to 30 behind.
    void startwerteLaufenDurchDieHandler() {
        // Stored volume, expected slider position, value written back by the handler, and label
        // text. For example, 0.125 shows 12 and is stored back as 0.12, and 0.9999 rounds to 100
        // and is stored as 1.0.
        const struct {
            double lautstaerke;
            int position;
            double danach;
            const char* text;
        } volumen[] = {
            {0.125, 12, 0.12, "12%"}, {0.9999, 100, 1.0, "100%"}, {0.0, 0, 0.0, "0%"},
            {0.57, 57, 0.57, "57%"},  {1.0, 100, 1.0, "100%"},
        };
        // Stored interval in milliseconds and the minutes shown. For example, 330000 (5.5 min)
        // shows 5, 90000 shows 1, 5400000 (90 min) is held at 30 and 59999 shows 0, while a stored
        // 0 shows 5.
        const struct {
            int gespeichert;
            int minuten;
        } intervalle[] = {{0, 5},     {300000, 5},   {330000, 5}, {720000, 12},
                          {90000, 1}, {5400000, 30}, {59999, 0}};
        double Zustand::*const felder[] = {&Zustand::Lautstaerke, &Zustand::Lautstaerke1,
                                           &Zustand::Lautstaerke2, &Zustand::Lautstaerke3,
                                           &Zustand::Lautstaerke4};
        for (const auto& iv : intervalle) {
            Zustand z;
            Soundrecorder ton;
            // A fresh page for each interval. The state is filled after the page is built but
            // before `FormCreate`, which is the call that reads it into the controls.
            TEinstellungsseite seite(z, ton, nullptr);
            for (int i = 0; i < 5; ++i) z.*felder[i] = volumen[i].lautstaerke;
            z.Tastenwiederholungston = false;
            z.SM_Modus = true;
            z.AutoZeilenUmbruch = false;
            z.Schriftbild_Papier = true;
            z.Speicherintervall = iv.gespeichert;
            seite.FormCreate();
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(seite.findChild<QSlider*>(QLatin1String(Regler[i]))->value(),
                         volumen[i].position);
                // The change handlers raised by `FormCreate` write the rounded value back, so the
                // state afterwards holds the value in the table's third column, not the value that
                // was loaded.
                QCOMPARE(z.*felder[i], volumen[i].danach);
                QCOMPARE(seite.findChild<QLabel*>(QLatin1String(Prozent[i]))->text(),
                         QLatin1String(volumen[i].text));
            }
            QVERIFY(
                !seite.findChild<QCheckBox*>(QStringLiteral("Tastenwdhtoncheckbox"))->isChecked());
            QVERIFY(seite.findChild<QCheckBox*>(QStringLiteral("SM_ModusCheckbox"))->isChecked());
            QVERIFY(!seite.findChild<QCheckBox*>(QStringLiteral("AutoZeilenUmbruch_Checkbox"))
                         ->isChecked());
            QVERIFY(seite.findChild<QCheckBox*>(QStringLiteral("Schriftbild_Papier_Checkbox"))
                        ->isChecked());
            QCOMPARE(seite.findChild<QSlider*>(QStringLiteral("tbZeit"))->value(), iv.minuten);
            QCOMPARE(z.Speicherintervall, iv.minuten * 60000);
            QCOMPARE(seite.findChild<QLabel*>(QStringLiteral("lAutoSpeichern"))->text(),
                     QString::number(iv.minuten) + QStringLiteral("min"));
        }
    }

    // The assistant's refresh shows volumes and options changed elsewhere (the sound settings
    // window) and leaves an interval switched off for this run alone.
    void auffrischenZeigtAenderungenVonAnderswo() {
        Seitenprobe p;
        // Moving the slider to 0 switches auto-save off in the state. The refresh below must keep
        // that 0 while it picks up the group 2 volume and `SM_Modus` changed directly in `p.z`.
        p.finde<QSlider>("tbZeit")->setValue(0);
        p.z.Lautstaerke2 = 0.4;
        p.z.SM_Modus = true;
        p.seite.Anzeige_Updaten();
        QCOMPARE(p.position("Lautstaerke_Trackbar2"), 40);
        QCOMPARE(p.text("Lautstaerke_Label2"), QStringLiteral("40%"));
        QVERIFY(p.finde<QCheckBox>("SM_ModusCheckbox")->isChecked());
        QCOMPARE(p.z.Speicherintervall, 0);
        QCOMPARE(p.position("tbZeit"), 0);
    }

    void testknoepfeSpielenDieTestsoundsDerGruppen() {
        Seitenprobe p;
        // Sets the main volume and groups 1 to 4 to 0, 10, 20, 30 and 40 percent, so each played
        // level shows which volume was used.
        for (int i = 0; i < 5; ++i) p.finde<QSlider>(Regler[i])->setValue(10 * i);
        const struct {
            const char* knopf;
            int sound;
            double lautstaerke;
        } faelle[] = {
            {"SpeedButton4", 1, 0.1},
            {"SpeedButton5", 11, 0.2},
            {"SpeedButton6", 13, 0.4},  // a group 4 sound: the group 3 volume plays no part
            {"SpeedButton7", 3, 0.4},
        };
        for (const auto& f : faelle) {
            // The record is cleared before each click, so exactly one entry must result: the
            // button's sound at the level of its group's volume.
            p.ton.gespielt.clear();
            QTest::mouseClick(p.finde<QToolButton>(f.knopf), Qt::LeftButton);
            QCOMPARE(p.ton.gespielt.size(), std::size_t{1});
            QCOMPARE(p.ton.gespielt[0].first, f.sound);
            QCOMPARE(p.ton.gespielt[0].second, Lautstaerke_Stufe(f.lautstaerke));
        }
        p.ton.gespielt.clear();
        // With `Sound_an` off, none of the test buttons may play anything.
        p.z.Sound_an = false;
        for (const auto& f : faelle) p.finde<QToolButton>(f.knopf)->click();
        QVERIFY(p.ton.gespielt.empty());
    }
};

TASTROLIX_TEST_MAIN(EinstellungenTest)
#include "einstellungen_test.moc"
