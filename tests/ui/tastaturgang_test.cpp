// Every window by keyboard alone: Tab walks through every enabled control of the window (of the
// page shown, in a window with tabs) in reading order and comes back to where it started, a
// frame of at least two pixels that stands out 3:1 from its surroundings shows each control as it
// has the keyboard (at the device-pixel ratios 1 and 2), Shift+Tab walks the same way back, the
// keyboard never leaves the window nor stays put, and Escape closes every dialog. On the
// typewriter's sheet Tab is the typewriter's own key: there Ctrl+Tab and Ctrl+Shift+Tab lead on,
// and Escape on a tool button brings the keyboard back.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Fensterhilfen.h"
#include "Fokusmessung.h"
#include "app/Programmfenster.h"
#include "assistant/TVorlageneditor.h"
#include "ausgabe/Druckanzeige.h"
#include "ausgabe/TTextexportForm.h"
#include "sound/TSoundeinstellungen.h"
#include "storage/TSpeicherdialog_klein.h"
#include "storage/TVorlagen_Dialog.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
// The typewriter's sheet panel, the window's focus proxy, types Tab itself.
bool Tippt_Tab(const QWidget* w) {
    return w && w == w->window()->focusProxy();
}

// What a person works with the keyboard, counted once: the parts of a compound control (a box's
// line, a list's scroll bars, a tab bar's arrows) belong to it. The menu bar is reached by its
// Alt keys, not by Tab.
bool Art_eines_Bedienelements(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w) || Tippt_Tab(w);
}

// The other enabled options of the group of a chosen option (radio buttons, buttons of which
// one is down): Tab reaches the group at its chosen option, the arrow keys lead on from there.
QList<QAbstractButton*> Andere_Optionen(const QAbstractButton* gewaehlt) {
    QList<QAbstractButton*> gruppe;
    if (gewaehlt->group() && gewaehlt->group()->exclusive()) {
        gruppe = gewaehlt->group()->buttons();
    } else if (gewaehlt->autoExclusive()) {
        for (QAbstractButton* b :
             gewaehlt->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (b->autoExclusive()) gruppe << b;
        }
    }
    QList<QAbstractButton*> andere;
    for (QAbstractButton* b : gruppe) {
        if (b != gewaehlt && b->isVisible() && b->isEnabled()) andere << b;
    }
    return andere;
}

bool Ueber_die_Gruppe_erreicht(const QWidget* w) {
    auto* option = qobject_cast<const QAbstractButton*>(w);
    if (!option || option->isChecked()) return false;
    for (QAbstractButton* b : w->window()->findChildren<QAbstractButton*>()) {
        if (b->isChecked() && Andere_Optionen(b).contains(option)) return true;
    }
    return false;
}

QList<QWidget*> Bedienelemente(QWidget* fenster) {
    QList<QWidget*> aus;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled() ||
            !Art_eines_Bedienelements(w) || Ueber_die_Gruppe_erreicht(w)) {
            continue;
        }
        bool teil = false;
        for (QWidget* e = w->parentWidget(); e && e != fenster; e = e->parentWidget()) {
            teil = teil || Art_eines_Bedienelements(e);
        }
        if (!teil) aus << w;
    }
    return aus;
}

QString Name(const QWidget* w) {
    if (!w) return QStringLiteral("(nichts)");
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u' ' +
           w->accessibleName();
}

QRect Ort(const QWidget* w) {
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// The next control lies below the middle of this one or right of its middle: the reading order
// of rows and of columns alike.
bool Weiter_im_Lesen(const QWidget* von, const QWidget* nach) {
    const QRect a = Ort(von), b = Ort(nach);
    return b.top() > a.center().y() || b.left() > a.center().x();
}

// One step with the keyboard, forward or back, from the control that has it.
void Schritt(bool vor) {
    QWidget* fokus = QApplication::focusWidget();
    const Qt::KeyboardModifiers strg = Tippt_Tab(fokus) ? Qt::ControlModifier : Qt::NoModifier;
    if (vor) {
        QTest::keyClick(fokus, Qt::Key_Tab, strg);
    } else {
        QTest::keyClick(fokus, Qt::Key_Backtab, strg | Qt::ShiftModifier);
    }
}

// The control among `bedienelemente` that has the keyboard (or whose part has it).
QWidget* Im_Fokus(const QList<QWidget*>& bedienelemente) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (bedienelemente.contains(w)) return w;
    }
    return nullptr;
}

// Walks the window by Tab once round and back by Shift+Tab; every fault is told.
QStringList Tastaturgang(QWidget* fenster) {
    QStringList fehler;
    const QList<QWidget*> alle = Bedienelemente(fenster);
    QWidget* start = Im_Fokus(alle);
    if (!start) {
        return {QStringLiteral("the keyboard is not on a control of the window when it opens: ") +
                Name(QApplication::focusWidget())};
    }
    QList<QWidget*> gang{start};
    int rueckwaerts = 0;
    for (int i = 0; i <= alle.size(); ++i) {
        QWidget* vorher = QApplication::focusWidget();
        Schritt(true);
        QWidget* jetzt = Im_Fokus(alle);
        if (!jetzt) {
            fehler << QStringLiteral("Tab from %1 leads to %2, no control of the window")
                          .arg(Name(gang.last()), Name(QApplication::focusWidget()));
            return fehler;
        }
        if (QApplication::focusWidget() == vorher && alle.size() > 1) {
            fehler << QStringLiteral("Tab stays on ") + Name(jetzt);
            return fehler;
        }
        rueckwaerts += !Weiter_im_Lesen(gang.last(), jetzt);
        // Where the keyboard is, a frame shows it, at the ratios 1 and 2.
        if (!Tippt_Tab(jetzt)) {
            for (int verhaeltnis : {1, 2}) {
                fehler << Fokusrahmen_Fehler(QApplication::focusWidget(), verhaeltnis);
            }
        }
        if (jetzt == start) break;
        if (gang.contains(jetzt)) {
            fehler << QStringLiteral("Tab goes round without coming back to ") + Name(start);
            return fehler;
        }
        gang << jetzt;
    }
    for (QWidget* w : alle) {
        if (!gang.contains(w)) fehler << QStringLiteral("Tab never reaches ") + Name(w);
    }
    // Once round, the only step against the reading order goes from the last control back to
    // the first.
    if (rueckwaerts > 1) {
        QStringList folge;
        for (QWidget* w : gang) folge << Name(w);
        fehler << QStringLiteral("Tab leaves the reading order: ") +
                      folge.join(QStringLiteral(" > "));
    }
    // Shift+Tab: the same way back.
    for (qsizetype k = 1; k <= gang.size() && fehler.isEmpty(); ++k) {
        Schritt(false);
        QWidget* jetzt = Im_Fokus(alle);
        QWidget* erwartet = gang[(gang.size() - k) % gang.size()];
        if (jetzt != erwartet) {
            fehler << QStringLiteral("Shift+Tab from %1 leads to %2 instead of %3")
                          .arg(Name(gang[(gang.size() - k + 1) % gang.size()]),
                               Name(QApplication::focusWidget()), Name(erwartet));
        }
    }
    // The arrow keys go on from the chosen option of a group to the others.
    for (QWidget* w : gang) {
        auto* gewaehlt = qobject_cast<QAbstractButton*>(w);
        if (!gewaehlt || !gewaehlt->isChecked()) continue;
        const QList<QAbstractButton*> andere = Andere_Optionen(gewaehlt);
        QSet<QWidget*> erreicht;
        gewaehlt->setFocus(Qt::TabFocusReason);
        for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            for (qsizetype i = 0; i < andere.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), taste);
                erreicht << QApplication::focusWidget();
            }
        }
        for (QAbstractButton* b : andere) {
            if (!erreicht.contains(b))
                fehler << QStringLiteral("the arrow keys never reach ") + Name(b);
        }
    }
    return fehler;
}

void Schreiben(const QString& pfad, const Zustand& z) {
    QDir().mkpath(QFileInfo(pfad).path());
    if (Datei_schreiben(pfad, Dokument_Bytes(z))) qFatal("not written: %s", qPrintable(pfad));
}

// The whole program on a home folder of its own: a document in the starter folder, and interim
// saves of a run that did not end, so that "Fehlerbehandlung" is offered and the restore dialog
// lists something.
struct Programm {
    QTemporaryDir heim;
    Zustand z;
    Soundrecorder ton;
    std::unique_ptr<Programmfenster> f;

    Programm() {
        Zustand seite;
        Standardseite_einrichten(seite);
        BuchstabenFeld_neu(seite);
        const QString basis = heim.path() + QStringLiteral("/PC-Tastrolix");
        const QString brief =
            basis + QStringLiteral("/Dokumente/Meine Dokumente/2026-03-02 09-15-07 Brief.qxt");
        Schreiben(Zwischenspeicher_Datei(basis + QStringLiteral("/Temp"), brief,
                                         QDateTime(QDate(2026, 3, 2), QTime(9, 20, 0)),
                                         QStringLiteral("Zeile-loeschen")),
                  seite);
        f = std::make_unique<Programmfenster>(
            z, ton, Ordnerquellen{heim.path(), {QStringLiteral(TASTROLIX_STARTERBAUM)}});
        auto still = [](QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        };
        f->Assistent.Meldungsbox = still;
        f->Tastrolix.Meldungsbox = still;
        Schreiben(brief, seite);
        f->Assistent.show();
        if (!QTest::qWaitForWindowExposed(&f->Assistent)) qFatal("no assistant");
    }
    ~Programm() { f->Ohne_Fragen_beenden(); }

    QWidget* Reiter(int i) {
        auto* reiter = f->Assistent.findChild<QTabWidget*>(QStringLiteral("RegisterFeld"));
        reiter->setCurrentIndex(i);
        // A document chosen: its commands are enabled.
        if (i == 0) {
            f->Assistent.Reset_Tabs();
            auto* baum = f->Assistent.findChild<QTreeWidget*>(QStringLiteral("Pfad_Liste"));
            QTreeWidgetItem* brief = baum->topLevelItem(0)->child(0);
            if (!brief || !brief->text(0).contains(QStringLiteral("Brief"))) qFatal("no letter");
            baum->setCurrentItem(brief);
        }
        return &f->Assistent;
    }

    TTastrolix& Schreibmaschine() {
        f->Assistent.SpeedButton2Click();
        Blatt_abwarten(f->Tastrolix);
        return f->Tastrolix;
    }
};

// A window of the program, opened as the user opens it.
using Oeffnen = std::function<QWidget*(Programm&)>;
}  // namespace

Q_DECLARE_METATYPE(Oeffnen)

class TastaturgangTest : public QObject {
    Q_OBJECT

  private slots:
    void tabErreichtJedesBedienelement_data() {
        QTest::addColumn<Oeffnen>("oeffnen");
        QTest::addColumn<bool>("dialog");
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("Assistent, Reiter %d", i)
                << Oeffnen([i](Programm& p) { return p.Reiter(i); }) << false;
        }
        QTest::addRow("Vorlage speichern") << Oeffnen([](Programm& p) -> QWidget* {
            p.Reiter(2);
            auto* editor = p.f->Assistent.findChild<TVorlageneditor*>();
            editor->Vorlage_Speichern_ButtonClick();
            return editor->Dialog();
        }) << true;
        QTest::addRow("Schreibmaschine")
            << Oeffnen([](Programm& p) -> QWidget* { return &p.Schreibmaschine(); }) << false;
        QTest::addRow("Zwischenspeicherung laden") << Oeffnen([](Programm& p) -> QWidget* {
            TTastrolix& t = p.Schreibmaschine();
            t.ZS_Laden_ButtonClick();
            return t.Zwischenspeicher_Dialog();
        }) << true;
        QTest::addRow("Text exportieren") << Oeffnen([](Programm& p) -> QWidget* {
            TTastrolix& t = p.Schreibmaschine();
            t.Befehle().ext1->trigger();
            return t.Textexport();
        }) << true;
        QTest::addRow("Sound-Einstellungen") << Oeffnen([](Programm& p) -> QWidget* {
            TTastrolix& t = p.Schreibmaschine();
            t.Befehle().Laustaerke1->trigger();
            return t.findChild<TSoundeinstellungen*>();
        }) << true;
        QTest::addRow("Speichern, Name") << Oeffnen([](Programm& p) -> QWidget* {
            p.Schreibmaschine().SpeicherButtonClick();
            return &p.f->Speicherdialog_klein;
        }) << true;
        QTest::addRow("Speichern, Frage") << Oeffnen([](Programm& p) -> QWidget* {
            p.Reiter(0);
            p.f->Assistent.findChild<QPushButton*>(QStringLiteral("Dokument_laden"))->click();
            Blatt_abwarten(p.f->Tastrolix);
            p.f->Tastrolix.close();
            return &p.f->Speicherdialog_klein;
        }) << true;
        QTest::addRow("Programminformationen") << Oeffnen([](Programm& p) -> QWidget* {
            p.Schreibmaschine().Befehle().Programminformationen1->trigger();
            return &p.f->Hilfe_.Programminformationen;
        }) << true;
        QTest::addRow("Druckanzeige") << Oeffnen([](Programm& p) -> QWidget* {
            auto* anzeige = new Druckanzeige(&p.Schreibmaschine());
            anzeige->setAttribute(Qt::WA_DeleteOnClose);
            anzeige->setMinimumDuration(0);
            anzeige->Fortschritt()(1, 3);
            return anzeige;
        }) << true;
    }

    void tabErreichtJedesBedienelement() {
        QFETCH(Oeffnen, oeffnen);
        QFETCH(bool, dialog);
        Programm p;
        QPointer<QWidget> fenster = oeffnen(p);
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        const QStringList fehler = Tastaturgang(fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        if (dialog) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY2(!fenster || !fenster->isVisible(), "Escape leaves the dialog open");
        }
    }

    // On the sheet Tab and Shift+Tab are the typewriter's: the carriage moves, the keyboard
    // stays. On a tool button reached by Ctrl+Tab, Space works the button, a letter writes
    // nothing, and Escape brings the keyboard back to the sheet, where typing goes on.
    void dasBlattBehaeltTab() {
        Fensterprobe p;
        p.fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.fenster.get()));
        QWidget* blatt = p.finde<QWidget>("Hintergrund");
        QCOMPARE(QApplication::focusWidget(), blatt);
        QTest::keyClick(blatt, Qt::Key_Tab);
        QCOMPARE(p.z.akt_Spalte, p.z.Tabulatorweite);
        QTest::keyClick(blatt, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(p.z.akt_Spalte, 0);
        QCOMPARE(QApplication::focusWidget(), blatt);

        QTest::keyClick(blatt, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* blau = p.finde<QToolButton>("blau");
        QCOMPARE(QApplication::focusWidget(), blau);
        QTest::keyClick(blau, Qt::Key_Space);
        QVERIFY(blau->isChecked());
        QTest::keyClick(blau, Qt::Key_A);
        QCOMPARE(p.z.BuchstabenFeld(0, 0).Zeichen, u' ');
        QTest::keyClick(blau, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), blatt);
        QTest::keyClick(blatt, Qt::Key_A);
        QCOMPARE(p.z.BuchstabenFeld(0, 0).Zeichen, u'a');
        QCOMPARE(p.z.BuchstabenFeld(0, 0).attribut, Farbindex::blau);
    }

    // Return presses the push button that has the keyboard: in the assistant, which is no
    // dialog, and in a dialog. In the typewriter window Return stays the carriage return on the
    // sheet and presses a tool button reached by Ctrl+Tab.
    void eingabeDruecktDenKnopfImFokus() {
        Programm p;
        auto* baum = p.Reiter(0)->findChild<QTreeWidget*>(QStringLiteral("Pfad_Liste"));
        baum->setCurrentItem(baum->topLevelItem(0));
        p.f->Assistent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.f->Assistent));
        auto* neu = p.f->Assistent.findChild<QPushButton*>(QStringLiteral("Dokument_neu"));
        baum->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4 && QApplication::focusWidget() != neu; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), neu);
        QTest::keyClick(neu, Qt::Key_Return);
        QTRY_VERIFY(p.f->Tastrolix.isVisible());
        QVERIFY(!p.f->Assistent.isVisible());

        TTastrolix& t = p.f->Tastrolix;
        Blatt_abwarten(t);
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QWidget* blatt = t.findChild<QWidget*>(QStringLiteral("Hintergrund"));
        QCOMPARE(QApplication::focusWidget(), blatt);
        QTest::keyClick(blatt, Qt::Key_A);
        QTest::keyClick(blatt, Qt::Key_Return);
        QCOMPARE(p.z.akt_Zeile, 1);
        QCOMPARE(p.z.akt_Spalte, 0);
        QTest::keyClick(blatt, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* blau = t.findChild<QToolButton*>(QStringLiteral("blau"));
        QCOMPARE(QApplication::focusWidget(), blau);
        QTest::keyClick(blau, Qt::Key_Return);
        QVERIFY(blau->isChecked());
        QCOMPARE(p.z.akt_Zeile, 1);  // no carriage return
        QCOMPARE(QApplication::focusWidget(), blau);

        // The small save dialog's name panel: Tab from the name to "ohne Speichern beenden".
        t.SpeicherButtonClick();
        TSpeicherdialog_klein& dialog = p.f->Speicherdialog_klein;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.NameEdit);
        for (int i = 0; i < 4 && QApplication::focusWidget() != dialog.bBeenden; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), dialog.bBeenden);
        QTest::keyClick(dialog.bBeenden, Qt::Key_Return);
        QTRY_VERIFY(p.f->Assistent.isVisible());
        QVERIFY(!dialog.isVisible());
        QVERIFY(!t.isVisible());
        QVERIFY(p.z.Dateiname.isEmpty());  // left without saving
    }

    // F10 opens the typewriter window's menu bar at its first menu, from the sheet and from a
    // tool button, and types nothing; the arrow keys lead on, and Escape goes back to the sheet.
    void f10OeffnetDieMenueleiste() {
        Programm p;
        TTastrolix& t = p.Schreibmaschine();
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QWidget* blatt = t.findChild<QWidget*>(QStringLiteral("Hintergrund"));
        for (const bool vom_Knopf : {false, true}) {
            if (vom_Knopf) QTest::keyClick(blatt, Qt::Key_Tab, Qt::ControlModifier);
            QWidget* vorher = QApplication::focusWidget();
            QTest::keyClick(vorher, Qt::Key_F10);
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            QCOMPARE(menue->title(), QStringLiteral("&Datei"));
            QCOMPARE(t.menuBar()->activeAction(), t.menuBar()->actions().first());
            QTest::keyClick(menue, Qt::Key_Right);
            menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            QCOMPARE(menue->title(), QStringLiteral("&Bearbeiten"));
            QTest::keyClick(menue, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            if (QApplication::focusWidget() != vorher) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            QTRY_COMPARE(QApplication::focusWidget(), vorher);
            if (vom_Knopf) QTest::keyClick(vorher, Qt::Key_Escape);
        }
        QCOMPARE(QApplication::focusWidget(), blatt);
        QCOMPARE(p.z.BuchstabenFeld(0, 0).Zeichen, u' ');
        QTest::keyClick(blatt, Qt::Key_A);
        QCOMPARE(p.z.BuchstabenFeld(0, 0).Zeichen, u'a');
    }

    // Enter on a document of the assistant's tree opens it, and Enter in the restore dialog's
    // tree loads the chosen save, as a double click does.
    void enterOeffnetWieDoppelklick() {
        Programm p;
        auto* baum = p.Reiter(0)->findChild<QTreeWidget*>(QStringLiteral("Pfad_Liste"));
        p.f->Assistent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.f->Assistent));
        baum->setFocus(Qt::TabFocusReason);
        QTest::keyClick(baum, Qt::Key_Return);
        QTRY_VERIFY(p.f->Tastrolix.isVisible());
        QVERIFY(p.z.Dokument_geladen);

        Blatt_abwarten(p.f->Tastrolix);
        TZwischenspeicher_Dialog* laden = p.f->Tastrolix.Zwischenspeicher_Dialog();
        laden->show();
        laden->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(laden));
        QTreeWidgetItemIterator it(laden->Pfad_Liste);
        while (*it && (*it)->childCount() > 0) ++it;
        QVERIFY(*it);
        laden->Pfad_Liste->setCurrentItem(*it);
        laden->Pfad_Liste->setFocus(Qt::TabFocusReason);
        QSignalSpy geladen(laden, &TZwischenspeicher_Dialog::Geladen);
        QTest::keyClick(laden->Pfad_Liste, Qt::Key_Return);
        QCOMPARE(geladen.count(), 1);
    }

    // The menus open by Alt and a letter, and the arrow keys lead from there to every menu, also
    // to those without a letter of their own. The assistant's tab bar changes pages by arrows.
    void menuesUndRegisterMitDenPfeilen() {
        Programm p;
        TTastrolix& t = p.Schreibmaschine();
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QStringList geoeffnet;
        for (int i = 0; i < 8; ++i) {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            geoeffnet << menue->title();
            QTest::keyClick(menue, Qt::Key_Right);
        }
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        for (const QAction* eintrag : t.menuBar()->actions()) {
            QVERIFY2(geoeffnet.contains(eintrag->text()), qPrintable(eintrag->text()));
        }
        QCOMPARE(p.z.BuchstabenFeld(0, 0).Zeichen, u' ');

        auto* reiter = p.Reiter(0)->findChild<QTabWidget*>(QStringLiteral("RegisterFeld"));
        p.f->Tastrolix.hide();
        p.f->Assistent.show();
        p.f->Assistent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.f->Assistent));
        reiter->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(reiter->tabBar(), Qt::Key_Right);
        QCOMPARE(reiter->currentIndex(), 1);
    }
};

TASTROLIX_TEST_MAIN(TastaturgangTest)
#include "tastaturgang_test.moc"
