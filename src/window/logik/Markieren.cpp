/*
 * Sets and clears the mark bit on the current page's cells and overstrikes, and formats or deletes
 * whatever carries it. Word marking clears the page first; the other marking commands only OR the
 * bit in. Every marking command then has markieresonderbuchstaben copy the bit to overstrikes
 * whose cell is marked, and asks for a delayed redraw. Formatting and deleting act on the marked
 * cells and on the current page's marked overstrikes, after an interim save when the document has
 * a file name.
 */
#include "Markieren.h"

#include <QString>

#include "model/Dokument.h"

namespace {
constexpr std::uint8_t Markiert = Attribut::Markiert;

// Maps a line of the current page to its row in the grid.
TBuchstabe* Zeile_der_Seite(Zustand& z, int zeile) {
    return z.BuchstabenFeld.Zeile(z.Zeile_im_Feld(z.akt_Seite, zeile));
}

void Zeile_markieren(Zustand& z, int zeile) {
    TBuchstabe* zellen = Zeile_der_Seite(z, zeile);
    for (int c = 0; c <= z.Spalten_max; ++c) zellen[c].attribut |= Markiert;
}

bool Zeile_leer(Zustand& z, int zeile) {
    const TBuchstabe* zellen = Zeile_der_Seite(z, zeile);
    for (int c = 0; c <= z.Spalten_max; ++c) {
        if (!zellen[c].frei()) return false;
    }
    return true;
}

// Leaves out free overstrikes and any that lie on another page or outside the page's lines and
// columns, so markieresonderbuchstaben never indexes past a row.
bool Auf_der_Seite(const Zustand& z, const XBuchstabe& x) {
    return !x.frei() && x.seite == z.akt_Seite && x.Zeile >= 0 && x.Zeile <= z.Zeilen_max &&
           x.spalte >= 0 && x.spalte <= z.Spalten_max;
}

void Markierung_ausweiten(Zustand& z, Rueckmeldung& r) {
    markieresonderbuchstaben(z);
    r.zeichne_mit_timer();
}
}  // namespace

bool Worttrenner(char16_t k) {
    return k == u' ' || k == u'!' || k == u'"' || (k >= u'(' && k <= u'/') ||
           (k >= u':' && k <= u'?') || (k >= u'[' && k <= u']') || k == u'_' || k == u'~';
}

void markieresonderbuchstaben(Zustand& z) {
    for (XBuchstabe& x : z.XFeld) {
        if (!Auf_der_Seite(z, x)) continue;
        if (Zeile_der_Seite(z, x.Zeile)[x.spalte].attribut & Markiert) x.attribut |= Markiert;
    }
}

void aMarkierung_ausschalten(Zustand& z, Rueckmeldung& r) {
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        TBuchstabe* zellen = Zeile_der_Seite(z, zeile);
        for (int c = 0; c <= z.Spalten_max; ++c) zellen[c].attribut &= ~Markiert;
    }
    for (XBuchstabe& x : z.XFeld) {
        if (x.seite == z.akt_Seite) x.attribut &= ~Markiert;
    }
    r.zeichne_mit_timer();
}

void aMarkieren_Wort(Zustand& z, Rueckmeldung& r) {
    aMarkierung_ausschalten(z, r);
    TBuchstabe* zellen = Zeile_der_Seite(z, z.akt_Zeile);
    // A blank cell returns here with the page's mark already cleared.
    if (zellen[z.akt_Spalte].frei()) return;
    int l = z.akt_Spalte;
    // Each do-while steps at least once and stops on the first separator or at the line's edge, so
    // that separator stays in the mark; e.g. "ab cd." with the cursor on c (column 3) gives l = 2
    // (the blank) and rechts = 5 (the dot), marking columns 2 to 5.
    do {
        if (l > 0) --l;
    } while (!Worttrenner(zellen[l].Zeichen) && l != 0);
    int rechts = z.akt_Spalte;
    do {
        if (rechts < z.Spalten_max) ++rechts;
    } while (!Worttrenner(zellen[rechts].Zeichen) && rechts != z.Spalten_max);
    for (int c = l; c <= rechts; ++c) zellen[c].attribut |= Markiert;
    Markierung_ausweiten(z, r);
}

void aMarkieren_Zeile(Zustand& z, Rueckmeldung& r) {
    Zeile_markieren(z, z.akt_Zeile);
    Markierung_ausweiten(z, r);
}

void aMarkieren_Absatz(Zustand& z, Rueckmeldung& r) {
    if (Zeile_leer(z, z.akt_Zeile)) return;
    Zeile_markieren(z, z.akt_Zeile);
    // Lines above and below are taken until the first empty line or the page's edge.
    for (int zeile = z.akt_Zeile - 1; zeile >= 0 && !Zeile_leer(z, zeile); --zeile) {
        Zeile_markieren(z, zeile);
    }
    for (int zeile = z.akt_Zeile + 1; zeile <= z.Zeilen_max && !Zeile_leer(z, zeile); ++zeile) {
        Zeile_markieren(z, zeile);
    }
    Markierung_ausweiten(z, r);
}

void aMarkieren_Seite(Zustand& z, Rueckmeldung& r) {
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) Zeile_markieren(z, zeile);
    Markierung_ausweiten(z, r);
}

void aMarkierung_formatieren(Zustand& z, Rueckmeldung& r, std::uint8_t attribut) {
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Markierung-formatieren"))) {
        return;
    }
    // The mark bit is dropped from the new attribute, so formatted cells come out unmarked.
    attribut &= ~Markiert;
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        TBuchstabe* zellen = Zeile_der_Seite(z, zeile);
        for (int c = 0; c <= z.Spalten_max; ++c) {
            if (zellen[c].attribut & Markiert) zellen[c].attribut = attribut;
        }
    }
    // Only the current page: a mark left on another page keeps its overstrikes as its cells.
    for (XBuchstabe& x : z.XFeld) {
        if (x.seite == z.akt_Seite && (x.attribut & Markiert)) x.attribut = attribut;
    }
    // Resetting afterwards also clears any mark left on the page and asks for the redraw.
    aMarkierung_ausschalten(z, r);
}

void aMarkierung_loeschen(Zustand& z, Rueckmeldung& r) {
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Markierung-löschen"))) {
        return;
    }
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        TBuchstabe* zellen = Zeile_der_Seite(z, zeile);
        for (int c = 0; c <= z.Spalten_max; ++c) {
            // Marked cells become default cells in place, and nothing after them moves up.
            if (zellen[c].attribut & Markiert) zellen[c] = TBuchstabe{};
        }
    }
    for (XBuchstabe& x : z.XFeld) {
        if (x.seite == z.akt_Seite && (x.attribut & Markiert)) x = XBuchstabe{};
    }
    // The count is rebuilt from the whole page rather than adjusted per emptied cell.
    Zeichen_zaehlen(z);
    z.Anzeige_Zeichen = true;
    r.UpdateStatusPanel();
    r.zeichne_mit_timer();
}
