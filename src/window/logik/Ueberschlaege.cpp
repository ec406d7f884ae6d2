/*
 * Keeps the overstrike list XFeld, whose entries each hold a character with its page, line and
 * column. An entry counts as free by frei(); freeing sets only its character to blank and keeps
 * its place fields, while Ueberschlaege_loeschen resets every field. Entering and counting start
 * at index 1. Freeing, moving and wrapping walk every entry, including index 0.
 */
#include "Ueberschlaege.h"

#include <algorithm>

namespace {
bool auf_Zeile(const XBuchstabe& x, int seite, int zeile) {
    return x.seite == seite && x.Zeile == zeile;
}
bool auf_Zelle(const XBuchstabe& x, int seite, int zeile, int spalte) {
    return auf_Zeile(x, seite, zeile) && x.spalte == spalte;
}
}  // namespace

void Ueberschlag_eintragen(Zustand& z, const XBuchstabe& x) {
    // A list with at most the unused index 0 gets XFeld_max entries before the search.
    if (z.XFeld.size() < 2) z.XFeld.resize(XFeld_max);
    auto frei = std::find_if(z.XFeld.begin() + 1, z.XFeld.end(),
                             [](const XBuchstabe& e) { return e.frei(); });
    if (frei == z.XFeld.end()) {
        // A full list grows: replacing an entry would take a character from its place, perhaps
        // on another page.
        const std::size_t bisher = z.XFeld.size();
        // Example: a full list of XFeld_max entries grows to twice that, and the new character
        // takes index XFeld_max, the first appended entry.
        z.XFeld.resize(bisher + XFeld_max);
        frei = z.XFeld.begin() + static_cast<std::ptrdiff_t>(bisher);
    }
    *frei = x;
}

int Ueberschlaege_zaehlen(const Zustand& z, int seite, int zeile, int spalte) {
    // Index 0 is never used.
    if (z.XFeld.size() < 2) return 0;
    return static_cast<int>(std::count_if(
        z.XFeld.begin() + 1, z.XFeld.end(),
        [&](const XBuchstabe& x) { return !x.frei() && auf_Zelle(x, seite, zeile, spalte); }));
}

void Ueberschlaege_freigeben(Zustand& z, int seite, int zeile, int spalte) {
    for (XBuchstabe& x : z.XFeld) {
        if (auf_Zelle(x, seite, zeile, spalte)) x.Zeichen = u' ';
    }
}

void Zeilenueberschlaege_freigeben(Zustand& z, int seite, int zeile) {
    for (XBuchstabe& x : z.XFeld) {
        if (auf_Zeile(x, seite, zeile)) x.Zeichen = u' ';
    }
}

void Ueberschlaege_loeschen(Zustand& z, int seite, int zeile, int spalte) {
    for (XBuchstabe& x : z.XFeld) {
        if (auf_Zelle(x, seite, zeile, spalte)) x = XBuchstabe{u' ', 0, 0, 0, 0};
    }
}

void Ueberschlaege_Spalten_verschieben(Zustand& z, int seite, int zeile, int ab_spalte,
                                       int versatz) {
    for (XBuchstabe& x : z.XFeld) {
        if (x.frei() || !auf_Zeile(x, seite, zeile) || x.spalte < ab_spalte) continue;
        x.spalte += versatz;
        // The column has already moved, so an entry freed here keeps its out-of-range column. With
        // Spalten_max=60, column 58 moved by +5 becomes 63 and is freed.
        if (x.spalte < 0 || x.spalte > z.Spalten_max) x.Zeichen = u' ';
    }
}

void Ueberschlaege_Zeilen_verschieben(Zustand& z, int seite, int ab_zeile, int versatz) {
    for (XBuchstabe& x : z.XFeld) {
        if (x.frei() || x.seite != seite || x.Zeile < ab_zeile) continue;
        x.Zeile += versatz;
        if (x.Zeile < 0 || x.Zeile > z.Zeilen_max) x.Zeichen = u' ';
    }
}

// Example: with ab_spalte=40, an entry at column 45 goes to column 5 of the next line. The line is
// not checked against Zeilen_max here.
void Ueberschlaege_umbrechen(Zustand& z, int seite, int zeile, int ab_spalte) {
    for (XBuchstabe& x : z.XFeld) {
        if (x.frei() || !auf_Zeile(x, seite, zeile) || x.spalte < ab_spalte) continue;
        x.spalte -= ab_spalte;
        x.Zeile += 1;
    }
}
