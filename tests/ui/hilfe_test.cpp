// The help menu of the typewriter window: the about window with its three lines and its link,
// and the manual opened through the desktop, missing, or refused by the desktop.

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "Boxantwort.h"
#include "Fensterhilfen.h"
#include "help/Hilfe.h"
#include "help/Oeffner.h"

namespace {
// Notes what the desktop is asked to open and answers as told.
struct Desktopattrappe : Oeffner {
    // Every URL handed to Oeffnen, in call order, so tests can count and inspect the requests.
    std::vector<QUrl> geoeffnet;
    // The answer Oeffnen gives. Set it to false to act as a desktop that cannot open the address.
    bool gelingt = true;
    bool Oeffnen(const QUrl& adresse) override {
        geoeffnet.push_back(adresse);
        return gelingt;
    }
};

// A typewriter window whose help looks for the manual in `handbuecher`.
struct Hilfeprobe {
    Fensterprobe p;
    Desktopattrappe desktop;
    // desktop is declared before hilfe, so it is constructed before hilfe's constructor receives
    // it.
    Hilfe hilfe;

    // Hands the help object to the window. Without Hilfe_setzen, the Hilfe and
    // Programminformationen entries stay disabled, as ohneHilfeSindDieEintraegeAus checks.
    explicit Hilfeprobe(const QStringList& handbuecher) : hilfe(handbuecher, desktop) {
        p.fenster->Hilfe_setzen(&hilfe);
    }
};

// Writes a file holding only a PDF header line and returns its path. If the file cannot be opened
// it returns an empty string, which the caller checks.
QString Handbuch_anlegen(const QTemporaryDir& ordner) {
    const QString pfad = ordner.path() + QStringLiteral("/Handbuch.pdf");
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return {};
    datei.write("%PDF-1.4\n");
    return pfad;
}
}  // namespace

class HilfeTest : public QObject {
    Q_OBJECT

  private slots:
    // The about window is shown twice, and both times it must have the same three lines and stay
    // modeless. Equal minimum and maximum sizes make its size fixed.
    void programminformationenZweimalGezeigt() {
        Hilfeprobe h({});
        TProgramminformationen& info = h.hilfe.Programminformationen;
        for (int mal = 0; mal < 2; ++mal) {
            h.p.fenster->Befehle().Programminformationen1->trigger();
            QVERIFY(info.isVisible());
            QVERIFY(!info.isModal());
            const QStringList zeilen = info.Programminformationen_Text->toPlainText().split(u'\n');
            QCOMPARE(zeilen.size(), 3);
            QVERIFY(zeilen[0].startsWith(QStringLiteral("Autoren: ")));
            QCOMPARE(zeilen[1], QStringLiteral("Datum: Januar 2013"));
            QCOMPARE(zeilen[2], QStringLiteral("Version 1.4.0"));
            info.hide();
        }
        QCOMPARE(info.windowTitle(), QStringLiteral("Programminformationen"));
        QCOMPARE(info.Label1->text(), QStringLiteral("Die PC-Tastrolix"));
        QVERIFY(info.Programminformationen_Text->isReadOnly());
        QVERIFY(info.width() >= 457 && info.height() >= 132);
        QCOMPARE(info.minimumSize(), info.maximumSize());
        QCOMPARE(QAccessible::queryAccessibleInterface(&info)->role(), QAccessible::Dialog);
    }

    void produktwebsiteWieEinLink() {
        Hilfeprobe h({});
        TProgramminformationen& info = h.hilfe.Programminformationen;
        h.p.fenster->Befehle().Programminformationen1->trigger();
        QPushButton* link = info.Hyperlink_Button;
        QCOMPARE(link->text(), QStringLiteral("Produktwebsite"));
        QVERIFY(link->isFlat());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        // The browser is asked for the web page; the window stays, and a browser that does not
        // come up is not reported.
        h.desktop.gelingt = false;
        Boxantwort antwort(Qt::Key_Return);
        link->click();
        QTest::qWait(50);
        QCOMPARE(h.desktop.geoeffnet.size(), size_t{1});
        QVERIFY(h.desktop.geoeffnet[0].scheme().startsWith(QStringLiteral("http")));
        QVERIFY(info.isVisible());
        QVERIFY(antwort.gesehen.empty());
    }

    void handbuchDurchDenDesktop() {
        QTemporaryDir ordner;
        const QString handbuch = Handbuch_anlegen(ordner);
        QVERIFY(!handbuch.isEmpty());
        // The first candidate path does not exist, so Hilfe moves on to the second and opens it as
        // a local-file URL.
        Hilfeprobe h({ordner.path() + QStringLiteral("/fehlt/Handbuch.pdf"), handbuch});
        Boxantwort antwort(Qt::Key_Return);
        h.p.fenster->Befehle().Hilfe2->trigger();
        QTest::qWait(50);
        QCOMPARE(h.desktop.geoeffnet.size(), size_t{1});
        QCOMPARE(h.desktop.geoeffnet[0], QUrl::fromLocalFile(handbuch));
        QVERIFY(antwort.gesehen.empty());

        // The desktop has nothing to open it with: that is said, as an error.
        h.desktop.gelingt = false;
        // The trigger is queued, so the test reaches QTRY_COMPARE and waits while the error box is
        // handled.
        QTimer::singleShot(0, h.p.fenster->Befehle().Hilfe2, &QAction::trigger);
        QTRY_COMPARE(antwort.gesehen.size(), size_t{1});
        QCOMPARE(antwort.gesehen[0].art, QMessageBox::Critical);
        QCOMPARE(antwort.gesehen[0].titel, QStringLiteral("Programm Starten"));
        QCOMPARE(antwort.gesehen[0].text, QStringLiteral("Fehler beim Starten des Programms"));
        // The box's extra text ends with the manual's path on its own line.
        QVERIFY(antwort.gesehen[0].zusatz.endsWith(u'\n' + handbuch));
    }

    // With no candidate file present, a not-found message appears and the desktop is never asked
    // to open anything.
    void ohneHandbuchWirdNichtsGeoeffnet() {
        QTemporaryDir ordner;
        Hilfeprobe h({ordner.path() + QStringLiteral("/Handbuch.pdf")});
        Boxantwort antwort(Qt::Key_Return);
        QTimer::singleShot(0, h.p.fenster->Befehle().Hilfe2, &QAction::trigger);
        QTRY_COMPARE(antwort.gesehen.size(), size_t{1});
        QCOMPARE(antwort.gesehen[0].text, QStringLiteral("Das Handbuch wurde nicht gefunden!"));
        QVERIFY(h.desktop.geoeffnet.empty());
    }

    void ohneHilfeSindDieEintraegeAus() {
        Fensterprobe p;
        QVERIFY(!p.fenster->Befehle().Hilfe2->isEnabled());
        QVERIFY(!p.fenster->Befehle().Programminformationen1->isEnabled());
        Desktopattrappe desktop;
        Hilfe hilfe({}, desktop);
        p.fenster->Hilfe_setzen(&hilfe);
        QVERIFY(p.fenster->Befehle().Hilfe2->isEnabled());
        QVERIFY(p.fenster->Befehle().Programminformationen1->isEnabled());
    }
};

TASTROLIX_TEST_MAIN(HilfeTest)
#include "hilfe_test.moc"
