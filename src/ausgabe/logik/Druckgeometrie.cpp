#include "Druckgeometrie.h"

#include <cmath>

#include "model/Blattgeometrie.h"

Druckgeometrie Druckgeometrie_berechnen(const Zustand& z, int breite_mm, int hoehe_mm, int offset_x,
                                        int offset_y) {
    Druckgeometrie g;
    g.Breite = breite_mm * 10;
    g.Hoehe = hoehe_mm * 10;
    g.Offset_X = offset_x;
    g.Offset_Y = offset_y;
    g.Spaltenbreite =
        static_cast<double>(g.Breite + g.Offset_X - (z.Rand_links + z.Rand_rechts) * 10) /
        (z.Spalten_max + 1);
    g.Zeilenhoehe = static_cast<double>(g.Hoehe + g.Offset_Y - (z.Rand_oben + z.Rand_unten) * 10) /
                    (z.Zeilen_max + 1);
    for (int i = 0; i <= z.Spalten_max && i < Positionen_max; ++i) {
        g.Spalten_X[i] = Runden(z.Rand_links * 10 - g.Offset_X / 2.0 + i * g.Spaltenbreite);
    }
    for (int i = 0; i <= z.Zeilen_max && i < Positionen_max; ++i) {
        g.Zeilen_Y[i] = Runden(-(z.Rand_oben * 10 - g.Offset_Y / 2.0 + i * g.Zeilenhoehe));
    }
    g.Schrifthoehe = static_cast<int>(std::trunc(g.Zeilenhoehe));
    return g;
}

QString Drucktitel(const Zustand& z) {
    QString titel;
    if (z.BuchstabenFeld.Zeilen() == 0) return titel;
    for (int c = 0; c <= z.Spalten_max && titel.size() <= 16; ++c) {
        const TBuchstabe& zelle = z.BuchstabenFeld(0, c);
        if (zelle.frei()) break;
        titel += QChar(zelle.Zeichen);
    }
    return titel;
}

std::vector<int> Druckseiten(const Zustand& z, bool alle, int von, int bis) {
    std::vector<int> seiten;
    if (alle) {
        von = 1;
        bis = z.Seitenanzahl;
    }
    for (int p = von; p <= bis; ++p) {
        if (p >= 1 && p <= z.Seitenanzahl) seiten.push_back(p);
    }
    return seiten;
}
