// The count "Zeichen n von m": after every command that changes the grid it equals the number of
// occupied cells of the current page, and the status line shows it at once.

#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "Rekorder.h"
#include "window/logik/Anschlag.h"
#include "window/logik/Loeschen_Einfuegen.h"
#include "window/logik/Markieren.h"
#include "window/logik/Seiten.h"
#include "window/logik/Tastatur.h"
#include "window/logik/Zwischenablage.h"

namespace {
// Two pages of text with an overstrike, the cursor in the middle of "zwei" on page 1.
Zustand Zweiseitig() {
    // The grid holds two pages of 65 rows, so row 66 is the second row of page two.
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * 65, 61);
    Schreibe(z, 3, 0, "eins zwei drei");
    Schreibe(z, 4, 0, "vier");
    Schreibe(z, 5, 57, "Haus");
    Schreibe(z, 66, 0, "Seite zwei hat mehr Text");
    z.XFeld[1] = {u'/', 0, 6, 3, 1};
    z.akt_Zeile = 3;
    z.akt_Spalte = 6;
    z.Dateiname = "/tmp/Brief.qxt";
    // The count is taken before Zeichen_max is set. With the standard limits the product is 3840,
    // the figure every expected status text in this file's first test uses.
    Zeichen_zaehlen(z);
    z.Zeichen_max = z.Zeilen_max * z.Spalten_max;
    return z;
}

// The count is redone on a copy so the state under test keeps what the command left. A command
// that changed cells without updating the count then shows up as a mismatch.
int Nachgezaehlt(const Zustand& z) {
    Zustand kopie = z;
    Zeichen_zaehlen(kopie);
    return kopie.Zeichenzahl;
}

// What the status line's count field shows after the commands: its last rewrite.
QString Angezeigt(const Rekorder& r, const QString& vorher) {
    // Commands that send no count leave the earlier text standing; of several rewrites the last
    // one wins.
    QString text = vorher;
    for (const Statustexte& t : r.Status) {
        if (t.Zeichen) text = *t.Zeichen;
    }
    return text;
}

using Befehl = std::function<void(Zustand&, Rueckmeldung&)>;

// Each character is struck with the format rot until the terminating zero.
void tippe(Zustand& z, Rueckmeldung& r, const char16_t* text) {
    for (; *text; ++text) FormKeyPress(z, r, *text, rot);
}
}  // namespace

// Each case runs on a fresh two-page state. The command must leave the stored count equal to a
// recount, and the status line must show that same number.
TEST(Zeichenzahl, NachJedemBefehlGezaehltUndGezeigt) {
    struct Fall {
        const char* name;
        Befehl befehl;
    };
    const Modifikatoren ohne{};
    const Modifikatoren strg{false, true, false};
    const Fall faelle[] = {
        {"typing onto free cells", [](Zustand& z, Rueckmeldung& r) { tippe(z, r, u"abc"); }},
        {"typing onto a character",
         [](Zustand& z, Rueckmeldung& r) {
             z.akt_Spalte = 0;
             tippe(z, r, u"xy");
         }},
        {"a word wraps",
         [](Zustand& z, Rueckmeldung& r) {
             // "Haus" fills columns 57 to 60 of this row, so striking at the line's end makes the
             // word wrap.
             z.akt_Zeile = 5;
             z.akt_Spalte = 60;
             tippe(z, r, u"e");
         }},
        {"a blank ends the line",
         [](Zustand& z, Rueckmeldung& r) {
             z.akt_Zeile = 5;
             z.akt_Spalte = 60;
             tippe(z, r, u" x");
         }},
        {"insert mode",
         [](Zustand& z, Rueckmeldung& r) {
             z.Modus_Einfuegen = true;
             tippe(z, r, u"ab ");
         }},
        {"Backspace", [=](Zustand& z, Rueckmeldung& r) { FormKeyDown(z, r, Taste::Rueck, ohne); }},
        {"Delete", [=](Zustand& z, Rueckmeldung& r) { FormKeyDown(z, r, Taste::Entf, ohne); }},
        {"Ctrl+Delete", Zeichen_loeschen},
        {"Ctrl+Backspace",
         [=](Zustand& z, Rueckmeldung& r) { FormKeyDown(z, r, Taste::Rueck, strg); }},
        {"Ctrl+Space", Leerzeichen_einfuegen},
        {"Ctrl+Enter",
         [=](Zustand& z, Rueckmeldung& r) { FormKeyDown(z, r, Taste::Eingabe, strg); }},
        {"delete the line", Zeile_loeschen},
        {"mark a word and delete it",
         [](Zustand& z, Rueckmeldung& r) {
             aMarkieren_Wort(z, r);
             aMarkierung_loeschen(z, r);
         }},
        {"mark the page and format it",
         [](Zustand& z, Rueckmeldung& r) {
             aMarkieren_Seite(z, r);
             aMarkierung_formatieren(z, r, blau);
         }},
        {"cut a paragraph",
         [](Zustand& z, Rueckmeldung& r) {
             aMarkieren_Absatz(z, r);
             Markierung_ausschneiden(z, r);
         }},
        {"copy and paste inside",
         [](Zustand& z, Rueckmeldung& r) {
             aMarkieren_Zeile(z, r);
             // Copying returns the marked line's text without changing the grid; the paste then
             // lands at row 10.
             const QString text = Markierung_kopieren(z);
             z.akt_Zeile = 10;
             z.akt_Spalte = 0;
             Text_einfuegen(z, r, text);
         }},
        {"cut and paste",
         [](Zustand& z, Rueckmeldung& r) {
             aMarkieren_Wort(z, r);
             const QString text = Markierung_ausschneiden(z, r);
             z.akt_Zeile = 20;
             Text_einfuegen(z, r, text);
         }},
        {"paste from another program, blanks and a line break inside",
         [](Zustand& z, Rueckmeldung& r) {
             z.akt_Zeile = 30;
             // Foreign text brings a CR LF pair and a double blank, both of which the paste has to
             // turn into cells.
             Text_einfuegen(z, r, QStringLiteral("a b  c\r\nd "));
         }},
        {"paste stopped by a character",
         [](Zustand& z, Rueckmeldung& r) {
             // Row 4 starts with "vier", so the pasted blanks run straight into existing
             // characters.
             z.akt_Zeile = 4;
             z.akt_Spalte = 0;
             Text_einfuegen(z, r, QStringLiteral("  xyz"));
         }},
        {"a page added", aSeite_hinzufuegen},
        {"the page deleted", aSeite_loeschen},
        {"turned forward", Seite_vor},
        {"turned forward and back",
         [](Zustand& z, Rueckmeldung& r) {
             Seite_vor(z, r);
             tippe(z, r, u"neu");
             Seite_zurueck(z, r);
         }},
    };
    for (const Fall& f : faelle) {
        Zustand z = Zweiseitig();
        // The expected text is built before the command, so a command that sends no count must
        // still match it.
        const QString vorher = QStringLiteral("Zeichen %1 von 3840").arg(z.Zeichenzahl);
        Rekorder r(z);
        f.befehl(z, r);
        EXPECT_EQ(z.Zeichenzahl, Nachgezaehlt(z)) << f.name;
        EXPECT_EQ(Angezeigt(r, vorher), QStringLiteral("Zeichen %1 von 3840").arg(z.Zeichenzahl))
            << f.name;
    }
}

// Pasted blanks fill cells but are no characters; a pasted line break is two.
TEST(Zeichenzahl, EingefuegteLeerzeichenZaehlenNicht) {
    Zustand z = Standardzustand();
    Rekorder r(z);
    // Only a, b and c count as characters, and the line break counts as two, which gives 5.
    // Zeichen_max keeps the standard state's value here, which the status text shows as 0.
    Text_einfuegen(z, r, QStringLiteral(" a  b c \r\n"));
    EXPECT_EQ(z.Zeichenzahl, 5);
    EXPECT_EQ(r.Status.back().Zeichen, QStringLiteral("Zeichen 5 von 0"));
}
