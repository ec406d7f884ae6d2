/*
 * Mixes one playing sound and several fading ones into the device buffer. anfordern, on the
 * program's thread, packs a request into one 64-bit word stored with release order; fuellen, in
 * the audio callback, takes only the newest request at the start of each period, moves the sound
 * still playing into a fade-out slot and mixes in chunks through a 32-bit sum clamped to 16 bits.
 */
#include "Klangmischer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
// Bits 56-63 hold the rendering, 48-55 the sound, 32-47 the level and 0-31 the counter; anfordern
// keeps f within 0..255 so it fits its byte.
constexpr std::uint64_t Auftrag(int n, int f, std::uint16_t stufe, std::uint32_t zaehler) {
    return (static_cast<std::uint64_t>(f) << 56) | (static_cast<std::uint64_t>(n) << 48) |
           (static_cast<std::uint64_t>(stufe) << 32) | zaehler;
}
}  // namespace

Klangmischer::Klangmischer(std::array<std::vector<Proben>, Sound_Anzahl> klaenge)
    : klaenge_(std::move(klaenge)) {
    // A raised cosine from just below 1 down to just above 0: the old sound neither jumps at
    // the start of its fade nor at its end.
    for (std::size_t k = 0; k < Ausblenden_frames; ++k) {
        // Taking k+1 over Ausblenden_frames+1 skips the end points: with 4 frames x runs 0.2..0.8
        // and the gains are about 0.90, 0.65, 0.35, 0.10.
        const double x = static_cast<double>(k + 1) / static_cast<double>(Ausblenden_frames + 1);
        ausblendkurve_[k] = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
}

void Klangmischer::anfordern(int n, int f, std::uint16_t stufe) {
    if (n < 1 || n > Sound_Anzahl) return;
    const auto& fassungen = klaenge_[static_cast<std::size_t>(n - 1)];
    if (f < 0 || f >= static_cast<int>(fassungen.size()) || f > 0xFF) return;
    if (++zaehler_ == 0) zaehler_ = 1;  // 0 is the callback's "nothing asked yet"
    auftrag_.store(Auftrag(n, f, stufe, zaehler_), std::memory_order_release);
}

void Klangmischer::Neuen_Auftrag_annehmen() {
    const std::uint64_t auftrag = auftrag_.load(std::memory_order_acquire);
    const auto zaehler = static_cast<std::uint32_t>(auftrag);
    // Only the counter marks a new request: asking twice with equal values still restarts the
    // sound, while several requests between two periods leave only the last.
    if (zaehler == gesehen_) return;
    gesehen_ = zaehler;
    if (laufend_.daten != nullptr) {
        // The old sound fades out in the slot that has the least left to play.
        Stimme* platz = &ausklingend_[0];
        for (Stimme& s : ausklingend_) {
            if (s.daten == nullptr) {
                platz = &s;
                break;
            }
            if (s.rest < platz->rest) platz = &s;
        }
        *platz = laufend_;
        platz->rest = Ausblenden_frames;
    }
    const auto n = static_cast<std::size_t>((auftrag >> 48) & 0xFF);
    const auto f = static_cast<std::size_t>(auftrag >> 56);
    laufend_ =
        Stimme{&klaenge_[n - 1][f], 0, static_cast<std::int32_t>((auftrag >> 32) & 0xFFFF), 0};
    // Published after laufend_ is set; the player compares it after each period to note when this
    // request began.
    begonnen_.store(zaehler, std::memory_order_release);
}

void Klangmischer::Mischen(Stimme& s, std::size_t frames) {
    // Samples are interleaved stereo, so frames left are half the samples left; a sound shorter
    // than the chunk adds only what it has.
    const std::size_t anzahl = std::min(frames, (s.daten->size() - s.position) / 2);
    const std::int16_t* quelle = s.daten->data() + s.position;
    // |sample x level| stays below 2^31, so 32-bit arithmetic is enough.
    for (std::size_t i = 0; i < 2 * anzahl; ++i) summe_[i] += quelle[i] * s.stufe / 65535;
    s.position += 2 * anzahl;
    // An empty rendering also ends here, at its first period, since position 0 already reaches its
    // size.
    if (s.position >= s.daten->size()) s.daten = nullptr;
}

void Klangmischer::Ausblenden(Stimme& s, std::size_t frames) {
    const std::size_t anzahl = std::min({frames, (s.daten->size() - s.position) / 2, s.rest});
    const std::int16_t* quelle = s.daten->data() + s.position;
    // The curve is read from how much of the fade has passed: with rest 3 of 4 frames it continues
    // at entry 1.
    const float* kurve = ausblendkurve_.data() + (Ausblenden_frames - s.rest);
    for (std::size_t k = 0; k < anzahl; ++k) {
        for (std::size_t c = 0; c < 2; ++c) {
            const std::int32_t wert = quelle[2 * k + c] * s.stufe / 65535;
            summe_[2 * k + c] += static_cast<std::int32_t>(static_cast<float>(wert) * kurve[k]);
        }
    }
    s.position += 2 * anzahl;
    s.rest -= anzahl;
    if (s.rest == 0 || s.position >= s.daten->size()) s.daten = nullptr;
}

void Klangmischer::fuellen(std::int16_t* ziel, std::size_t frames) {
    Neuen_Auftrag_annehmen();
    for (std::size_t fertig = 0; fertig < frames;) {
        // No chunk exceeds summe_'s room in frames, so a period of any length is mixed piece by
        // piece.
        const std::size_t stueck = std::min(frames - fertig, summe_.size() / 2);
        std::fill_n(summe_.begin(), 2 * stueck, 0);
        if (laufend_.daten != nullptr) Mischen(laufend_, stueck);
        for (Stimme& s : ausklingend_) {
            if (s.daten != nullptr) Ausblenden(s, stueck);
        }
        for (std::size_t i = 0; i < 2 * stueck; ++i) {
            // Clamping saturates loud overlapping sounds instead of letting the sum wrap when
            // narrowed to 16 bits.
            ziel[2 * fertig + i] = static_cast<std::int16_t>(std::clamp(summe_[i], -32768, 32767));
        }
        fertig += stueck;
    }
}
