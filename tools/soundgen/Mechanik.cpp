/*
 * Builds the struck impacts of a typewriter's parts as Schlag values: a burst of band-limited
 * noise with its level and decay, plus a list of resonances given as frequency in Hz, decay in
 * seconds and level. Each part function sets these fields and draws its small variations from the
 * given Zufall. Klappern adds many randomly placed, quickly damped modes to a Schlag.
 */
#include "Mechanik.h"

namespace {
// A cluster of `anzahl` resonances spread at random between `unten` and `oben` Hz, each damped
// within `abklingzeit_von` to `abklingzeit_bis` seconds: the rattle of a metal part that has
// many modes and no dominant one, heard as colour, not as a pitch.
void Klappern(Schlag& s, Zufall& z, int anzahl, double unten, double oben, double abklingzeit_von,
              double abklingzeit_bis, double pegel) {
    // Each mode's level falls between half and all of `pegel`. For example, 0.2 gives 0.1 to 0.2.
    for (int i = 0; i < anzahl; ++i) {
        s.moden.push_back({z.zwischen(unten, oben), z.zwischen(abklingzeit_von, abklingzeit_bis),
                           pegel * z.zwischen(0.5, 1.0)});
    }
}
}  // namespace

Schlag Typenhebel(Zufall& z, double tief) {
    Schlag s;
    s.rauschpegel = 1.0;
    s.rausch_abklingzeit = z.zwischen(0.0022, 0.0030);
    s.band_unten = 900 * tief;
    s.band_oben = 8000;
    // `tief` lowers the bottom of the band and the rattle range but not the top of the band. With
    // 0.92 the band is 828 to 8000 Hz and the rattle lies between 1104 and 5520 Hz.
    Klappern(s, z, 16, 1200 * tief, 6000 * tief, 0.0015, 0.0040, 0.2);
    s.verstimmung = 0.02;
    return s;
}

Schlag Walze(Zufall& z) {
    Schlag s;
    s.rauschpegel = 0.6;
    s.rausch_abklingzeit = z.zwischen(0.0022, 0.0030);
    s.band_unten = 120;
    s.band_oben = 1400;
    s.moden = {{z.zwischen(240, 300), 0.0022, 0.35}, {z.zwischen(520, 640), 0.0016, 0.25}};
    return s;
}

Schlag Taste(Zufall& z) {
    Schlag s;
    s.rauschpegel = 0.7;
    s.rausch_abklingzeit = z.zwischen(0.0010, 0.0016);
    s.band_unten = 500;
    s.band_oben = 7000;
    Klappern(s, z, 5, 900, 4200, 0.0008, 0.0020, 0.18);
    // This is appended after the rattle, so the tap has six modes: five high ones and one low body
    // mode.
    s.moden.push_back({z.zwischen(380, 460), 0.0018, 0.2});
    return s;
}

Schlag Leertastenbalken(Zufall& z) {
    Schlag s;
    s.rauschpegel = 1.0;
    s.rausch_abklingzeit = z.zwischen(0.0025, 0.0032);
    s.band_unten = 700;
    s.band_oben = 7500;
    s.moden = {{z.zwischen(420, 500), 0.0020, 0.15}};
    // Klappern appends, so it must come after the assignment above. In the other order, the
    // assignment would wipe out the rattle.
    Klappern(s, z, 10, 1200, 5500, 0.0010, 0.0030, 0.2);
    return s;
}

Schlag Hemmung(Zufall& z) {
    Schlag s;
    s.rauschpegel = 0.8;
    s.rausch_abklingzeit = z.zwischen(0.0006, 0.0010);
    s.band_unten = 1800;
    s.band_oben = 13000;
    Klappern(s, z, 6, 2600, 9000, 0.0006, 0.0016, 0.2);
    return s;
}

Schlag Sperrklinke(Zufall& z) {
    Schlag s;
    s.rauschpegel = 0.8;
    s.rausch_abklingzeit = z.zwischen(0.0007, 0.0011);
    s.band_unten = 1500;
    s.band_oben = 12000;
    Klappern(s, z, 6, 2000, 8000, 0.0007, 0.0018, 0.22);
    return s;
}

Schlag Zahn(Zufall& z) {
    Schlag s;
    s.rauschpegel = 0.5;
    s.rausch_abklingzeit = z.zwischen(0.0004, 0.0007);
    s.band_unten = 2500;
    s.band_oben = 11000;
    Klappern(s, z, 2, 3500, 7000, 0.0005, 0.0010, 0.15);
    return s;
}

Schlag Anschlag_Stopp(Zufall& z, double schwere) {
    Schlag s;
    s.rauschpegel = 1.0;
    // With `schwere` 1.4 the noise lasts 4.2 to 5.6 ms and the band starts near 179 Hz. The first
    // mode moves to about 236 to 286 Hz and decays in 4.2 ms.
    s.rausch_abklingzeit = z.zwischen(0.0030, 0.0040) * schwere;
    s.band_unten = 250 / schwere;
    s.band_oben = 9000;
    // The body of the heavy part: low resonances, yet damped within two or three milliseconds.
    s.moden = {{z.zwischen(330, 400) / schwere, 0.0030 * schwere, 0.35},
               {z.zwischen(700, 820) / schwere, 0.0022 * schwere, 0.25}};
    // The rattle range does not depend on `schwere`.
    Klappern(s, z, 8, 1000, 6000, 0.0010, 0.0026, 0.18);
    return s;
}

Schlag Gehaeuse(Zufall& z) {
    Schlag s;
    s.rauschpegel = 1.0;
    s.rausch_abklingzeit = z.zwischen(0.010, 0.014);
    s.band_unten = 350;
    // This impact has no modes, only noise. It dies about ten times more slowly than the other
    // impacts.
    s.band_oben = 6000;
    return s;
}

Schlag Knistern(Zufall& z) {
    Schlag s;
    s.rauschpegel = 1.0;
    s.rausch_abklingzeit = z.zwischen(0.0006, 0.002);
    // This is the only impact whose lower band edge is drawn at random.
    s.band_unten = z.zwischen(1500, 3500);
    s.band_oben = 11000;
    return s;
}
