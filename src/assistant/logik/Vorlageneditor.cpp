/*
 * Turns the template editor's draft into the page setup of a new template in Zustand, and builds
 * the editor's own texts. Margins are held to Rand_min..Rand_max both when typed and when taken
 * over. Vorlage_aus_Entwurf writes the draft into the state first, then the grid is derived from
 * the state, the letter field is made anew and the cursor goes to the start.
 */
#include "Vorlageneditor.h"

#include <algorithm>

#include "Vorlagenformeln.h"
#include "model/Dokument.h"
#include "model/Zustand.h"

// A trimmed " 45 " gives 45, clamped to 40; "-3" gives 6; any text that fails to parse, "abc" for
// example, also gives 6.
int Rand_aus_Text(const QString& text) {
    bool zahl = false;
    const qlonglong wert = text.trimmed().toLongLong(&zahl);
    if (!zahl) return Rand_min;
    return static_cast<int>(std::clamp<qlonglong>(wert, Rand_min, Rand_max));
}

void Vorlage_aus_Entwurf(Zustand& z, const Vorlagenentwurf& e) {
    z.Zeilenabstand = e.Zeilenabstand;
    // A3 is 297 by 420 mm and A4 is 210 by 297 mm, both portrait.
    z.Blattbreite_mm = e.A3 ? 297 : 210;
    z.Blatthoehe_mm = e.A3 ? 420 : 297;
    z.Schriftart = e.Schriftart;
    // The draft's margins are plain ints, so they are clamped again here.
    z.Rand_oben = std::clamp(e.Rand_oben, Rand_min, Rand_max);
    z.Rand_unten = std::clamp(e.Rand_unten, Rand_min, Rand_max);
    z.Rand_rechts = std::clamp(e.Rand_rechts, Rand_min, Rand_max);
    z.Rand_links = std::clamp(e.Rand_links, Rand_min, Rand_max);
    z.Zeichendichte = e.Zeichendichte;
    // The grid is computed from z itself, so this has to come after the draft has been written
    // into it.
    const Rastergroesse r = Rastergroesse_berechnen(z);
    z.Spalten_max = r.Spalten_max;
    z.Zeilen_max = r.Zeilen_max;
    z.Seitenanzahl = 1;
    // The letter field is rebuilt only after the new Spalten_max and Zeilen_max are set.
    BuchstabenFeld_neu(z);
    z.akt_Spalte = 0;
    z.akt_Zeile = 0;
    z.akt_Seite = 1;
}

QString Dichtetext(int zeichendichte) {
    // Dichtetext(12) gives "12 Zeichen auf 25,4 mm".
    return QString::number(zeichendichte) + QStringLiteral(" Zeichen auf 25,4 mm");
}

QStringList Editorvorschau(const QString& schriftart) {
    return {QStringLiteral("Dieser Text wurde mit"), QStringLiteral("dem Zeichensatz"),
            u'"' + schriftart + QStringLiteral("\" geschrieben")};
}

QString Frage_Vorlage_loeschen(const QString& name) {
    return QStringLiteral("Möchten Sie die Vorlage \"") + name + QStringLiteral("\" löschen?");
}
