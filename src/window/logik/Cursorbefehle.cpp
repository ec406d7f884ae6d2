/*
 * Moves the carriage within its line or page without changing cells; every command sets the new
 * position, flags the status fields to refresh, updates the status line and moves the carriage,
 * and only the word jumps and Wagen_setzen play a sound.
 */
#include "Cursorbefehle.h"

#include "Zeilenzugriff.h"

namespace {
void Sprung_beenden(Zustand& z, Rueckmeldung& r, int spalte) {
    z.akt_Spalte = spalte;
    r.SoundAbspielen(2);
    z.Anzeige_Spalte = true;
    r.UpdateStatusPanel();
    r.bewegeschlitten();
}
}  // namespace

void aWortendeExecute(Zustand& z, Rueckmeldung& r) {
    if (z.akt_Spalte <= 0) return;
    const TBuchstabe* zeile = akt_Zeilenzellen(z);
    int c = z.akt_Spalte;
    if (zeile[c - 1].frei()) {
        do --c;
        while (zeile[c].frei() && c > 0);
    } else {
        // With the cursor at column 5 after "ab cd", the loop runs back over d and c to the blank
        // at 2 and the step forward lands on 3, the word's start; a word starting at column 0 ends
        // the loop there with no step.
        do --c;
        while (!zeile[c].frei() && c > 0);
        if (c > 0) ++c;
    }
    Sprung_beenden(z, r, c);
}

void aWortanfangExecute(Zustand& z, Rueckmeldung& r) {
    const int sm = z.Spalten_max;
    if (z.akt_Spalte >= sm) return;
    const TBuchstabe* zeile = akt_Zeilenzellen(z);
    int c = z.akt_Spalte;
    if (zeile[c + 1].frei()) {
        do ++c;
        while (zeile[c].frei() && c < sm);
    } else {
        do ++c;
        while (!zeile[c].frei() && c < sm);
        if (c < sm) --c;
    }
    Sprung_beenden(z, r, c);
}

// The menu's jumps are silent, but the status line shows where the carriage now stands, as after
// every other cursor command.
void Zeilenanfang1Click(Zustand& z, Rueckmeldung& r) {
    z.akt_Spalte = 0;
    z.Anzeige_Spalte = true;
    r.UpdateStatusPanel();
    r.bewegeschlitten();
}

void Zeilenende1Click(Zustand& z, Rueckmeldung& r) {
    z.akt_Spalte = z.Spalten_max;
    z.Anzeige_Spalte = true;
    r.UpdateStatusPanel();
    r.bewegeschlitten();
}

void Seitenanfang1Click(Zustand& z, Rueckmeldung& r) {
    z.akt_Zeile = 1;
    z.akt_Spalte = 1;
    z.Anzeige_Zeile = z.Anzeige_Spalte = true;
    r.UpdateStatusPanel();
    r.bewegeschlitten();
    r.zeichne_mit_timer();
}

void Wagen_setzen(Zustand& z, Rueckmeldung& r, int zeile, int spalte) {
    // Line and column are clamped into the page, so a caret beyond its edge lands on the nearest
    // cell.
    z.akt_Zeile = std::clamp(zeile, 0, z.Zeilen_max);
    r.zeichne_mit_timer();
    z.akt_Spalte = std::clamp(spalte, 0, z.Spalten_max);
    r.bewegeschlitten();
    z.Anzeige_Spalte = true;
    z.Anzeige_Zeile = true;
    r.UpdateStatusPanel();
    r.SoundAbspielen(10);
}
