// Keys held with Alt or Ctrl in the typewriter window: they never strike a character. Alt belongs
// to the menus' mnemonics and Ctrl to the commands; AltGr, which types "@" and "€" on a German
// keyboard, and Shift still type.

#include "Fensterhilfen.h"

class ModifikatorenTest : public QObject {
    Q_OBJECT

  private slots:
    void altUndStrgTippenNichts() {
        const struct {
            Qt::Key taste;
            const char* text;
            Qt::KeyboardModifiers mod;
            char16_t getippt;  // 0: nothing is typed
        } faelle[] = {
            {Qt::Key_Q, "q", Qt::AltModifier, 0},
            {Qt::Key_Q, "Q", Qt::AltModifier | Qt::ShiftModifier, 0},
            {Qt::Key_Adiaeresis, "ä", Qt::AltModifier, 0},
            {Qt::Key_Adiaeresis, "ä", Qt::ControlModifier, 0},
            {Qt::Key_A, "a", Qt::ControlModifier, 0},
            {Qt::Key_E, "e", Qt::ControlModifier | Qt::AltModifier, 0},
            {Qt::Key_Space, " ", Qt::AltModifier, 0},
            {Qt::Key_Q, "Q", Qt::ShiftModifier, u'Q'},
            {Qt::Key_Q, "@", Qt::GroupSwitchModifier, u'@'},
        };
        Fensterprobe p;
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY(ziel);
        for (const auto& f : faelle) {
            p.z.BuchstabenFeld(0, 0) = TBuchstabe{};
            p.z.akt_Spalte = 0;
            p.z.Zeichenzahl = 0;
            p.ton.gespielt.clear();
            const QString text = QString::fromUtf8(f.text);
            QTest::sendKeyEvent(QTest::Press, ziel, f.taste, text, f.mod);
            QTest::sendKeyEvent(QTest::Release, ziel, f.taste, text, f.mod);
            const TBuchstabe zelle = p.z.BuchstabenFeld(0, 0);
            QCOMPARE(zelle.Zeichen, f.getippt ? f.getippt : u' ');
            QCOMPARE(p.z.akt_Spalte, f.getippt ? 1 : 0);
            QCOMPARE(p.z.Zeichenzahl, f.getippt ? 1 : 0);
            // The modifier keys go down first; Shift sounds as it does.
            bool anschlag = false;
            for (const auto& [nummer, stufe] : p.ton.gespielt) anschlag |= nummer != 4;
            QCOMPARE(anschlag, f.getippt != 0);
        }
    }
};

TASTROLIX_TEST_MAIN(ModifikatorenTest)
#include "modifikatoren_test.moc"
