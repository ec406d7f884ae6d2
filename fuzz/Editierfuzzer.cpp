// The editing core fed with sequences of the typewriter's commands: the first four bytes pick the
// page, every further five bytes make one step (the command, then its value), the same alphabet
// the randomized unit test draws from (tests/unit/Schreibprobe.h). After every step the core's
// invariants are checked; what no longer holds is printed with the sequence and ends the run.

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Schreibprobe.h"

namespace {
std::uint32_t Zahl(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 4) return 0;
    const std::uint32_t seitenwahl = Zahl(daten);
    std::vector<Schritt> folge;
    for (std::size_t i = 4; i + 5 <= groesse; i += 5)
        folge.push_back({daten[i], Zahl(daten + i + 1)});
    // The save and load, the dearest check, after every 16 steps and at the end.
    if (const auto befund = Folge_pruefen(seitenwahl, folge, 16)) {
        std::fprintf(stderr, "%s\n", Probenseite_Text(seitenwahl).c_str());
        for (std::size_t i = 0; i <= befund->schritt; ++i) {
            std::fprintf(stderr, "  %zu. %s\n", i + 1, Schritt_Text(folge[i]).c_str());
        }
        std::fprintf(stderr, "then: %s\n", befund->was.c_str());
        __builtin_trap();
    }
    return 0;
}
