/*
 * Tracks after each callback how far the written audio runs ahead of the clock, and counts a
 * dropout when that lead falls by more than the queue below its highest value.
 */
#include "Aussetzerzaehler.h"

#include <algorithm>

Aussetzerzaehler::Aussetzerzaehler(std::int64_t vorrat_ns, int rate)
    : vorrat_ns_(vorrat_ns), rate_(rate) {}

void Aussetzerzaehler::Periode(std::int64_t jetzt_ns, std::size_t frames) {
    if (perioden_++ == 0) {
        beginn_ns_ = jetzt_ns;
    }
    // How far the audio written before this callback reaches beyond now.
    const auto geschrieben_ns =
        static_cast<std::int64_t>(geschrieben_ * 1'000'000'000ULL / static_cast<unsigned>(rate_));
    const std::int64_t vorsprung = beginn_ns_ + geschrieben_ns - jetzt_ns;
    // With vorrat_ns 9 ms and a best lead of 12 ms, a lead of 2 ms falls by 10 ms: a dropout, and
    // counting restarts from this callback.
    if (vorsprung_max_ns_ - vorsprung > vorrat_ns_) {
        ++aussetzer_;
        beginn_ns_ = jetzt_ns;
        geschrieben_ = 0;
        vorsprung_max_ns_ = 0;
    } else {
        vorsprung_max_ns_ = std::max(vorsprung_max_ns_, vorsprung);
    }
    geschrieben_ += frames;
}
