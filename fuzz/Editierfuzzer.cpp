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
    // Small pages most of the time, where a step costs little and the line's ends, the wrap,
    // tabs and paste meet all the time. The standard page (a quarter of the choices) only when
    // the fourth byte is a multiple of 16 as well, the largest page (another quarter) only when
    // it is 0xFF: a step there costs some fifty and some five hundred times one on a small page.
    // The other choices stand for them as small pages.
    std::uint32_t seitenwahl = Zahl(daten);
    if ((seitenwahl % 4 == 2 && daten[3] % 16 != 0) || (seitenwahl % 4 == 3 && daten[3] != 0xFF)) {
        seitenwahl -= 2;
    }
    std::vector<Schritt> folge;
    for (std::size_t i = 4; i + 5 <= groesse; i += 5)
        folge.push_back({daten[i], Zahl(daten + i + 1)});
    // The save and load, the dearest check, after every 48 steps and at the end: a document
    // that no longer saves and loads the same stays so until a later step undoes the fault,
    // and the steps that do so are few (a page deleted, a restore).
    if (const auto befund = Folge_pruefen(seitenwahl, folge, 48)) {
        std::fprintf(stderr, "%s\n", Probenseite_Text(seitenwahl).c_str());
        for (std::size_t i = 0; i <= befund->schritt; ++i) {
            std::fprintf(stderr, "  %zu. %s\n", i + 1, Schritt_Text(folge[i]).c_str());
        }
        std::fprintf(stderr, "then: %s\n", befund->was.c_str());
        __builtin_trap();
    }
    return 0;
}
