/*
 * Builds the status bar's texts from the state, filling only the fields whose refresh flag is set
 * and clearing every flag before returning, so each request is answered once. Minute_zaehlen
 * advances the editing clock and sets the time flag for the next UpdateStatusPanel call.
 */
#include "Statuszeile.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {
// Pads to two digits with a leading zero, e.g. 7 gives "07"; 100 or more keeps all its digits.
QString Zweistellig(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// "<wort> <n> von <gesamt>", made in one piece: the field changes with nearly every keystroke.
QString von(const char* wort, int n, int gesamt) {
    std::array<char, 64> text{};
    // snprintf returns the length it wanted, or a negative value on error; clamping to 0..63 keeps
    // the QString inside the buffer when the text was cut.
    const int laenge = std::snprintf(text.data(), text.size(), "%s %d von %d", wort, n, gesamt);
    return QString::fromLatin1(text.data(),
                               std::clamp(laenge, 0, static_cast<int>(text.size()) - 1));
}
}  // namespace

Statustexte UpdateStatusPanel(Zustand& z) {
    Statustexte t;
    // Line and column count from 0 and the maxima are highest indices, so both get +1: akt_Zeile 4
    // with Zeilen_max 59 reads "Zeilen 5 von 60".
    if (z.Anzeige_Zeile) t.Zeile = von("Zeilen", z.akt_Zeile + 1, z.Zeilen_max + 1);
    if (z.Anzeige_Spalte) t.Spalte = von("Spalte", z.akt_Spalte + 1, z.Spalten_max + 1);
    if (z.Anzeige_Seite) t.Seite = von("Seite", z.akt_Seite, z.Seitenanzahl);
    if (z.Anzeige_Zeichen) t.Zeichen = von("Zeichen", z.Zeichenzahl, z.Zeichen_max);
    if (z.Anzeige_Zeit) {
        t.Zeit = QStringLiteral("Bearbeitungszeit: ") + Zweistellig(z.Bearbeitungszeit_Std) +
                 QLatin1Char(':') + Zweistellig(z.Bearbeitungszeit_Min);
    }
    z.Anzeige_Zeile = z.Anzeige_Spalte = z.Anzeige_Seite = z.Anzeige_Zeichen = z.Anzeige_Zeit =
        false;
    return t;
}

void Minute_zaehlen(Zustand& z) {
    ++z.Bearbeitungszeit_Min;
    // A call at 1:59 rolls over to 2:00.
    if (z.Bearbeitungszeit_Min >= 60) {
        z.Bearbeitungszeit_Min = 0;
        ++z.Bearbeitungszeit_Std;
    }
    z.Anzeige_Zeit = true;
}
