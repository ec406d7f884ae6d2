/*
 * Creates the window's commands as QActions and arranges them in the menu bar. Aktionen_anlegen
 * has to run first, because Menues_anlegen only places the pointers it filled in. Every action
 * belongs to the window and is added to it, so its shortcut works whether or not a menu shows it.
 * Entries meant for menus carry an empty "Kategorie" property, commands a named one. The six
 * colours form one exclusive group with black checked, while bold, italic and the two sound
 * switches are checkable on their own.
 */
#include "Aktionen.h"

#include <QActionGroup>
#include <QKeySequence>

namespace {
// The window owns the action, and addAction puts it on the window, so a shortcut works even for an
// action that no menu holds. With Qt::WindowShortcut it fires whichever child of the active window
// has the focus. The default empty key sequence means no shortcut.
QAction* Aktion(QWidget* fenster, const char* name, const char* text, const char* kategorie,
                const QKeySequence& kurz = {}) {
    auto* a = new QAction(QString::fromUtf8(text), fenster);
    a->setObjectName(QLatin1String(name));
    // The category is kept as a dynamic property and is read back with property("Kategorie").
    a->setProperty("Kategorie", QString::fromUtf8(kategorie));
    a->setShortcut(kurz);
    a->setShortcutContext(Qt::WindowShortcut);
    fenster->addAction(a);
    return a;
}

QAction* Eintrag(QWidget* fenster, const char* name, const char* text,
                 const QKeySequence& kurz = {}) {
    // Menu entries are the actions with an empty category.
    return Aktion(fenster, name, text, "", kurz);
}
}  // namespace

Aktionen Aktionen_anlegen(QWidget* f) {
    // Value-initialized, so every pointer not set below stays null.
    Aktionen a{};
    const char* farbe = "Schriftfarbe";
    a.aSchwarz = Aktion(f, "aSchwarz", "&Schwarz", farbe, QKeySequence(Qt::CTRL | Qt::Key_1));
    a.aBlau = Aktion(f, "aBlau", "&Blau", farbe, QKeySequence(Qt::CTRL | Qt::Key_2));
    a.aRot = Aktion(f, "aRot", "&Rot", farbe, QKeySequence(Qt::CTRL | Qt::Key_3));
    a.aGruen = Aktion(f, "aGruen", "&Grün", farbe, QKeySequence(Qt::CTRL | Qt::Key_4));
    a.aGrau = Aktion(f, "aGrau", "&Grau", farbe, QKeySequence(Qt::CTRL | Qt::Key_5));
    a.aOrange = Aktion(f, "aOrange", "&Orange", farbe, QKeySequence(Qt::CTRL | Qt::Key_6));
    // A QActionGroup is exclusive by default: checking one colour unchecks the one before, and
    // choosing the checked one again leaves it checked.
    auto* farben = new QActionGroup(f);
    for (QAction* x : {a.aSchwarz, a.aBlau, a.aRot, a.aGruen, a.aGrau, a.aOrange}) {
        x->setCheckable(true);
        farben->addAction(x);
    }
    // Black is the colour at start.
    a.aSchwarz->setChecked(true);

    a.aFett = Aktion(f, "aFett", "Fett", "Schriftstil", QKeySequence(Qt::CTRL | Qt::Key_F));
    a.aKursiv = Aktion(f, "aKursiv", "Kursiv", "Schriftstil", QKeySequence(Qt::CTRL | Qt::Key_K));
    // Bold and italic are in no group, so both may be on at once.
    a.aFett->setCheckable(true);
    a.aKursiv->setCheckable(true);

    a.SoundOn = Aktion(f, "SoundOn", "&Stumm", "Sound");
    a.aTastenwiederholungstonOn =
        Aktion(f, "aTastenwiederholungstonOn", "&Tastenwiederholungston aktivieren", "Sound");
    a.SoundOn->setCheckable(true);
    a.aTastenwiederholungstonOn->setCheckable(true);
    // The menu entries show these two commands; the names of the entries lead to them.
    a.Soundanaus1 = a.SoundOn;
    a.TastenwiederholungstonEin = a.aTastenwiederholungstonOn;

    const char* st = "Steuerung";
    a.ShiftTab = Aktion(f, "ShiftTab", "Umschalt+Tab", st, QKeySequence(Qt::SHIFT | Qt::Key_Tab));
    a.Kopieren = Aktion(f, "Kopieren", "Kopieren", st, QKeySequence(Qt::CTRL | Qt::Key_C));
    a.Einfuegen = Aktion(f, "Einfuegen", "Einfuegen", st, QKeySequence(Qt::CTRL | Qt::Key_V));
    a.Ausschneiden =
        Aktion(f, "Ausschneiden", "Ausschneiden", st, QKeySequence(Qt::CTRL | Qt::Key_X));
    a.aWortanfang =
        Aktion(f, "aWortanfang", "Letztes Wort", st, QKeySequence(Qt::CTRL | Qt::Key_Right));
    a.aWortende =
        Aktion(f, "aWortende", "Nächstes Wort", st, QKeySequence(Qt::CTRL | Qt::Key_Left));
    // This action and the four below have no key and appear in no menu, so they fire only when
    // code triggers them; each text repeats its object name.
    a.Zeichen_loeschen_Backspace =
        Aktion(f, "Zeichen_loeschen_Backspace", "Zeichen_loeschen_Backspace", st);
    a.Seite_zurueck = Aktion(f, "Seite_zurueck", "Seite_zurueck", st);
    a.Seite_vor = Aktion(f, "Seite_vor", "Seite_vor", st);
    a.aSeite_hinzufuegen = Aktion(f, "aSeite_hinzufuegen", "aSeite_hinzufuegen", st);
    a.aSeite_loeschen = Aktion(f, "aSeite_loeschen", "aSeite_loeschen", st);
    a.Leerzeichen_einfuegen = Aktion(f, "Leerzeichen_einfuegen", "Leerzeichen einfügen", st,
                                     QKeySequence(Qt::CTRL | Qt::Key_Space));
    // Ctrl+Enter is named in the text and the tips but is not set as a shortcut here.
    a.Leerzeile_einfuegen = Aktion(f, "Leerzeile_einfuegen", "Leerzeile einfügen (Strg+Enter)", st);
    a.Leerzeile_einfuegen->setStatusTip(QStringLiteral("Strg+Enter"));
    a.Leerzeile_einfuegen->setToolTip(QStringLiteral("Strg+Enter"));
    a.Zeichen_loeschen = Aktion(f, "Zeichen_loeschen", "Zeichen löschen", st,
                                QKeySequence(Qt::CTRL | Qt::Key_Delete));
    a.Zeile_loeschen = Aktion(f, "Zeile_loeschen", "Zeile löschen", st,
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));

    const char* mk = "Markieren";
    a.aMarkieren_Wort = Aktion(f, "aMarkieren_Wort", "&Wort markieren", mk);
    a.aMarkieren_Zeile = Aktion(f, "aMarkieren_Zeile", "&Zeile markieren", mk);
    a.aMarkieren_Absatz = Aktion(f, "aMarkieren_Absatz", "&Absatz markieren", mk);
    a.aMarkieren_Seite = Aktion(f, "aMarkieren_Seite", "&Seite markieren", mk);
    a.aMarkierung_ausschalten = Aktion(f, "aMarkierung_ausschalten", "Markierung ausschalten", mk);
    a.aMarkierung_formatieren = Aktion(f, "aMarkierung_formatieren", "Markierung formatieren", mk);
    a.aMarkierung_loeschen = Aktion(f, "aMarkierung_loeschen", "Markierung löschen", mk);

    // Apart from Home, End and Tab below, Ctrl+S is the only key among the menu entries.
    a.Speichern1 = Eintrag(f, "Speichern1", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S));
    a.Drucken1 = Eintrag(f, "Drucken1", "&Drucken");
    a.ext1 = Eintrag(f, "ext1", "Text exportieren");
    a.Schliessen1 = Eintrag(f, "Schliessen1", "S&chließen");
    a.Zurueckblaettern = Eintrag(f, "Zurueckblaettern", "&Zurückblättern");
    a.Vorblaettern = Eintrag(f, "Vorblaettern", "&Vorblättern");
    a.Seitehinzufgen1 = Eintrag(f, "Seitehinzufgen1", "&Seite hinzufügen");
    a.Seitehinzufgen1->setStatusTip(
        QStringLiteral("Eine Seite an aktueller Position hinzufügen..."));
    // The tool tip is copied from the status tip, so the two texts always match.
    a.Seitehinzufgen1->setToolTip(a.Seitehinzufgen1->statusTip());
    a.seitelschen1 = Eintrag(f, "seitelschen1", "&Seite löschen");
    a.seitelschen1->setStatusTip(QStringLiteral("Aktuelle Seite löschen..."));
    a.seitelschen1->setToolTip(a.seitelschen1->statusTip());
    a.Seitenanfang1 = Eintrag(f, "Seitenanfang1", "Seitenanfang");
    // Home, End and Tab belong to the window's own key handling, which sees them before any
    // shortcut; the items show the keys and do the same when chosen with the mouse.
    a.Zeilenanfang1 = Eintrag(f, "Zeilenanfang1", "Zeilenanfang", QKeySequence(Qt::Key_Home));
    a.Zeilenende1 = Eintrag(f, "Zeilenende1", "Zeilenende", QKeySequence(Qt::Key_End));
    a.Tab1 = Eintrag(f, "Tab1", "Tab", QKeySequence(Qt::Key_Tab));
    a.Laustaerke1 = Eintrag(f, "Laustaerke1", "Sound &Einstellungen");
    a.Buttons = Eintrag(f, "Buttons", "Schaltflächen");
    a.Buttons->setCheckable(true);
    a.Buttons->setChecked(true);
    a.Status = Eintrag(f, "Status", "Statusleiste");
    a.Status->setCheckable(true);
    a.Status->setChecked(true);
    // A hidden action is left out of the Ansicht menu even though Menues_anlegen adds it, and it
    // stays checked.
    a.Status->setVisible(false);
    a.Hilfe2 = Eintrag(f, "Hilfe2", "&Hilfe");
    a.Programminformationen1 = Eintrag(f, "Programminformationen1", "&Programminformationen");
    // These object names differ from the member names, so a lookup by name needs these strings.
    a.BearbeitenMarkierungAusschalten =
        Eintrag(f, "Markierungausschalten1", "Markierung ausschalten");
    a.BearbeitenMarkierungFormatieren =
        Eintrag(f, "Markierungformatieren1", "Markierung formatieren");
    a.BearbeitenMarkierungLoeschen = Eintrag(f, "Markierungloeschen1", "Markierung löschen");
    // Like their buttons, they wait for a mark.
    for (QAction* eintrag : {a.BearbeitenMarkierungAusschalten, a.BearbeitenMarkierungFormatieren,
                             a.BearbeitenMarkierungLoeschen}) {
        eintrag->setEnabled(false);
    }
    return a;
}

// Places the actions created by Aktionen_anlegen. The menus belong to the bar, and each entry
// shows the action's own shortcut, which already works from the window.
void Menues_anlegen(QMenuBar* leiste, const Aktionen& a) {
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->addActions({a.Speichern1, a.Drucken1, a.ext1});
    datei->addSeparator();
    datei->addAction(a.Schliessen1);

    QMenu* bearbeiten = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addActions({a.Kopieren, a.Ausschneiden, a.Einfuegen});
    bearbeiten->addSeparator();
    bearbeiten->addActions({a.BearbeitenMarkierungAusschalten, a.BearbeitenMarkierungFormatieren,
                            a.BearbeitenMarkierungLoeschen});
    bearbeiten->addSeparator();
    bearbeiten->addActions(
        {a.aMarkieren_Wort, a.aMarkieren_Zeile, a.aMarkieren_Absatz, a.aMarkieren_Seite});

    QMenu* schrift = leiste->addMenu(QStringLiteral("&Schrift"));
    schrift->addActions({a.aKursiv, a.aFett});
    schrift->addSeparator();
    // The colour entries share the group's check, so the menu marks the current colour.
    schrift->addActions({a.aSchwarz, a.aBlau, a.aRot, a.aGruen, a.aGrau, a.aOrange});

    QMenu* steuerung = leiste->addMenu(QStringLiteral("&Steuerung"));
    steuerung->addActions({a.Zurueckblaettern, a.Vorblaettern});
    steuerung->addSeparator();
    steuerung->addActions({a.Seitehinzufgen1, a.seitelschen1});
    steuerung->addSeparator();
    steuerung->addActions({a.Seitenanfang1, a.Zeilenanfang1, a.Zeilenende1, a.Tab1, a.ShiftTab});
    steuerung->addSeparator();
    steuerung->addActions({a.aWortanfang, a.aWortende});
    steuerung->addSeparator();
    steuerung->addActions(
        {a.Leerzeichen_einfuegen, a.Leerzeile_einfuegen, a.Zeichen_loeschen, a.Zeile_loeschen});

    QMenu* einstellungen = leiste->addMenu(QStringLiteral("&Einstellungen"));
    // These entries toggle the checkable sound commands themselves.
    einstellungen->addActions({a.Soundanaus1, a.TastenwiederholungstonEin});
    einstellungen->addSeparator();
    einstellungen->addAction(a.Laustaerke1);

    QMenu* ansicht = leiste->addMenu(QStringLiteral("Ansicht"));
    ansicht->addActions({a.Buttons, a.Status});

    QMenu* hilfe = leiste->addMenu(QStringLiteral("Hilfe"));
    hilfe->addActions({a.Hilfe2, a.Programminformationen1});
}
