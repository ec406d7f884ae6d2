#pragma once
// Counts the dropouts of an audio stream from its callback's side, free of any audio library.
//
// Each callback hands the device its frames a little ahead of time: the audio written so far
// runs ahead of the clock by what is queued in the device. The callback notes when it ran and
// how many frames it wrote. The furthest the written audio has ever been ahead is a full queue;
// once a callback comes so late that the clock has caught up with the written audio by more
// than the whole queue (`vorrat_ns`, the latency the device was asked for), the queue ran dry
// before it: the device played silence, a dropout. The stream then starts anew from that
// callback.

#include <cstddef>
#include <cstdint>

class Aussetzerzaehler {
  public:
    // `vorrat_ns`: how long the audio queued in the device lasts when it is full; `rate`: frames
    // a second.
    Aussetzerzaehler(std::int64_t vorrat_ns, int rate);

    // A callback that ran at `jetzt_ns` (a steady clock) and wrote `frames` frames.
    void Periode(std::int64_t jetzt_ns, std::size_t frames);

    std::uint64_t Aussetzer() const { return aussetzer_; }
    std::uint64_t Perioden() const { return perioden_; }

  private:
    std::int64_t vorrat_ns_;
    int rate_;
    std::uint64_t perioden_ = 0;
    std::uint64_t aussetzer_ = 0;
    std::int64_t beginn_ns_ = 0;     // when the stream (re)started
    std::uint64_t geschrieben_ = 0;  // frames written since then
    std::int64_t vorsprung_max_ns_ = 0;
};
