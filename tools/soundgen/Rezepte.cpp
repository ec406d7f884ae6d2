#include "Rezepte.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Mechanik.h"
#include "sound/logik/Klangsatz.h"

namespace {
constexpr double Pi = std::numbers::pi;

// Frames and channels of each sound as the table has it, to the frame.
constexpr std::array<Klangform, 14> Formen{{
    {9264, 2},   // 1 key strike
    {14848, 2},  // 2 space bar
    {28320, 2},  // 3 bell
    {23552, 2},  // 4 shift key
    {10240, 2},  // 5 key release
    {10240, 2},  // 6 key release (same data as 5)
    {30208, 2},  // 7 carriage return from the line's end
    {12288, 2},  // 8 backspace
    {19456, 2},  // 9 delete
    {3922, 2},   // 10 cursor tick
    {9264, 2},   // 11 capital key strike
    {25600, 1},  // 12 page turn
    {36450, 2},  // 13 page removal
    {17138, 2},  // 14 line removal
}};

// The carriage return: the carriage slides back for this long when it comes from the line's
// end; the renderings for shorter travels are shorter by the part of the slide they leave out.
constexpr double Gleitzeit_voll = 0.44;
constexpr double Gleiten_ab = 0.125;

// The strikes (letter, capital, space bar and the carriage return's lever) stand at one level:
// their loudest 50 ms, the span of a strike and its first rebounds. A typist's touch varies it
// by a quarter of a decibel either way.
constexpr double Anschlagpegel = -23.0;
constexpr double Anschlagfenster = 0.05;
constexpr double Anschlag_Schwankung = 0.25;

int Frames(double sekunden) {
    return static_cast<int>(std::lround(sekunden * Abtastrate));
}

void Setze(Stereopuffer& p, const Schlag& s, double zeit, double pegel, double lage, Zufall& z) {
    p.mischen(Schlag_erzeugen(s, z), zeit, pegel, lage);
}

// Teeth passing one after another at a rate (per s) that changes over the run; the place moves
// from one side to the other with the carriage.
void Zahnfolge(Stereopuffer& p, double beginn, double dauer, const Verlauf& rate,
               const Verlauf& pegel, double lage_von, double lage_bis, Zufall& z) {
    const double schritt = 1.0 / Abtastrate;
    double phase = 0.0;
    for (double t = 0.0; t < dauer; t += schritt) {
        phase += rate(t) * schritt;
        if (phase < 1.0) continue;
        phase -= 1.0;
        const double lage = lage_von + (lage_bis - lage_von) * t / dauer;
        Setze(p, Zahn(z), beginn + t, pegel(t) * z.zwischen(0.7, 1.3), lage, z);
    }
}

// A wide band of noise: each side gets its own noise, so the texture fills the stereo field.
void Rauschen_breit(Stereopuffer& p, double beginn, double dauer, const Verlauf& mitte,
                    double guete, const Verlauf& huelle, double pegel, Zufall& z) {
    const auto links = Rauschband(dauer, mitte, guete, huelle, z);
    const auto rechts = Rauschband(dauer, mitte, guete, huelle, z);
    p.mischen_getrennt(links, rechts, beginn, pegel);
}

// A strike of pure noise heard on both sides with noise of its own each: diffuse, not placed.
void Rauschen_breit_Schlag(Stereopuffer& p, const Schlag& s, double zeit, double pegel, Zufall& z) {
    const auto links = Schlag_erzeugen(s, z);
    const auto rechts = Schlag_erzeugen(s, z);
    p.mischen_getrennt(links, rechts, zeit, pegel);
}

// A value that wanders at random between `von` and `bis`, a new goal every `abstand` seconds.
Verlauf Wanderung(double dauer, double abstand, double von, double bis, Zufall& z) {
    std::vector<double> punkte;
    for (double t = 0.0; t <= dauer + abstand; t += abstand) punkte.push_back(z.zwischen(von, bis));
    return [punkte, abstand](double t) {
        const double x = t / abstand;
        const auto i = static_cast<std::size_t>(x);
        if (i + 1 >= punkte.size()) return punkte.back();
        const double a = x - static_cast<double>(i);
        return punkte[i] + (punkte[i + 1] - punkte[i]) * a;
    };
}

// The seed of rendering f of a sound: each rendering its own noise and its own small
// differences of timing and level.
std::uint64_t Saat(std::uint64_t grund, int f) {
    return grund + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(f);
}

// --- the sounds

// A key strike: the key goes down, the type bar hits the platen and bounces once, the
// escapement lets the carriage on, the key comes back up. `tief` lowers the type bar a little.
void Anschlag(Stereopuffer& p, double tief, Zufall& z) {
    Setze(p, Taste(z), 0.000, 0.22, 0.05, z);
    const double aufprall = z.zwischen(0.0065, 0.0095);
    const double lage = z.zwischen(-0.2, 0.05);
    Setze(p, Typenhebel(z, tief), aufprall, 1.0, lage, z);
    Setze(p, Walze(z), aufprall, z.zwischen(0.8, 1.0), lage, z);
    Rauschen_breit_Schlag(p, Gehaeuse(z), aufprall, 0.12, z);
    Setze(p, Typenhebel(z, tief), aufprall + z.zwischen(0.005, 0.008), z.zwischen(0.10, 0.16), lage,
          z);
    Setze(p, Hemmung(z), z.zwischen(0.045, 0.060), z.zwischen(0.22, 0.3), 0.3, z);
    Setze(p, Taste(z), z.zwischen(0.105, 0.125), z.zwischen(0.10, 0.14), 0.05, z);
}

Stereopuffer Klein_Anschlag(int frames, int f) {
    Zufall z(Saat(0x1001, f));
    Stereopuffer p(frames);
    Anschlag(p, 1.0, z);
    p.abschliessen(Anschlagpegel + z.zwischen(-Anschlag_Schwankung, Anschlag_Schwankung), 0.012,
                   Anschlagfenster);
    return p;
}

Stereopuffer Gross_Anschlag(int frames, int f) {
    // The shifted type basket: the type bar sits a little lower and the basket rattles once.
    Zufall z(Saat(0x1011, f));
    Stereopuffer p(frames);
    Anschlag(p, 0.92, z);
    Schlag korb = Hemmung(z);
    korb.band_unten = 900;
    Setze(p, korb, z.zwischen(0.026, 0.034), 0.18, -0.3, z);
    p.abschliessen(Anschlagpegel + z.zwischen(-Anschlag_Schwankung, Anschlag_Schwankung), 0.012,
                   Anschlagfenster);
    return p;
}

Stereopuffer Leertaste(int frames, int f) {
    Zufall z(Saat(0x1002, f));
    Stereopuffer p(frames);
    // The long bar bottoms out: a hollow clack with a little body, then the escapement lets
    // the carriage on and the bar springs back.
    const double lage = z.zwischen(-0.1, 0.1);
    Setze(p, Leertastenbalken(z), 0.000, 1.0, lage, z);
    Setze(p, Taste(z), 0.001, 0.5, lage, z);
    Setze(p, Hemmung(z), z.zwischen(0.040, 0.050), z.zwischen(0.4, 0.5), 0.35, z);
    Setze(p, Zahn(z), z.zwischen(0.055, 0.062), 0.25, 0.35, z);
    Setze(p, Leertastenbalken(z), z.zwischen(0.150, 0.170), z.zwischen(0.22, 0.3), lage, z);
    p.abschliessen(Anschlagpegel + z.zwischen(-Anschlag_Schwankung, Anschlag_Schwankung), 0.012,
                   Anschlagfenster);
    return p;
}

Stereopuffer Glocke(int frames) {
    Zufall z(0x1003);
    Stereopuffer p(frames);
    Schlag kloeppel;
    kloeppel.rauschpegel = 0.6;
    kloeppel.rausch_abklingzeit = 0.0010;
    kloeppel.band_unten = 2500;
    kloeppel.band_oben = 12000;
    Setze(p, kloeppel, 0.000, 0.5, 0.25, z);
    // A small dome bell struck once. Its partials lie far apart, so none beats against
    // another; the high ones die first, and the lowest has faded 40 dB by the end.
    Schlag schale;
    schale.rauschpegel = 0.0;
    schale.moden = {{2190, 0.110, 0.55},
                    {5230, 0.060, 0.22},
                    {3680, 0.045, 0.06},
                    {8110, 0.030, 0.10},
                    {11420, 0.018, 0.05}};
    Setze(p, schale, 0.0005, 1.0, 0.25, z);
    p.abschliessen(-24.0);
    return p;
}

Stereopuffer Umschalttaste(int frames) {
    Zufall z(0x1004);
    Stereopuffer p(frames);
    Setze(p, Taste(z), 0.000, 0.4, -0.2, z);
    // The type basket is lifted: a heavy clunk, then it rattles into place and settles.
    Setze(p, Anschlag_Stopp(z, 1.4), 0.025, 1.0, 0.0, z);
    double t = 0.05;
    for (int i = 0; i < 5; ++i) {
        Schlag rappeln = Hemmung(z);
        rappeln.band_unten = 1200;
        Setze(p, rappeln, t, 0.3 - 0.05 * i, z.zwischen(-0.3, 0.3), z);
        t += z.zwischen(0.012, 0.024);
    }
    Rauschen_breit(
        p, 0.03, 0.25, [](double) { return 900.0; }, 1.5,
        [](double x) { return Anstieg(x, 0.0, 0.02) * (1.0 - Anstieg(x, 0.05, 0.25)); }, 0.05, z);
    Setze(p, Anschlag_Stopp(z, 1.1), 0.300, 0.4, 0.0, z);
    Setze(p, Hemmung(z), 0.330, 0.12, 0.2, z);
    p.abschliessen(-27.0);
    return p;
}

Stereopuffer Tastenloslassen(int frames) {
    Zufall z(0x1005);
    Stereopuffer p(frames);
    Setze(p, Taste(z), 0.000, 0.5, 0.0, z);
    Schlag klinke = Sperrklinke(z);
    klinke.band_unten = 1200;
    Setze(p, klinke, 0.035, 0.3, 0.2, z);
    Setze(p, Taste(z), 0.085, 0.15, 0.0, z);
    p.abschliessen(-30.0);
    return p;
}

// The carriage return over the given share of a full line (0: at the margin, no slide).
Stereopuffer Wagenruecklauf(int frames, double anteil) {
    Zufall z(0x1007);
    // The first strike, as loud as a letter: the lever is pushed, the pawl snaps over the teeth
    // of the platen ratchet (the line feed), then the detent drops in.
    Stereopuffer anschlag(frames);
    Setze(anschlag, Taste(z), 0.000, 0.5, -0.5, z);
    const double klinke_zeit[] = {0.020, 0.046, 0.071, 0.094};
    const double klinke_pegel[] = {0.5, 0.55, 0.6, 0.45};
    for (int i = 0; i < 4; ++i) {
        Setze(anschlag, Sperrklinke(z), klinke_zeit[i], klinke_pegel[i], -0.4, z);
    }
    Setze(anschlag, Anschlag_Stopp(z, 0.7), 0.112, 0.35, -0.4, z);
    anschlag.einpegeln(Anschlagpegel, Anschlagfenster, Gleiten_ab);
    // Then the carriage, at the level of the whole sound before.
    Stereopuffer p(frames);
    // The zip: the carriage slides back, fast at first, its rack teeth buzzing past the pawl.
    const double gleiten = Gleitzeit_voll * anteil;
    if (gleiten > 0.0) {
        const double anlauf = std::min(0.05, gleiten / 3);
        Rauschen_breit(
            p, Gleiten_ab, gleiten,
            [gleiten](double t) {
                return 1400 + 1800 * Anstieg(t, 0.0, 0.15) -
                       500 * Anstieg(t, gleiten * 0.7, gleiten);
            },
            1.2,
            [gleiten, anlauf](double t) {
                return Anstieg(t, 0.0, anlauf) * (1.0 - 0.3 * Anstieg(t, gleiten * 0.7, gleiten));
            },
            0.3, z);
        Zahnfolge(
            p, Gleiten_ab, gleiten,
            [gleiten](double t) {
                return 120 + 300 * Anstieg(t, 0.0, 0.12) -
                       170 * Anstieg(t, 0.45 * gleiten, gleiten);
            },
            [anlauf](double t) { return 0.2 * Anstieg(t, 0.0, anlauf); }, -0.6, 0.6, z);
    }
    // The carriage hits the margin stop and bounces once; at the margin the lever meets its
    // own stop instead.
    const double stopp = Gleiten_ab + gleiten + 0.005;
    Setze(p, Anschlag_Stopp(z, 1.2), stopp, 1.0, 0.6 * anteil, z);
    Setze(p, Anschlag_Stopp(z, 1.0), stopp + 0.028, 0.2, 0.6 * anteil, z);
    p.einpegeln(-26.0);
    p += anschlag;
    p.abschliessen(p.lautheit_db());
    return p;
}

Stereopuffer Rueckschritt(int frames) {
    Zufall z(0x1008);
    Stereopuffer p(frames);
    Setze(p, Taste(z), 0.000, 0.45, 0.0, z);
    Setze(p, Sperrklinke(z), 0.012, 0.7, 0.2, z);
    // The carriage is pulled back one step against its spring.
    Setze(p, Anschlag_Stopp(z, 0.8), 0.030, 0.6, 0.4, z);
    Setze(p, Taste(z), 0.140, 0.18, 0.0, z);
    p.abschliessen(-27.0);
    return p;
}

Stereopuffer Entfernen(int frames) {
    Zufall z(0x1009);
    Stereopuffer p(frames);
    Setze(p, Taste(z), 0.000, 0.3, 0.0, z);
    // The type bar strikes through correction tape: duller than on bare paper.
    Schlag korrektur = Typenhebel(z, 0.8);
    korrektur.band_oben = 5000;
    Setze(p, korrektur, 0.008, 1.0, -0.1, z);
    Setze(p, Walze(z), 0.008, 0.5, -0.1, z);
    // The tape is lifted off the paper: a short scrape with a tremble.
    Rauschen_breit(
        p, 0.03, 0.23, [](double t) { return 3500 - 1500 * Anstieg(t, 0.0, 0.23); }, 2.5,
        [](double t) {
            return Anstieg(t, 0.0, 0.02) * (1.0 - Anstieg(t, 0.12, 0.23)) *
                   (0.7 + 0.3 * std::sin(2 * Pi * 38 * t));
        },
        0.25, z);
    Setze(p, Hemmung(z), 0.240, 0.3, -0.2, z);
    Setze(p, Hemmung(z), 0.300, 0.25, 0.3, z);
    p.abschliessen(-27.0);
    return p;
}

Stereopuffer Schlitten(int frames) {
    Zufall z(0x100A);
    Stereopuffer p(frames);
    Schlag tick;
    tick.rauschpegel = 0.6;
    tick.rausch_abklingzeit = 0.001;
    tick.band_unten = 2000;
    tick.band_oben = 9000;
    tick.moden = {{2900, 0.0045, 0.3}, {4600, 0.003, 0.15}};
    tick.verstimmung = 0.03;
    Setze(p, tick, 0.002, 1.0, 0.2, z);
    Setze(p, tick, 0.018, 0.2, 0.2, z);
    p.abschliessen(-30.0, 0.008);
    return p;
}

Stereopuffer Blattwechsel(int frames) {
    Zufall z(0x100C);
    Stereopuffer p(frames);
    const double dauer = static_cast<double>(frames) / Abtastrate;
    // Paper rustles: a wandering band of noise that swells and fades, with crackles in it.
    const Verlauf mitte = Wanderung(dauer, 0.04, 1800, 5500, z);
    const Verlauf flattern = Wanderung(dauer, 0.025, 0.5, 1.0, z);
    const Verlauf huelle = [dauer, flattern](double t) {
        return std::pow(std::sin(Pi * std::min(t / (dauer - 0.04), 1.0)), 0.7) * flattern(t);
    };
    p.mischen(Rauschband(dauer, mitte, 0.9, huelle, z), 0.0, 0.5, 0.0);
    p.mischen(Rauschband(
                  dauer, [](double) { return 600.0; }, 0.7, huelle, z),
              0.0, 0.25, 0.0);
    for (double t = z.zwischen(0.0, 0.02); t < dauer - 0.05; t += z.zwischen(0.003, 0.02)) {
        p.mischen(Schlag_erzeugen(Knistern(z), z), t, z.zwischen(0.1, 0.5) * huelle(t), 0.0);
    }
    p.abschliessen(-27.0, 0.02);
    return p;
}

Stereopuffer Seite_entfernen(int frames) {
    Zufall z(0x100D);
    Stereopuffer p(frames);
    // The paper release lever.
    Schlag hebel;
    hebel.rauschpegel = 0.8;
    hebel.rausch_abklingzeit = 0.004;
    hebel.band_unten = 500;
    hebel.band_oben = 5000;
    hebel.moden = {{700, 0.02, 0.3}, {2100, 0.01, 0.2}};
    Setze(p, hebel, 0.000, 0.8, -0.3, z);
    // The platen turns as the sheet is pulled out: its ratchet clicks, quicker, then slower.
    for (double t = 0.06; t < 0.50;) {
        const double abstand =
            0.030 - 0.014 * Anstieg(t, 0.06, 0.25) + 0.010 * Anstieg(t, 0.3, 0.5);
        Schlag klick;
        klick.rauschpegel = 0.7;
        klick.rausch_abklingzeit = 0.0015;
        klick.band_unten = 1800;
        klick.band_oben = 9000;
        klick.moden = {{3000, 0.006, 0.2}, {1500, 0.008, 0.1}};
        klick.verstimmung = 0.05;
        Setze(p, klick, t, 0.35 - 0.15 * Anstieg(t, 0.06, 0.5), -0.3, z);
        t += abstand * z.zwischen(0.9, 1.1);
    }
    // The sheet slides over the platen and leaves it with a flick.
    const Verlauf flattern = Wanderung(0.73, 0.03, 0.6, 1.0, z);
    Rauschen_breit(
        p, 0.05, 0.73, [](double t) { return 2500 + 1500 * Anstieg(t, 0.0, 0.4); }, 0.8,
        [flattern](double t) {
            return Anstieg(t, 0.0, 0.08) * (1.0 - Anstieg(t, 0.55, 0.73)) * flattern(t);
        },
        0.3, z);
    Rauschen_breit(
        p, 0.70, 0.12, [](double) { return 5000.0; }, 0.7,
        [](double t) { return Anstieg(t, 0.0, 0.005) * std::exp(-t / 0.025); }, 0.5, z);
    p.abschliessen(-27.0);
    return p;
}

Stereopuffer Zeile_entfernen(int frames) {
    Zufall z(0x100E);
    Stereopuffer p(frames);
    Schlag hebel = Hemmung(z);
    hebel.band_unten = 700;
    Setze(p, hebel, 0.000, 0.7, -0.2, z);
    Setze(p, Taste(z), 0.002, 0.5, -0.2, z);
    // A short run of the carriage, then the stop.
    Rauschen_breit(
        p, 0.03, 0.23, [](double) { return 2200.0; }, 1.5,
        [](double t) { return Anstieg(t, 0.0, 0.03) * (1.0 - 0.4 * Anstieg(t, 0.15, 0.23)); }, 0.3,
        z);
    Zahnfolge(
        p, 0.03, 0.23, [](double) { return 300.0; },
        [](double t) { return 0.15 * Anstieg(t, 0.0, 0.03); }, -0.3, 0.4, z);
    Setze(p, Anschlag_Stopp(z, 1.0), 0.260, 0.8, 0.4, z);
    Setze(p, Anschlag_Stopp(z, 0.9), 0.290, 0.15, 0.4, z);
    p.abschliessen(-27.0);
    return p;
}
}  // namespace

Klangform Klang_Form(int n, int f) {
    if (n < 1 || n > 14 || f < 0 || f >= Fassungen(n)) throw std::out_of_range("sound number");
    Klangform form = Formen[static_cast<std::size_t>(n - 1)];
    if (n == 7) {
        form.frames -=
            Frames((1.0 - Wagenweg_Anteil[static_cast<std::size_t>(f)]) * Gleitzeit_voll);
    }
    return form;
}

Stereopuffer Klang_erzeugen(int n, int f) {
    const int frames = Klang_Form(n, f).frames;
    switch (n) {
        case 1:
            return Klein_Anschlag(frames, f);
        case 2:
            return Leertaste(frames, f);
        case 3:
            return Glocke(frames);
        case 4:
            return Umschalttaste(frames);
        case 5:
        case 6:
            return Tastenloslassen(frames);
        case 7:
            return Wagenruecklauf(frames, Wagenweg_Anteil[static_cast<std::size_t>(f)]);
        case 8:
            return Rueckschritt(frames);
        case 9:
            return Entfernen(frames);
        case 10:
            return Schlitten(frames);
        case 11:
            return Gross_Anschlag(frames, f);
        case 12:
            return Blattwechsel(frames);
        case 13:
            return Seite_entfernen(frames);
        default:
            return Zeile_entfernen(frames);
    }
}
