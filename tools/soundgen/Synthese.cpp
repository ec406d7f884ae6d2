/*
 * Implements the synthesis blocks: a xorshift noise source, biquad filters, generators for struck
 * parts and noise bands that return mono sample vectors, and a stereo buffer that mixes those
 * vectors and sets their level. The generators draw from a Zufall the caller owns, so the order of
 * calls fixes every sample, and reordering the draws changes the output. Mono vectors reach the
 * buffer through mischen or mischen_getrennt, which place them by start time and clip them to the
 * buffer length. Level setting comes last: einpegeln or abschliessen measure the loudest window
 * with lautheit_db and scale both channels.
 */
#include "Synthese.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

// Rounds to the nearest frame; for example 0.0003 s gives 13.23, so 13 frames.
int Frames(double sekunden) {
    return static_cast<int>(std::lround(sekunden * Abtastrate));
}

struct Koeffizienten {
    double b0, b1, b2, a0, a1, a2;
};

// Bandpass with a constant 0 dB peak, not yet divided by a0; the centre is clamped to 20 Hz ..
// 19845 Hz (0.45 of the rate), so a moving centre from Rauschband stays below Nyquist.
Koeffizienten Bandpass_koeffizienten(double frequenz, double guete) {
    const double w0 = 2.0 * Pi * std::clamp(frequenz, 20.0, 0.45 * Abtastrate) / Abtastrate;
    const double alpha = std::sin(w0) / (2.0 * guete);
    return {alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w0), 1.0 - alpha};
}
}  // namespace

// Each call advances the 64-bit state by three shift-xor steps and returns the state multiplied by
// a constant; the constructor never leaves the state at zero.
std::uint64_t Zufall::roh() {
    zustand_ ^= zustand_ >> 12;
    zustand_ ^= zustand_ << 25;
    zustand_ ^= zustand_ >> 27;
    return zustand_ * 0x2545F4914F6CDD1Dull;
}

double Zufall::gleich() {
    // Keeps the top 53 bits and scales them by 2^-53, so the result is a multiple of 2^-53 in [0,
    // 1) and never reaches 1.
    return static_cast<double>(roh() >> 11) * 0x1.0p-53;
}

double Zufall::zwischen(double a, double b) {
    return a + (b - a) * gleich();
}

// The coefficients are stored already divided by a0, so operator() needs no a0.
Filter Filter::Tiefpass(double frequenz, double guete) {
    const double w0 = 2.0 * Pi * frequenz / Abtastrate;
    const double alpha = std::sin(w0) / (2.0 * guete);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alpha;
    Filter f;
    f.b0_ = (1.0 - c) / 2.0 / a0;
    f.b1_ = (1.0 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

Filter Filter::Hochpass(double frequenz, double guete) {
    const double w0 = 2.0 * Pi * frequenz / Abtastrate;
    const double alpha = std::sin(w0) / (2.0 * guete);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alpha;
    Filter f;
    f.b0_ = (1.0 + c) / 2.0 / a0;
    f.b1_ = -(1.0 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

Filter Filter::Bandpass(double frequenz, double guete) {
    Filter f;
    f.setze_Bandpass(frequenz, guete);
    return f;
}

// Replaces only the coefficients and keeps the delay state, so Rauschband can move the centre
// without restarting the filter.
void Filter::setze_Bandpass(double frequenz, double guete) {
    const Koeffizienten k = Bandpass_koeffizienten(frequenz, guete);
    b0_ = k.b0 / k.a0;
    b1_ = k.b1 / k.a0;
    b2_ = k.b2 / k.a0;
    a1_ = k.a1 / k.a0;
    a2_ = k.a2 / k.a0;
}

double Filter::operator()(double x) {
    // Direct form I, using the two past inputs and the two past outputs.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

std::vector<double> Schlag_erzeugen(const Schlag& s, Zufall& z) {
    double laengste = s.rausch_abklingzeit;
    for (const Mode& m : s.moden) laengste = std::max(laengste, m.abklingzeit);
    // Six of the slowest time constants plus one frame; for example, a slowest decay of 0.05 s
    // gives 13231 frames, by which point that decay is down to about 0.25 %.
    const int n = Frames(6.0 * laengste) + 1;
    std::vector<double> aus(static_cast<std::size_t>(n), 0.0);

    // The contact: noise limited to the band of the parts that touch.
    Filter hoch = Filter::Hochpass(s.band_unten, 0.707);
    Filter tief = Filter::Tiefpass(s.band_oben, 0.707);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Abtastrate;
        const double huelle = std::exp(-t / s.rausch_abklingzeit);
        // Below 1e-5, which is about 11.5 time constants, the rest stays zero; this only ends the
        // loop early when the noise decays faster than the slowest mode.
        if (huelle < 1e-5) break;
        aus[static_cast<std::size_t>(i)] = s.rauschpegel * huelle * tief(hoch(z.rauschen()));
    }

    // The ringing of each struck part; a short ramp keeps the onset from clicking digitally.
    for (const Mode& m : s.moden) {
        // Each mode is detuned by up to ±verstimmung of its frequency and starts at a random
        // phase; these two draws per mode come after all the noise draws.
        const double f = m.frequenz * (1.0 + s.verstimmung * z.rauschen());
        const double phase = z.zwischen(0.0, 2.0 * Pi);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / Abtastrate;
            // The ramp reaches 1 after 0.3 ms (about 13 frames); the t > 0.001 test keeps the zero
            // envelope at t = 0 from ending the loop at once.
            const double huelle = std::exp(-t / m.abklingzeit) * std::min(1.0, t / 0.0003);
            if (huelle < 1e-5 && t > 0.001) break;
            aus[static_cast<std::size_t>(i)] +=
                m.pegel * huelle * std::sin(2.0 * Pi * f * t + phase);
        }
    }
    return aus;
}

std::vector<double> Rauschband(double dauer, const Verlauf& mitte, double guete,
                               const Verlauf& huelle, Zufall& z) {
    const int n = Frames(dauer);
    std::vector<double> aus(static_cast<std::size_t>(n), 0.0);
    // Starts at mitte(0), then re-tunes every 32 frames (about 0.73 ms), so the centre moves in
    // small steps.
    Filter band = Filter::Bandpass(mitte(0.0), guete);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Abtastrate;
        if (i % 32 == 0) band.setze_Bandpass(mitte(t), guete);
        aus[static_cast<std::size_t>(i)] = huelle(t) * band(z.rauschen());
    }
    return aus;
}

// With a == b no division happens, because every t falls into one of the first two cases.
double Anstieg(double t, double a, double b) {
    if (t <= a) return 0.0;
    if (t >= b) return 1.0;
    return 0.5 - 0.5 * std::cos(Pi * (t - a) / (b - a));
}

void Stereopuffer::addiere(std::vector<double>& ziel, const std::vector<double>& quelle, int ab,
                           double pegel) {
    for (std::size_t i = 0; i < quelle.size(); ++i) {
        // Signed positions let a sound start before the buffer (a negative ab); those frames are
        // skipped, and anything past the end is dropped.
        const long k = static_cast<long>(ab) + static_cast<long>(i);
        if (k < 0) continue;
        if (k >= static_cast<long>(ziel.size())) break;
        ziel[static_cast<std::size_t>(k)] += pegel * quelle[i];
    }
}

void Stereopuffer::mischen(const std::vector<double>& mono, double beginn, double pegel,
                           double lage) {
    // Equal-power panning; up to 0.3 ms later on the far side.
    const double winkel = (std::clamp(lage, -1.0, 1.0) + 1.0) * Pi / 4.0;
    // The delay grows with |lage| up to 13 frames and goes to the left channel when the sound is
    // on the right, and the other way round.
    const int verzoegerung = Frames(0.0003 * std::abs(lage));
    const int ab = Frames(beginn);
    addiere(links_, mono, ab + (lage > 0 ? verzoegerung : 0),
            pegel * std::cos(winkel) * std::sqrt(2.0));
    addiere(rechts_, mono, ab + (lage < 0 ? verzoegerung : 0),
            pegel * std::sin(winkel) * std::sqrt(2.0));
}

void Stereopuffer::mischen_getrennt(const std::vector<double>& links,
                                    const std::vector<double>& rechts, double beginn,
                                    double pegel) {
    addiere(links_, links, Frames(beginn), pegel);
    addiere(rechts_, rechts, Frames(beginn), pegel);
}

Stereopuffer& Stereopuffer::operator+=(const Stereopuffer& anderer) {
    // Adds frame by frame up to the length of the shorter buffer.
    for (std::size_t k = 0; k < links_.size() && k < anderer.links_.size(); ++k) {
        links_[k] += anderer.links_[k];
        rechts_[k] += anderer.rechts_[k];
    }
    return *this;
}

double Stereopuffer::lautheit_db(double fenster_s, double bis_s) const {
    const int fenster = Frames(fenster_s);
    const auto bis = static_cast<std::size_t>(
        std::min(static_cast<double>(links_.size()), std::max(0.0, bis_s) * Frames(1.0)));
    double summe = 0.0, hoechste = 0.0;
    for (std::size_t i = 0; i < bis; ++i) {
        summe += links_[i] * links_[i] + rechts_[i] * rechts_[i];
        // Sliding sum: once the window is full, the frame that left it is subtracted, so summe is
        // the energy of the last fenster frames ending at i.
        if (i >= static_cast<std::size_t>(fenster)) {
            const std::size_t alt = i - static_cast<std::size_t>(fenster);
            summe -= links_[alt] * links_[alt] + rechts_[alt] * rechts_[alt];
        }
        hoechste = std::max(hoechste, summe);
    }
    // Dividing by both channels' frame count gives the mean square; 1e-30 keeps log10 finite for
    // silence, which gives -300 dB.
    return 10.0 * std::log10(hoechste / (2.0 * fenster) + 1e-30);
}

void Stereopuffer::einpegeln(double lautheit, double fenster_s, double bis_s) {
    // Turns the dB difference into an amplitude factor; going from -20 dB to a target of -14 dB
    // gives 10^0.3, about 2.
    const double faktor = std::pow(10.0, (lautheit - lautheit_db(fenster_s, bis_s)) / 20.0);
    for (double& x : links_) x *= faktor;
    for (double& x : rechts_) x *= faktor;
}

void Stereopuffer::abschliessen(double lautheit, double ausblenden_s, double fenster_s) {
    const int n = frames();
    const int ausblenden = std::min(n, Frames(ausblenden_s));
    for (int i = 0; i < ausblenden; ++i) {
        // The gain rises from 0 at the last frame to nearly 1 at ausblenden frames before the end;
        // with the default 0.012 s that is 529 frames.
        const double g = Anstieg(static_cast<double>(i), 0.0, static_cast<double>(ausblenden));
        const auto k = static_cast<std::size_t>(n - 1 - i);
        links_[k] *= g;
        rechts_[k] *= g;
    }
    double hoechster = 0.0;
    for (std::size_t k = 0; k < links_.size(); ++k) {
        hoechster = std::max({hoechster, std::abs(links_[k]), std::abs(rechts_[k])});
    }
    // A silent buffer stays untouched, which also avoids dividing by a zero peak.
    if (hoechster <= 0.0) return;
    // Loudness is measured after the fade; the smaller factor wins, so the new peak never exceeds
    // Hoechste_Spitze.
    const double faktor = std::min(std::pow(10.0, (lautheit - lautheit_db(fenster_s)) / 20.0),
                                   Hoechste_Spitze / hoechster);
    for (double& x : links_) x *= faktor;
    for (double& x : rechts_) x *= faktor;
}
