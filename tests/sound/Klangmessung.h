#pragma once
// Measures a sound as an audio engineer would: the share of its energy in frequency bands, the
// share that sits in narrow pure tones, its level envelope, how far it has decayed before its
// final fade, a slow beating of its level, and its loudness.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

#include "Wavdaten.h"

namespace klangmessung {

constexpr double Pi = std::numbers::pi;

// The channels as doubles in -1 .. 1; a mono sound is one channel.
inline std::vector<std::vector<double>> Kanaele(const Wavdaten& w) {
    std::vector<std::vector<double>> k(static_cast<std::size_t>(w.kanaele));
    for (std::size_t i = 0; i < w.proben.size(); ++i) {
        k[i % k.size()].push_back(w.proben[i] / 32768.0);
    }
    return k;
}

// In-place radix-2 FFT; the size is a power of two.
inline void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t laenge = 2; laenge <= n; laenge <<= 1) {
        const double winkel = -2.0 * Pi / static_cast<double>(laenge);
        const std::complex<double> schritt(std::cos(winkel), std::sin(winkel));
        for (std::size_t i = 0; i < n; i += laenge) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < laenge / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + laenge / 2] * w;
                a[i + k] = u + v;
                a[i + k + laenge / 2] = u - v;
                w *= schritt;
            }
        }
    }
}

// Power spectrum of the whole sound (all channels added up), zero-padded to at least 65536
// points: bins of 0.67 Hz or finer, so that a pure tone shows as the narrow line it is.
struct Spektrum {
    double bin_hz = 0.0;
    std::vector<double> leistung;  // bins 0 .. n/2
};

inline Spektrum Leistungsspektrum(const Wavdaten& w) {
    const auto kanaele = Kanaele(w);
    std::size_t n = 65536;
    while (n < kanaele[0].size()) n <<= 1;
    Spektrum s;
    s.bin_hz = static_cast<double>(w.abtastrate) / static_cast<double>(n);
    s.leistung.assign(n / 2 + 1, 0.0);
    for (const auto& k : kanaele) {
        std::vector<std::complex<double>> a(n);
        std::copy(k.begin(), k.end(), a.begin());
        Fft(a);
        for (std::size_t i = 0; i <= n / 2; ++i) s.leistung[i] += std::norm(a[i]);
    }
    return s;
}

inline double Summe(const Spektrum& s, double von_hz, double bis_hz) {
    double summe = 0.0;
    for (std::size_t i = 0; i < s.leistung.size(); ++i) {
        const double f = static_cast<double>(i) * s.bin_hz;
        if (f >= von_hz && f < bis_hz) summe += s.leistung[i];
    }
    return summe;
}

// Shares of the energy below 200 Hz, 200 Hz to 1 kHz, 1 to 6 kHz and above 6 kHz.
struct Baender {
    double unter_200 = 0, bis_1k = 0, k1_bis_6k = 0, ueber_6k = 0;
};

inline Baender Bandanteile(const Spektrum& s) {
    const double gesamt = Summe(s, 0.0, 1e9);
    return {Summe(s, 0.0, 200.0) / gesamt, Summe(s, 200.0, 1000.0) / gesamt,
            Summe(s, 1000.0, 6000.0) / gesamt, Summe(s, 6000.0, 1e9) / gesamt};
}

// Share of the energy in narrow pure tones. The floor of the spectrum is its median 150 Hz either
// side. A line is a run of bins above twice the floor that holds at least one bin ten times
// (10 dB) above it; its energy above the floor counts as tonal. A bin of noise exceeds ten times
// its median with a chance of 1 in 1000, so noise gives almost nothing; a resonance damped
// within a few milliseconds is too wide to rise that far above its own floor; a tone that rings
// for longer than about 7 ms (narrower than about 45 Hz) stands out with nearly all its energy.
inline double Tonanteil(const Spektrum& s) {
    const auto halb = static_cast<std::ptrdiff_t>(std::lround(150.0 / s.bin_hz));
    const auto n = static_cast<std::ptrdiff_t>(s.leistung.size());
    std::vector<double> boden(s.leistung.size());
    std::vector<double> fenster;
    // The median changes slowly over a 100 Hz window: take it every 8 bins.
    const std::ptrdiff_t block = 8;
    for (std::ptrdiff_t anfang = 0; anfang < n; anfang += block) {
        const std::ptrdiff_t mitte = std::min(anfang + block / 2, n - 1);
        const std::ptrdiff_t von = std::max<std::ptrdiff_t>(0, mitte - halb);
        const std::ptrdiff_t bis = std::min(n, mitte + halb + 1);
        fenster.assign(s.leistung.begin() + von, s.leistung.begin() + bis);
        auto m = fenster.begin() + static_cast<std::ptrdiff_t>(fenster.size() / 2);
        std::nth_element(fenster.begin(), m, fenster.end());
        std::fill(boden.begin() + anfang, boden.begin() + std::min(n, anfang + block), *m);
    }
    double gesamt = 0.0, tonal = 0.0;
    for (std::size_t i = 0; i < s.leistung.size();) {
        gesamt += s.leistung[i];
        if (s.leistung[i] <= 2.0 * boden[i]) {
            ++i;
            continue;
        }
        // A run above twice the floor: a line when its top is ten times above it.
        double ueber = 0.0, gipfel = 0.0;
        std::size_t k = i;
        for (; k < s.leistung.size() && s.leistung[k] > 2.0 * boden[k]; ++k) {
            ueber += s.leistung[k] - boden[k];
            gipfel = std::max(gipfel, s.leistung[k] / boden[k]);
            if (k > i) gesamt += s.leistung[k];
        }
        if (gipfel > 10.0) tonal += ueber;
        i = k;
    }
    return gesamt > 0.0 ? tonal / gesamt : 0.0;
}

// The level over time in dB: RMS over all channels in windows of 5 ms, one per millisecond.
struct Huelle {
    double schritt_s = 0.001;
    std::vector<double> db;

    double spitze() const { return *std::max_element(db.begin(), db.end()); }
    std::size_t index(double t) const {
        return std::min(db.size() - 1, static_cast<std::size_t>(std::max(0.0, t / schritt_s)));
    }
};

inline Huelle Pegelverlauf(const Wavdaten& w) {
    const auto kanaele = Kanaele(w);
    const std::size_t frames = kanaele[0].size();
    const auto fenster = static_cast<std::size_t>(0.005 * w.abtastrate);
    const auto schritt = static_cast<std::size_t>(0.001 * w.abtastrate);
    Huelle h;
    h.schritt_s = static_cast<double>(schritt) / w.abtastrate;
    for (std::size_t a = 0; a + fenster <= frames; a += schritt) {
        double summe = 0.0;
        for (const auto& k : kanaele) {
            for (std::size_t i = a; i < a + fenster; ++i) summe += k[i] * k[i];
        }
        const double rms = std::sqrt(summe / static_cast<double>(fenster * kanaele.size()));
        h.db.push_back(20.0 * std::log10(rms + 1e-9));
    }
    return h;
}

// How far below its peak the sound has decayed just before its final fade: the loudest 5 ms
// window between 30 and 20 ms before the end, relative to the loudest window of all (dB, < 0).
inline double Abfall_vor_Ende_dB(const Huelle& h) {
    const std::size_t ende = h.db.size();
    const std::size_t von = ende - 30 + 5, bis = ende - 20;
    const double vorher = *std::max_element(h.db.begin() + static_cast<std::ptrdiff_t>(von),
                                            h.db.begin() + static_cast<std::ptrdiff_t>(bis));
    return vorher - h.spitze();
}

// Beating: how far the level swings up and down around its smooth course, from 20 ms after the
// peak until the level is 40 dB down (dB from the deepest trough to the highest crest). The
// course is a parabola fitted to the dB values, which follows a decay whose high partials die
// first. A bell whose partials lie close together swells and fades several times a second; a
// clean decay hardly leaves its course.
inline double Schwebung_dB(const Huelle& h) {
    const auto gipfel =
        static_cast<std::size_t>(std::max_element(h.db.begin(), h.db.end()) - h.db.begin());
    const double spitze = h.db[gipfel];
    std::size_t ende = gipfel;
    while (ende + 1 < h.db.size() && h.db[ende + 1] > spitze - 40.0) ++ende;
    const std::size_t anfang = gipfel + 20;
    if (ende < anfang + 10) return 0.0;
    // Least squares for db = a + b x + c x^2 (normal equations, x in seconds from `anfang`).
    double s[5] = {0, 0, 0, 0, 0}, r[3] = {0, 0, 0};
    for (std::size_t i = anfang; i <= ende; ++i) {
        const double x = static_cast<double>(i - anfang) * h.schritt_s;
        double p = 1.0;
        for (int k = 0; k < 5; ++k, p *= x) {
            s[k] += p;
            if (k < 3) r[k] += p * h.db[i];
        }
    }
    double m[3][4] = {{s[0], s[1], s[2], r[0]}, {s[1], s[2], s[3], r[1]}, {s[2], s[3], s[4], r[2]}};
    for (int k = 0; k < 3; ++k) {
        for (int j = k + 1; j < 3; ++j) {
            const double f = m[j][k] / m[k][k];
            for (int l = k; l < 4; ++l) m[j][l] -= f * m[k][l];
        }
    }
    double c[3];
    for (int k = 2; k >= 0; --k) {
        c[k] = m[k][3];
        for (int l = k + 1; l < 3; ++l) c[k] -= m[k][l] * c[l];
        c[k] /= m[k][k];
    }
    double tiefste = 0.0, hoechste = 0.0;
    for (std::size_t i = anfang; i <= ende; ++i) {
        const double x = static_cast<double>(i - anfang) * h.schritt_s;
        const double rest = h.db[i] - (c[0] + c[1] * x + c[2] * x * x);
        tiefste = std::min(tiefste, rest);
        hoechste = std::max(hoechste, rest);
    }
    return hoechste - tiefste;
}

// A second-order filter after the cookbook formulas, for the loudness weighting.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K weighting of loudness meters (ITU-R BS.1770): a +4 dB shelf above
// about 1.5 kHz for the head, and a high-pass at 38 Hz.
inline std::vector<Biquad> K_Gewichtung(double rate) {
    const double a_shelf = std::pow(10.0, 4.0 / 40.0);
    const double w1 = 2 * Pi * 1681.97 / rate, alpha1 = std::sin(w1) / (2 * 0.7072);
    const double c1 = std::cos(w1), wa = 2 * std::sqrt(a_shelf) * alpha1;
    const double n1 = (a_shelf + 1) - (a_shelf - 1) * c1 + wa;
    Biquad shelf{a_shelf * ((a_shelf + 1) + (a_shelf - 1) * c1 + wa) / n1,
                 -2 * a_shelf * ((a_shelf - 1) + (a_shelf + 1) * c1) / n1,
                 a_shelf * ((a_shelf + 1) + (a_shelf - 1) * c1 - wa) / n1,
                 2 * ((a_shelf - 1) - (a_shelf + 1) * c1) / n1,
                 ((a_shelf + 1) - (a_shelf - 1) * c1 - wa) / n1};
    const double w2 = 2 * Pi * 38.13 / rate, alpha2 = std::sin(w2) / (2 * 0.5003);
    const double c2 = std::cos(w2), n2 = 1 + alpha2;
    Biquad hoch{(1 + c2) / 2 / n2, -(1 + c2) / n2, (1 + c2) / 2 / n2, -2 * c2 / n2,
                (1 - alpha2) / n2};
    return {shelf, hoch};
}

// Loudness in dB: the K-weighted mean square over the loudest 100 ms (all channels added, a
// mono sound counted on both sides as it is played). About the span over which the ear adds up
// a short sound.
inline double Lautheit_dB(const Wavdaten& w) {
    auto kanaele = Kanaele(w);
    if (kanaele.size() == 1) kanaele.push_back(kanaele[0]);
    std::vector<double> quadrat(kanaele[0].size(), 0.0);
    for (auto& k : kanaele) {
        auto filter = K_Gewichtung(w.abtastrate);
        for (std::size_t i = 0; i < k.size(); ++i) {
            const double y = filter[1](filter[0](k[i]));
            quadrat[i] += y * y;
        }
    }
    const auto fenster = static_cast<std::size_t>(0.1 * w.abtastrate);
    double summe = 0.0, hoechste = 0.0;
    for (std::size_t i = 0; i < quadrat.size(); ++i) {
        summe += quadrat[i];
        if (i >= fenster) summe -= quadrat[i - fenster];
        hoechste = std::max(hoechste, summe);
    }
    return 10.0 * std::log10(hoechste / static_cast<double>(fenster) + 1e-12);
}

// The A weighting of sound level meters (IEC 61672) at frequency f, as a factor on the amplitude:
// 1 at 1 kHz, falling steeply below a few hundred hertz and above 10 kHz.
inline double A_Faktor(double f) {
    const double f2 = f * f;
    const double r = (12194.0 * 12194.0 * f2 * f2) /
                     ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                      (f2 + 12194.0 * 12194.0));
    return r * std::pow(10.0, 2.0 / 20.0);
}

// A-weighted level in dB of the loudest `fenster_s` window that lies between `von_s` and `bis_s`
// (all channels added, a mono sound counted on both sides as it is played). Each channel is
// weighted in the frequency domain (zero-padded FFT, the weighting applied to every bin, back
// by the inverse FFT), so the weighting has no phase and no filter settling.
inline double A_Pegel_dB(const Wavdaten& w, double fenster_s, double von_s = 0.0,
                         double bis_s = 1e9) {
    auto kanaele = Kanaele(w);
    if (kanaele.size() == 1) kanaele.push_back(kanaele[0]);
    std::size_t n = 1;
    while (n < 2 * kanaele[0].size()) n <<= 1;
    const double bin_hz = static_cast<double>(w.abtastrate) / static_cast<double>(n);
    std::vector<double> quadrat(kanaele[0].size(), 0.0);
    for (const auto& k : kanaele) {
        std::vector<std::complex<double>> a(n);
        std::copy(k.begin(), k.end(), a.begin());
        Fft(a);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t bin = std::min(i, n - i);
            a[i] = std::conj(a[i] * A_Faktor(static_cast<double>(bin) * bin_hz));
        }
        Fft(a);  // the conjugate's forward transform: n times the conjugate of the inverse
        for (std::size_t i = 0; i < quadrat.size(); ++i) {
            const double y = a[i].real() / static_cast<double>(n);
            quadrat[i] += y * y;
        }
    }
    const auto fenster = static_cast<std::size_t>(fenster_s * w.abtastrate);
    const auto von = static_cast<std::size_t>(von_s * w.abtastrate);
    const std::size_t bis =
        std::min(quadrat.size(), static_cast<std::size_t>(std::min(bis_s, 1e3) * w.abtastrate));
    double summe = 0.0, hoechste = 0.0;
    for (std::size_t i = von; i < bis; ++i) {
        summe += quadrat[i];
        if (i >= von + fenster) summe -= quadrat[i - fenster];
        hoechste = std::max(hoechste, summe);
    }
    return 10.0 * std::log10(hoechste / static_cast<double>(fenster) + 1e-12);
}

}  // namespace klangmessung
