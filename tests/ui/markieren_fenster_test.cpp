// Ribbon, style, marks and the clipboard in the typewriter window: the shortcuts and menu ticks
// of colour and style, marking buttons against menu entries, the buttons that light up with a
// mark, marks kept across a page turn, and text through the desktop's clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include "Fensterhilfen.h"

namespace {
QToolButton* Knopf(const Fensterprobe& p, const char* name) {
    return p.finde<QToolButton>(name);
}
void Tippen(Fensterprobe& p, const QString& text) {
    QTest::keyClicks(p.fenster.get(), text);
}
bool Markiert(const Zustand& z, int zeile, int spalte) {
    return (z.BuchstabenFeld(zeile, spalte).attribut & Attribut::Markiert) != 0;
}
}  // namespace

class MarkierenFensterTest : public QObject {
    Q_OBJECT

  private slots:
    void farbeUndSchriftschnitt() {
        Fensterprobe p;
        const Aktionen& a = p.fenster->Befehle();
        a.aRot->trigger();  // Ctrl+3
        QVERIFY(Knopf(p, "rot")->isChecked());
        Tippen(p, "r");
        QCOMPARE(p.z.BuchstabenFeld(0, 0).attribut, std::uint8_t{rot});
        Knopf(p, "blau")->click();
        QVERIFY(a.aBlau->isChecked());
        Knopf(p, "blau")->click();  // the pressed button comes up: no ribbon
        QVERIFY(!Knopf(p, "blau")->isChecked() && !Knopf(p, "schwarz")->isChecked());
        Tippen(p, "s");
        QCOMPARE(p.z.BuchstabenFeld(0, 1).attribut, std::uint8_t{0});

        // Ctrl+F and Ctrl+K switch one of bold and italic and keep the other.
        const struct {
            const char* vorher;
            QAction* befehl;
            const char* nachher;
        } schritte[] = {
            {"Standard", a.aFett, "Standardfett"},     {"Standardfett", a.aFett, "Standard"},
            {"Standardkursiv", a.aFett, "Fettkursiv"}, {"Fettkursiv", a.aFett, "Standardkursiv"},
            {"Standard", a.aKursiv, "Standardkursiv"}, {"Standardfett", a.aKursiv, "Fettkursiv"},
            {"Standardkursiv", a.aKursiv, "Standard"}, {"Fettkursiv", a.aKursiv, "Standardfett"},
        };
        for (const auto& s : schritte) {
            Knopf(p, s.vorher)->click();
            s.befehl->trigger();
            QVERIFY2(Knopf(p, s.nachher)->isChecked(), s.vorher);
        }
        Knopf(p, "Standard")->click();
        QVERIFY(!a.aFett->isChecked() && !a.aKursiv->isChecked());
    }

    void knopfErsetztMenueErgaenzt() {
        Fensterprobe p;
        Tippen(p, "eins");
        QTest::keyClick(p.fenster.get(), Qt::Key_Return);
        Tippen(p, "zwei");
        const Aktionen& a = p.fenster->Befehle();
        p.z.akt_Zeile = 0;
        a.aMarkieren_Zeile->trigger();
        p.z.akt_Zeile = 1;
        a.aMarkieren_Zeile->trigger();
        QVERIFY(Markiert(p.z, 0, 0) && Markiert(p.z, 1, 0));
        p.z.akt_Zeile = 0;
        Knopf(p, "Markieren_zeile")->click();
        QVERIFY(Markiert(p.z, 0, 0) && !Markiert(p.z, 1, 0));

        // The commands on the mark light up once a marked character is drawn.
        p.fenster->StarttimerTimer();
        for (const char* name : {"Markierung_ausschalten", "Markierung_formatieren",
                                 "Markierung_loeschen", "Kopieren_Button", "Ausschneiden_Button"}) {
            QVERIFY2(Knopf(p, name)->isEnabled(), name);
        }
        // A turn of the page keeps the mark.
        p.fenster->Befehle().Seitehinzufgen1->trigger();
        p.fenster->Befehle().Zurueckblaettern->trigger();
        QVERIFY(Markiert(p.z, 0, 0));
        Knopf(p, "Markierung_ausschalten")->click();
        p.fenster->StarttimerTimer();
        QVERIFY(!Markiert(p.z, 0, 0));
        QVERIFY(!Knopf(p, "Markierung_formatieren")->isEnabled());
    }

    void textUeberDieZwischenablage() {
        Fensterprobe p;
        QClipboard* ablage = QGuiApplication::clipboard();
        ablage->setText(QStringLiteral("von draussen"));
        QVERIFY(!Knopf(p, "Einfuegen_Button")->isEnabled());
        p.fenster->Befehle().Einfuegen->trigger();  // Ctrl+V works without a copy here first
        QCOMPARE(p.z.akt_Spalte, 12);
        QCOMPARE(QChar(p.z.BuchstabenFeld(0, 4).Zeichen), QChar(u'd'));

        p.z.akt_Spalte = 0;
        p.fenster->Befehle().aMarkieren_Wort->trigger();
        p.fenster->Befehle().Kopieren->trigger();
        QCOMPARE(ablage->text(), QStringLiteral("von "));
        QVERIFY(Knopf(p, "Einfuegen_Button")->isEnabled());
        p.fenster->Befehle().Ausschneiden->trigger();
        QCOMPARE(ablage->text(), QStringLiteral("von"));
        QCOMPARE(p.z.BuchstabenFeld(0, 0).Zeichen, u' ');
    }
};

TASTROLIX_TEST_MAIN(MarkierenFensterTest)
#include "markieren_fenster_test.moc"
