/*
 * Inserts and deletes whole pages as blocks of Zeilen_max + 1 grid rows, renumbers the overstrikes
 * of later pages, and turns pages forward and back. Pages are numbered from 1, and page p's rows
 * start at (p - 1) * (Zeilen_max + 1). Each command sets the page and puts the cursor at its
 * start. It then asks the window for controls, the page-change blank, a sound, the carriage and a
 * redraw.
 */
#include "Seiten.h"

#include <algorithm>

namespace {
void An_den_Seitenanfang(Zustand& z, Rueckmeldung& r) {
    z.akt_Zeile = 0;
    z.akt_Spalte = 0;
    z.Anzeige_Zeile = z.Anzeige_Spalte = z.Anzeige_Seite = z.Anzeige_Zeichen = true;
    r.UpdateStatusPanel();
}

// What every page command ends with: controls, the blank of a page change, sound, redraw and
// carriage.
void Umblaettern(Rueckmeldung& r, int ton) {
    r.Seitensteuerung_aktualisieren();
    r.Seitenwechsel();
    r.SoundAbspielen(ton);
    r.zeichne_mit_timer();
    r.bewegeschlitten();
}
// A turn to `seite` (the same page at either end), to its start.
void Blaettern(Zustand& z, Rueckmeldung& r, int seite) {
    z.akt_Seite = seite;
    r.Seitensteuerung_aktualisieren();
    z.akt_Zeile = 0;
    z.akt_Spalte = 0;
    r.Seitenwechsel();
    r.SoundAbspielen(12);
    r.bewegeschlitten();
    r.zeichne_mit_timer();
}
}  // namespace

void Abschnitt_einfuegen(Zustand& z, int a) {
    // Clamped with the old count, so a ends up between 1 and one past the last page; e.g.
    // Zeilen_max 59 and a = 3 insert 60 rows at row 120.
    a = std::clamp(a, 1, z.Seitenanzahl + 1);
    const int zeilen = z.Zeilen_max + 1;
    ++z.Seitenanzahl;
    z.akt_Seite = a;
    z.BuchstabenFeld.Zeilen_einfuegen((a - 1) * zeilen, zeilen);
    for (XBuchstabe& x : z.XFeld) {
        // Overstrikes from page a on take the next page number, following their rows.
        if (!x.frei() && x.seite >= a) ++x.seite;
    }
}

void Abschnitt_loeschen(Zustand& z, int a) {
    const int d = a - 1;
    // d is the current page. With one page, or d out of range, nothing is removed, yet the current
    // page still becomes the last one.
    if (z.Seitenanzahl >= 2 && d >= 1 && d <= z.Seitenanzahl) {
        const int zeilen = z.Zeilen_max + 1;
        // E.g. three pages of 60 rows and current page 2: d = 2, so rows 60 to 119 go.
        z.BuchstabenFeld.Zeilen_entfernen((d - 1) * zeilen, zeilen);
        --z.Seitenanzahl;
        for (XBuchstabe& x : z.XFeld) {
            if (x.frei()) continue;
            if (x.seite == d) {
                // An overstrike on the deleted page only has its character set to a blank.
                x.Zeichen = u' ';
            } else if (x.seite > d) {
                --x.seite;
            }
        }
    }
    z.akt_Seite = z.Seitenanzahl;
}

void aSeite_hinzufuegen(Zustand& z, Rueckmeldung& r) {
    Abschnitt_einfuegen(z, z.akt_Seite + 1);
    An_den_Seitenanfang(z, r);
    Umblaettern(r, 12);
}

void aSeite_loeschen(Zustand& z, Rueckmeldung& r) {
    // Deletion asks for an interim save; adding a page does not.
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Seite löschen"))) return;
    Abschnitt_loeschen(z, z.akt_Seite + 1);
    An_den_Seitenanfang(z, r);
    Umblaettern(r, 13);
}

void Seite_vor(Zustand& z, Rueckmeldung& r) {
    // On the last page min keeps the page, and the turn, sound and cursor reset run anyway.
    Blaettern(z, r, std::min(z.akt_Seite + 1, z.Seitenanzahl));
}

void Seite_zurueck(Zustand& z, Rueckmeldung& r) {
    Blaettern(z, r, std::max(z.akt_Seite - 1, 1));
}

QString Frage_Seite_loeschen(int seite) {
    return QStringLiteral(
               "Wollen Sie die komplette Seite %1 löschen?\n\rDieser Befehl kann über "
               "das Laden der Zwischenspeicherung rückgängig gemacht werden.")
        .arg(seite);
}
