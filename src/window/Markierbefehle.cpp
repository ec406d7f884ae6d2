/*
 * Links the typewriter window's tool buttons to its actions for ribbon colour, style, marking and
 * clipboard. Each button either mirrors its action's tick or forwards its click to the action. The
 * free marking and clipboard functions do the work on the shared Zustand and Rueckmeldung. The
 * constructor runs the four link steps once. Buttons and actions are only referenced, so both must
 * outlive this object.
 */
#include "Markierbefehle.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <utility>

#include "Aktionen.h"
#include "Bedienbereich.h"
#include "model/Zustand.h"
#include "window/logik/Markieren.h"
#include "window/logik/Zwischenablage.h"

Markierbefehle::Markierbefehle(Zustand& z, Rueckmeldung& r, const Aktionen& a,
                               const Werkzeugknoepfe& b, QObject* parent)
    : QObject(parent), z_(z), r_(r), a_(a), b_(b) {
    Farben_verbinden();
    Schriftschnitte_verbinden();
    Markieren_verbinden();
    Zwischenablage_verbinden();
}

// Setting a button or action checked from code emits neither clicked nor triggered, so these two
// links never call each other back.
void Markierbefehle::Farben_verbinden() {
    const std::pair<QToolButton*, QAction*> farben[] = {
        {b_.schwarz, a_.aSchwarz}, {b_.blau, a_.aBlau}, {b_.rot, a_.aRot},
        {b_.gruen, a_.aGruen},     {b_.grau, a_.aGrau}, {b_.Orange, a_.aOrange}};
    for (const auto& [knopf, aktion] : farben) {
        // A click on the button ticks its menu entry; the button refreshes the carriage picture.
        connect(knopf, &QToolButton::clicked, aktion, [aktion] { aktion->setChecked(true); });
        // The shortcut or menu entry presses the button.
        connect(aktion, &QAction::triggered, knopf, [knopf] { knopf->setChecked(true); });
    }
}

// Standard clears both ticks. The bold and italic buttons each set only their own tick.
void Markierbefehle::Schriftschnitte_verbinden() {
    connect(b_.Standard, &QToolButton::clicked, this, [this] {
        a_.aFett->setChecked(false);
        a_.aKursiv->setChecked(false);
    });
    connect(b_.Standardfett, &QToolButton::clicked, this, [this] { a_.aFett->setChecked(true); });
    connect(b_.Standardkursiv, &QToolButton::clicked, this,
            [this] { a_.aKursiv->setChecked(true); });
    connect(a_.aFett, &QAction::triggered, this, &Markierbefehle::Fett_umschalten);
    connect(a_.aKursiv, &QAction::triggered, this, &Markierbefehle::Kursiv_umschalten);
}

// The four style buttons act as states, and Ctrl+F moves between the bold and non-bold state of
// the same slant. For example, Standardkursiv becomes Fettkursiv, and Fettkursiv (the last branch)
// becomes Standardkursiv with the italic tick set.
void Markierbefehle::Fett_umschalten() {
    if (b_.Standard->isChecked()) {
        b_.Standardfett->setChecked(true);
        a_.aFett->setChecked(true);
    } else if (b_.Standardfett->isChecked()) {
        b_.Standard->setChecked(true);
    } else if (b_.Standardkursiv->isChecked()) {
        b_.Fettkursiv->setChecked(true);
    } else {
        b_.Standardkursiv->setChecked(true);
        a_.aKursiv->setChecked(true);
    }
}

// Mirrors Fett_umschalten along the other axis. For example, Standardfett becomes Fettkursiv, and
// Fettkursiv becomes Standardfett with the bold tick set.
void Markierbefehle::Kursiv_umschalten() {
    if (b_.Standard->isChecked()) {
        b_.Standardkursiv->setChecked(true);
        a_.aKursiv->setChecked(true);
    } else if (b_.Standardfett->isChecked()) {
        b_.Fettkursiv->setChecked(true);
    } else if (b_.Standardkursiv->isChecked()) {
        b_.Standard->setChecked(true);
    } else {
        b_.Standardfett->setChecked(true);
        a_.aFett->setChecked(true);
    }
}

void Markierbefehle::Markieren_verbinden() {
    // Each plain marking command is a free function of state and feedback. The lambda captures its
    // pointer and calls it with z_ and r_ when the action fires.
    auto befehl = [this](QAction* aktion, void (*ausfuehren)(Zustand&, Rueckmeldung&)) {
        connect(aktion, &QAction::triggered, this, [this, ausfuehren] { ausfuehren(z_, r_); });
    };
    befehl(a_.aMarkieren_Wort, aMarkieren_Wort);
    befehl(a_.aMarkieren_Zeile, aMarkieren_Zeile);
    befehl(a_.aMarkieren_Absatz, aMarkieren_Absatz);
    befehl(a_.aMarkieren_Seite, aMarkieren_Seite);
    befehl(a_.aMarkierung_ausschalten, aMarkierung_ausschalten);
    befehl(a_.aMarkierung_loeschen, aMarkierung_loeschen);
    // The attribute is read from the buttons when the action fires, so formatting uses whatever
    // colour and style are pressed at that moment.
    connect(a_.aMarkierung_formatieren, &QAction::triggered, this,
            [this] { aMarkierung_formatieren(z_, r_, Gewaehltes_Attribut(b_)); });

    // The word button is the command itself; the line, paragraph and page buttons replace the
    // mark, where their menu entries add to it.
    connect(b_.Markieren_Wort, &QToolButton::clicked, a_.aMarkieren_Wort, &QAction::trigger);
    for (auto [knopf, aktion] : {std::pair{b_.Markieren_zeile, a_.aMarkieren_Zeile},
                                 std::pair{b_.Markieren_Absatz, a_.aMarkieren_Absatz},
                                 std::pair{b_.Markieren_Seite, a_.aMarkieren_Seite}}) {
        // Resetting first, then adding the line, paragraph or page, leaves that unit as the whole
        // mark.
        connect(knopf, &QToolButton::clicked, this, [this, aktion] {
            a_.aMarkierung_ausschalten->trigger();
            aktion->trigger();
        });
    }
    for (auto [knopf, aktion] : {std::pair{b_.Markierung_ausschalten, a_.aMarkierung_ausschalten},
                                 std::pair{b_.Markierung_formatieren, a_.aMarkierung_formatieren},
                                 std::pair{b_.Markierung_loeschen, a_.aMarkierung_loeschen}}) {
        connect(knopf, &QToolButton::clicked, aktion, &QAction::trigger);
    }
    // The same three commands in the menu "Bearbeiten".
    for (auto [eintrag, aktion] :
         {std::pair{a_.BearbeitenMarkierungAusschalten, a_.aMarkierung_ausschalten},
          std::pair{a_.BearbeitenMarkierungFormatieren, a_.aMarkierung_formatieren},
          std::pair{a_.BearbeitenMarkierungLoeschen, a_.aMarkierung_loeschen}}) {
        connect(eintrag, &QAction::triggered, aktion, &QAction::trigger);
    }
}

void Markierbefehle::Zwischenablage_verbinden() {
    // Copy and cut hand their text to In_die_Zwischenablage. Paste reads the desktop clipboard's
    // plain text at the moment it runs.
    connect(a_.Kopieren, &QAction::triggered, this,
            [this] { In_die_Zwischenablage(Markierung_kopieren(z_)); });
    connect(a_.Ausschneiden, &QAction::triggered, this,
            [this] { In_die_Zwischenablage(Markierung_ausschneiden(z_, r_)); });
    connect(a_.Einfuegen, &QAction::triggered, this,
            [this] { Text_einfuegen(z_, r_, QGuiApplication::clipboard()->text()); });
    for (auto [knopf, aktion] : {std::pair{b_.Kopieren_Button, a_.Kopieren},
                                 std::pair{b_.Ausschneiden_Button, a_.Ausschneiden},
                                 std::pair{b_.Einfuegen_Button, a_.Einfuegen}}) {
        connect(knopf, &QToolButton::clicked, aktion, &QAction::trigger);
    }
}

void Markierbefehle::In_die_Zwischenablage(const QString& text) {
    // Nothing marked: the clipboard keeps what it holds.
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->setText(text);
    // The paste button is enabled only after a copy or cut that produced text.
    b_.Einfuegen_Button->setEnabled(true);
}
