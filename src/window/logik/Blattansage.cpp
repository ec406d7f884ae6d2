/*
 * Turns one command's effect on carriage and sheet into at most one announcement, tested in order:
 * new page, line end, bell zone.
 */
#include "Blattansage.h"

#include "sound/logik/Soundregeln.h"

namespace {
constexpr int Klingelton = 3;

bool Klingel_hoerbar(const Zustand& z) {
    return z.Sound_an && Gruppenlautstaerke(z, Klingelton) > 0.0;
}
}  // namespace

QString Blattansage(const Zustand& z, const Wagenstand& vorher, const Blattgeschehen& geschehen) {
    if (geschehen.neues_blatt) {
        return QStringLiteral("Seite %1 von %2").arg(z.akt_Seite).arg(z.Seitenanzahl);
    }
    if (vorher.seite != z.akt_Seite || vorher.zeile != z.akt_Zeile) return {};
    const int ende = z.Spalten_max;
    if (z.akt_Spalte == ende && (vorher.spalte != ende || geschehen.angeschlagen)) {
        return QStringLiteral("Zeilenende");
    }
    // With Spalten_max 65 and Klingelabstand 10 the zone starts at 55; stepping from 54 to 55 says
    // 11 characters are left.
    const int klingel = ende - z.Klingelabstand;
    if (vorher.spalte < klingel && z.akt_Spalte >= klingel && z.akt_Spalte < ende &&
        Klingel_hoerbar(z)) {
        return QStringLiteral("Klingel, noch %1 Zeichen").arg(ende - z.akt_Spalte + 1);
    }
    return {};
}
