/*
 * Deletes the character at the cursor (or the one before it, for backspace) and closes the gap, or
 * empties the cursor line and pulls the page's lower lines up. The page's character count, the
 * overstrikes and the drawing follow each change. Both character commands share one helper: it
 * blanks the cell, redraws, then shifts the line left and redraws again.
 */
#include <algorithm>

#include "Loeschen_Einfuegen.h"
#include "Ueberschlaege.h"
#include "Zeilenzugriff.h"

namespace {
void neu_zeichnen(Rueckmeldung& r) {
    r.zeichnen();
    r.buchstaben_zeichnen();
}

// Deletes the character at the cursor and closes the gap; shared by both delete commands.
void Zeichen_an_Cursor_loeschen(Zustand& z, Rueckmeldung& r) {
    TBuchstabe* zeile = akt_Zeilenzellen(z);
    const int sm = z.Spalten_max;
    const int c = z.akt_Spalte;
    // Only an occupied cell lowers the count, and the count never goes below zero.
    if (!zeile[c].frei() && z.Zeichenzahl > 0) --z.Zeichenzahl;
    zeile[c].Zeichen = u' ';
    Ueberschlaege_loeschen(z, z.akt_Seite, z.akt_Zeile, c);
    neu_zeichnen(r);

    // Cells right of the cursor move one column left, and the freed last cell is reset in full,
    // attribute included.
    for (int i = c; i < sm; ++i) zeile[i] = zeile[i + 1];
    zeile[sm] = TBuchstabe{};
    Ueberschlaege_Spalten_verschieben(z, z.akt_Seite, z.akt_Zeile, c, -1);

    neu_zeichnen(r);
    r.bildzeichnen();
    z.Anzeige_Spalte = true;
    z.Anzeige_Zeichen = true;
    r.UpdateStatusPanel();
    r.bewegeschlitten();
    Wiederholton(z, r, 9);
}
}  // namespace

void Zeichen_loeschen(Zustand& z, Rueckmeldung& r) {
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Zeichen loeschen"))) return;
    Zeichen_an_Cursor_loeschen(z, r);
}

void Zeichen_loeschen_Backspace(Zustand& z, Rueckmeldung& r) {
    // At column 0 nothing happens; unlike Zeichen_loeschen, no interim save is asked for.
    if (z.akt_Spalte == 0) return;
    --z.akt_Spalte;
    Zeichen_an_Cursor_loeschen(z, r);
}

void Zeile_loeschen(Zustand& z, Rueckmeldung& r) {
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Zeile loeschen"))) return;
    const int spalten = z.Spalten_max + 1;
    TBuchstabe* zeile = akt_Zeilenzellen(z);
    for (int c = 0; c < spalten; ++c) {
        // The page's count loses the line's characters with them.
        if (!zeile[c].frei() && z.Zeichenzahl > 0) --z.Zeichenzahl;
        // Only the character is blanked, so each cell keeps its attribute.
        zeile[c].Zeichen = u' ';
    }
    Zeilenueberschlaege_freigeben(z, z.akt_Seite, z.akt_Zeile);

    // On the page's last line there is nothing below to pull up, so the blanked line stays.
    // Otherwise each lower row moves up one and the page's last row is reset in full.
    if (z.akt_Zeile < z.Zeilen_max) {
        const int letzte = z.Zeile_im_Feld(z.akt_Seite, z.Zeilen_max);
        for (int feldzeile = z.akt_Feldzeile(); feldzeile < letzte; ++feldzeile) {
            std::copy_n(z.BuchstabenFeld.Zeile(feldzeile + 1), spalten,
                        z.BuchstabenFeld.Zeile(feldzeile));
        }
        Ueberschlaege_Zeilen_verschieben(z, z.akt_Seite, z.akt_Zeile + 1, -1);
        std::fill_n(z.BuchstabenFeld.Zeile(letzte), spalten, TBuchstabe{});
    }

    neu_zeichnen(r);
    z.Anzeige_Zeichen = true;
    r.UpdateStatusPanel();
    r.SoundAbspielen(14);
}
