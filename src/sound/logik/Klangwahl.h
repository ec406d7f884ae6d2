#pragma once
// Which rendering of a sound plays (sound/logik/Klangsatz.h): for the key sounds 1, 2 and 11
// one of their renderings at random, never the one that sound played last, so no two strikes in
// a row are alike; the table's rendering for every other sound.

#include <array>
#include <cstdint>

#include "Soundregeln.h"

class Klangwahl {
  public:
    explicit Klangwahl(std::uint64_t saat);

    // The rendering that sound n (1 to 14) plays next.
    int waehlen(int n);

  private:
    std::uint64_t zufall();

    std::uint64_t zustand_;
    std::array<int, Sound_Anzahl> zuletzt_{};  // per sound, -1 before its first time
};
