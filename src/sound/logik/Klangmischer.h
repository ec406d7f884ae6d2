#pragma once
// The audio side of the player: what the sound device's callback plays.
//
// The owner asks for a sound with anfordern(), which only publishes the request in one atomic
// word and returns at once. The callback (fuellen) takes the newest request at the start of its
// next period and starts that sound; the sound that was still playing is not cut off mid-wave,
// which would click, but fades out over Ausblenden_frames (2.5 ms) underneath the new one. Only
// the newest sound plays on: a new sound still stops the old one.
//
// Nothing in fuellen() allocates, locks or waits.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Soundregeln.h"

class Klangmischer {
  public:
    using Proben = std::vector<std::int16_t>;  // interleaved stereo, 44100 Hz

    static constexpr std::size_t Ausblenden_frames = 110;  // 2.5 ms at 44100 Hz

    // The renderings of each sound (index n - 1), fixed for the mixer's life.
    explicit Klangmischer(std::array<std::vector<Proben>, Sound_Anzahl> klaenge);

    // Asks for rendering f of sound n (1 to 14) at output level `stufe` (0 to 65535); returns
    // at once. Unknown sounds and renderings are ignored. One thread only.
    void anfordern(int n, int f, std::uint16_t stufe);

    // The number of the last request (counted from 1 by anfordern) and of the last one the
    // callback has begun to play; both 0 before the first.
    std::uint32_t Letzter_Auftrag() const { return zaehler_; }
    std::uint32_t Begonnen() const { return begonnen_.load(std::memory_order_acquire); }

    // The callback's work: `frames` stereo frames into `ziel`.
    void fuellen(std::int16_t* ziel, std::size_t frames);

  private:
    struct Stimme {
        const Proben* daten = nullptr;
        std::size_t position = 0;  // in samples
        std::int32_t stufe = 0;
        std::size_t rest = 0;  // frames left to fade out; 0 for the sound that plays on
    };

    void Neuen_Auftrag_annehmen();
    // Adds the next `frames` of a sound to summe_, in full or fading out.
    void Mischen(Stimme& s, std::size_t frames);
    void Ausblenden(Stimme& s, std::size_t frames);

    std::array<std::vector<Proben>, Sound_Anzahl> klaenge_;

    // The latest request: rendering in bits 56-63, sound in bits 48-55, level in bits 32-47, a
    // request count in bits 0-31 that tells the callback a request is new (also when it repeats
    // the last one).
    std::atomic<std::uint64_t> auftrag_{0};
    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
    std::uint32_t zaehler_ = 0;  // the owner's side
    std::atomic<std::uint32_t> begonnen_{0};

    // The callback's side: only the audio thread touches these once playing has begun.
    std::uint32_t gesehen_ = 0;
    Stimme laufend_;
    std::array<Stimme, 4> ausklingend_{};  // sounds fading out under the new one
    std::array<std::int32_t, 2 * 1024> summe_{};
    std::array<float, Ausblenden_frames> ausblendkurve_{};
};
