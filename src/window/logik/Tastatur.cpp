/*
 * Handles the typewriter's keys by moving the cursor (akt_Spalte, akt_Zeile) in Zustand and
 * setting the Anzeige_* flags, which mark the status fields that changed. Redraws, carriage
 * movement and sounds go through Rueckmeldung. FormShortCut and FormKeyDown refresh the status
 * panel only after a key they handled. Ctrl alone turns Backspace, Delete and Space into the
 * editing commands of Loeschen_Einfuegen. Ctrl+Enter inserts a blank line and then falls through
 * to the plain Enter. Taste_gehalten is shared between the key-down of Shift or Caps Lock and
 * FormKeyUp, so a held key sounds only once.
 */
#include "Tastatur.h"

#include "Loeschen_Einfuegen.h"
#include "Ueberschlaege.h"
#include "Zeilenzugriff.h"
#include "model/Blattgeometrie.h"
#include "model/Statuszeile.h"

namespace {
// Moves the cursor within the line and lets the carriage follow; the line stays as it is.
void Spalte_setzen(Zustand& z, Rueckmeldung& r, int spalte) {
    z.akt_Spalte = spalte;
    r.bewegeschlitten();
    z.Anzeige_Spalte = true;
}

// Changes the line and redraws through the timer; the column stays as it is.
void Zeile_setzen(Zustand& z, Rueckmeldung& r, int zeile) {
    z.akt_Zeile = zeile;
    r.zeichne_mit_timer();
    z.Anzeige_Zeile = true;
}

// Goes to the next multiple of the tab width, or to the line's end if that multiple would pass it.
// With w=8 and Spalten_max=60: column 13 gives (13/8+1)*8=16; column 16 gives 24, the next stop,
// not 16 again; column 55 gives 60 because 63 > 60.
void Tab(Zustand& z, Rueckmeldung& r) {
    const int w = Tabweite(z);
    Spalte_setzen(z, r,
                  z.akt_Spalte + w > z.Spalten_max ? z.Spalten_max : (z.akt_Spalte / w + 1) * w);
    // Both sounds can play: sound 2 whenever the line's end is not reached, and sound 3 once the
    // cursor stands within Klingelabstand of it.
    if (z.akt_Spalte < z.Spalten_max) r.SoundAbspielen(2);
    if (z.akt_Spalte >= z.Spalten_max - z.Klingelabstand) r.SoundAbspielen(3);
}

// Blanks one cell of the cursor's line, as a typewriter's correction key does: nothing moves.
void Zelle_leeren(Zustand& z, Rueckmeldung& r, int spalte) {
    TBuchstabe& zelle = akt_Zeilenzellen(z)[spalte];
    // Only an occupied cell lowers the count, and the count never goes below 0.
    if (!zelle.frei() && z.Zeichenzahl > 0) --z.Zeichenzahl;
    zelle.Zeichen = u' ';
    // Overstruck characters on the cell go with it, so the cell is left fully blank.
    Ueberschlaege_freigeben(z, z.akt_Seite, z.akt_Zeile, spalte);
    r.zeichnen();
    r.buchstaben_zeichnen();
}

// Clears the cell left of the cursor and steps onto it. At column 0 nothing is cleared or moved,
// but Wiederholton still runs.
void Rueck(Zustand& z, Rueckmeldung& r) {
    if (z.akt_Spalte > 0) {
        Zelle_leeren(z, r, z.akt_Spalte - 1);
        z.Anzeige_Zeichen = true;
        --z.akt_Spalte;
        z.Anzeige_Spalte = true;
        r.bildzeichnen();
        r.bewegeschlitten();
    }
    Wiederholton(z, r, 8);
}

// Clears the cell under the cursor and then steps right. At Spalten_max the cursor stays, so each
// further press clears the same last cell again.
void Entf(Zustand& z, Rueckmeldung& r) {
    Zelle_leeren(z, r, z.akt_Spalte);
    if (z.akt_Spalte < z.Spalten_max) ++z.akt_Spalte;
    r.bildzeichnen();
    z.Anzeige_Spalte = true;
    z.Anzeige_Zeichen = true;
    r.bewegeschlitten();
    Wiederholton(z, r, 9);
}

void Links(Zustand& z, Rueckmeldung& r) {
    int ton = 0;
    if (!z.SM_Modus && z.akt_Spalte == 0 && z.akt_Zeile > 0) {
        --z.akt_Zeile;
        z.akt_Spalte = z.Spalten_max;
        r.zeichne_mit_timer();
        ton = 10;
    } else if (z.akt_Spalte > 0) {
        --z.akt_Spalte;
        // Arriving at column 0 plays sound 3 in place of the usual 10.
        ton = z.akt_Spalte == 0 ? 3 : 10;
    }
    z.Anzeige_Zeile = true;
    z.Anzeige_Spalte = true;
    r.bewegeschlitten();
    if (ton != 0) r.SoundAbspielen(ton);
}

void Rechts(Zustand& z, Rueckmeldung& r) {
    int ton = 0;
    // Mirrors Links: outside SM_Modus the last column wraps to column 0 of the next line, and on
    // the page's last line the cursor stops.
    if (!z.SM_Modus && z.akt_Spalte == z.Spalten_max && z.akt_Zeile < z.Zeilen_max) {
        ++z.akt_Zeile;
        z.akt_Spalte = 0;
        r.zeichne_mit_timer();
        ton = 10;
    } else if (z.akt_Spalte < z.Spalten_max) {
        ++z.akt_Spalte;
        ton = z.akt_Spalte == z.Spalten_max ? 3 : 10;
    }
    z.Anzeige_Zeile = true;
    z.Anzeige_Spalte = true;
    r.bewegeschlitten();
    if (ton != 0) r.SoundAbspielen(ton);
}

void Hoch(Zustand& z, Rueckmeldung& r) {
    const int war = z.akt_Zeile;
    if (war > 0) Zeile_setzen(z, r, war - 1);
    if (war == 1) r.SoundAbspielen(3);
    if (war > 0) r.SoundAbspielen(10);
}

void Runter(Zustand& z, Rueckmeldung& r) {
    const int war = z.akt_Zeile;
    if (war < z.Zeilen_max) Zeile_setzen(z, r, war + 1);
    // Sound 3 only when the cursor arrives at Zeilen_max.
    if (war == z.Zeilen_max - 1) r.SoundAbspielen(3);
    if (war < z.Zeilen_max) r.SoundAbspielen(10);
}

// Shift and Caps Lock sound once when pressed, not on the repeats of a held key.
void Umschalttaste(Zustand& z, Rueckmeldung& r) {
    if (!z.Taste_gehalten) r.SoundAbspielen(4);
    z.Taste_gehalten = true;
}
}  // namespace

// The column is set before the line so that the carriage moves before the redraw. The column the
// cursor left is given to Wagenruecklauf_abspielen.
void Wagenruecklauf(Zustand& z, Rueckmeldung& r) {
    if (z.akt_Zeile < z.Zeilen_max) {
        const int weg = z.akt_Spalte;
        Spalte_setzen(z, r, 0);
        Zeile_setzen(z, r, z.akt_Zeile + 1);
        r.Wagenruecklauf_abspielen(weg);
    } else {
        r.SoundAbspielen(3);
    }
}

bool FormShortCut(Zustand& z, Rueckmeldung& r, Taste taste, Modifikatoren mod) {
    // Any modifier leaves the key to the later handlers, so Shift+Tab reaches ShiftTabExecute.
    if (!mod.keine()) return false;
    switch (taste) {
        case Taste::Tab:
            Tab(z, r);
            break;
        case Taste::Bild_hoch:
            Zeile_setzen(z, r, 0);
            r.SoundAbspielen(3);
            break;
        case Taste::Bild_runter:
            Zeile_setzen(z, r, z.Zeilen_max);
            r.SoundAbspielen(3);
            break;
        case Taste::Ende:
            Spalte_setzen(z, r, z.Spalten_max);
            r.SoundAbspielen(3);
            break;
        case Taste::Pos1:
            Spalte_setzen(z, r, 0);
            r.SoundAbspielen(3);
            break;
        default:
            return false;
    }
    r.UpdateStatusPanel();
    return true;
}

void ShiftTabExecute(Zustand& z, Rueckmeldung& r) {
    const int w = Tabweite(z);
    // A column on a stop goes one stop back: column 16 with w=8 gives 16/8-1 = 1, and 1*8 = 8. Any
    // result below 1 becomes column 0.
    const int spalte = Abschneiden(static_cast<double>(z.akt_Spalte) / w - 1.0) * w;
    z.akt_Spalte = spalte < 1 ? 0 : spalte;
    r.bewegeschlitten();
    z.Anzeige_Spalte = true;
    r.UpdateStatusPanel();
    r.SoundAbspielen(z.akt_Spalte > 0 ? 2 : 3);
}

void FormKeyDown(Zustand& z, Rueckmeldung& r, Taste taste, Modifikatoren mod) {
    // Ctrl with Shift or Alt is not matched here and goes to the plain keys below.
    if (mod.nur_Strg()) {
        switch (taste) {
            case Taste::Rueck:
                Zeichen_loeschen_Backspace(z, r);
                return;
            case Taste::Entf:
                Zeichen_loeschen(z, r);
                return;
            case Taste::Leertaste:
                Leerzeichen_einfuegen(z, r);
                return;
            // A blank line, and then the carriage returns onto the next line as for Enter.
            case Taste::Eingabe:
                Leerzeile_einfuegen(z, r);
                break;
            default:
                break;
        }
    }
    switch (taste) {
        case Taste::Rueck:
            Rueck(z, r);
            break;
        case Taste::Entf:
            Entf(z, r);
            break;
        case Taste::Eingabe:
            Wagenruecklauf(z, r);
            break;
        case Taste::Umschalt:
        case Taste::Feststell:
            Umschalttaste(z, r);
            break;
        case Taste::Escape:
            r.zeichnen();
            r.buchstaben_zeichnen();
            break;
        case Taste::Links:
            Links(z, r);
            break;
        case Taste::Rechts:
            Rechts(z, r);
            break;
        case Taste::Hoch:
            Hoch(z, r);
            break;
        case Taste::Runter:
            Runter(z, r);
            break;
        // A key not listed leaves the status line alone.
        default:
            return;
    }
    r.UpdateStatusPanel();
}

void FormKeyUp(Zustand& z, Rueckmeldung& r, Taste taste, bool automatisch) {
    // Returning before Taste_gehalten is cleared keeps a held Shift or Caps Lock from sounding
    // again on its repeats.
    if (automatisch) return;
    switch (taste) {
        case Taste::Rueck:
        case Taste::Entf:
            r.SoundAbspielen(6);
            break;
        case Taste::Umschalt:
            r.SoundAbspielen(4);
            break;
        case Taste::Feststell:
            r.SoundAbspielen(5);
            break;
        default:
            break;
    }
    z.Taste_gehalten = false;
}

bool Tippt_Zeichen(Modifikatoren mod) {
    return !mod.Strg && !mod.Alt;
}

QString Modus_Einfuegen_ButtonClick(Zustand& z, bool unten) {
    z.Modus_Einfuegen = unten;
    // Insert mode off gives an empty label text.
    return unten ? Modus_Einfuegen_Text : QString();
}
