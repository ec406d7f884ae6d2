/*
 * Copies, cuts and pastes characters on the current page's cells, reached through
 * Zeile_im_Feld(akt_Seite, line) and columns 0 to Spalten_max. Cut and paste first make an interim
 * save, but only when the document has a file name, and a failed save stops them before any
 * change. Cutting recounts Zeichenzahl over the page. Pasting raises it by one for each non-blank
 * character it writes.
 */
#include "Zwischenablage.h"

#include "model/Dokument.h"

namespace {
constexpr std::uint8_t Markiert = Attribut::Markiert;
}  // namespace

QString Markierung_kopieren(const Zustand& z) {
    QString text;
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(z.Zeile_im_Feld(z.akt_Seite, zeile));
        for (int c = 0; c <= z.Spalten_max; ++c) {
            if (zellen[c].attribut & Markiert) text += QChar(zellen[c].Zeichen);
        }
    }
    return text;
}

QString Markierung_ausschneiden(Zustand& z, Rueckmeldung& r) {
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Ausschneiden"))) return {};
    QString text;
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        TBuchstabe* zellen = z.BuchstabenFeld.Zeile(z.Zeile_im_Feld(z.akt_Seite, zeile));
        for (int c = 0; c <= z.Spalten_max; ++c) {
            if (zellen[c].frei() || !(zellen[c].attribut & Markiert)) continue;
            text += QChar(zellen[c].Zeichen);
            // Replaces the whole cell with a default TBuchstabe, so the cell's attribute, its mark
            // included, goes too.
            zellen[c] = TBuchstabe{};
        }
    }
    r.zeichnen();
    r.buchstaben_zeichnen();
    Zeichen_zaehlen(z);
    z.Anzeige_Zeichen = true;
    r.UpdateStatusPanel();
    return text;
}

void Text_einfuegen(Zustand& z, Rueckmeldung& r, const QString& text) {
    if (!z.Dateiname.isEmpty() && !r.Zwischenspeichern(QStringLiteral("Einfuegen"))) return;
    if (text.isEmpty()) return;
    int eingefuegt = 0;
    bool angehalten = false;
    for (const QChar t : text) {
        TBuchstabe& zelle = z.BuchstabenFeld(z.akt_Feldzeile(), z.akt_Spalte);
        // Once angehalten is set, no later character is written, even into a blank cell. Example:
        // pasting "abc" where the cell after the cursor is occupied writes "a", skips "b" and "c",
        // and reports "1 von 3".
        if (!angehalten && zelle.frei()) {
            zelle.Zeichen = t.unicode();
            ++eingefuegt;
            if (t != u' ') ++z.Zeichenzahl;
        } else {
            angehalten = true;
        }
        // The last cell of the page keeps the cursor in place, and the rest of the text only sets
        // angehalten.
        const bool letzte_zelle = z.akt_Zeile == z.Zeilen_max && z.akt_Spalte == z.Spalten_max;
        if (letzte_zelle) {
            angehalten = true;
        } else if (z.akt_Spalte < z.Spalten_max) {
            ++z.akt_Spalte;
        } else {
            ++z.akt_Zeile;
            z.akt_Spalte = 0;
        }
    }
    r.zeichne_mit_timer();
    r.bewegeschlitten();
    z.Anzeige_Spalte = z.Anzeige_Zeile = z.Anzeige_Zeichen = true;
    r.UpdateStatusPanel();
    if (angehalten) r.Nachricht(Meldung_eingefuegt(eingefuegt, static_cast<int>(text.size())));
}

QString Meldung_eingefuegt(int eingefuegt, int laenge) {
    return QStringLiteral("Es wurden %1 von %2 Zeichen eingefügt.").arg(eingefuegt).arg(laenge);
}
