// Long random sequences of the typewriter's commands on small and large pages, each from its own
// seed, so a failure is reproduced by its seed alone. After every step the invariants of the
// editing core are checked (Schreibprobe.h). A failing sequence is shortened by leaving out steps
// while it still fails, and printed with its seed, step by step.
//
//   TASTROLIX_ZUFALL_SAAT=<seed>     runs that one sequence
//   TASTROLIX_ZUFALL_FOLGEN=<count>  runs that many sequences (more than the default, say)

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "Schreibprobe.h"

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t Folgen = 20;  // the sanitizers make each step many times slower
#else
constexpr std::uint32_t Folgen = 400;
#endif

struct Lauf {
    std::uint32_t seitenwahl = 0;
    std::vector<Schritt> folge;
};

// The sequence of a seed: its page, then long on small pages, shorter on the large ones.
Lauf Zufallslauf(std::uint32_t saat) {
    std::mt19937 zufall(saat);
    Lauf l;
    l.seitenwahl = static_cast<std::uint32_t>(zufall());
    const bool klein = l.seitenwahl % 4 < 2;
    l.folge.resize(klein ? 1500 : l.seitenwahl % 4 == 2 ? 400 : 150);
    for (Schritt& s : l.folge) {
        s.befehl = static_cast<std::uint8_t>(zufall());
        s.wert = static_cast<std::uint32_t>(zufall());
    }
    return l;
}

// Leaves out ever smaller runs of steps as long as the sequence still fails; the steps after
// the failing one are dropped.
std::vector<Schritt> Verkuerzen(std::uint32_t seitenwahl, std::vector<Schritt> folge) {
    for (std::size_t stueck = std::max<std::size_t>(folge.size() / 2, 1); stueck >= 1;) {
        bool kuerzer = false;
        for (std::size_t i = 0; i + stueck <= folge.size();) {
            std::vector<Schritt> probe(folge.begin(), folge.begin() + i);
            probe.insert(probe.end(), folge.begin() + i + stueck, folge.end());
            if (const auto befund = Folge_pruefen(seitenwahl, probe)) {
                probe.resize(befund->schritt + 1);
                folge = probe;
                kuerzer = true;
            } else {
                i += stueck;
            }
        }
        if (!kuerzer) stueck /= 2;
    }
    return folge;
}

std::string Bericht(std::uint32_t saat, const Lauf& lauf) {
    const std::vector<Schritt> kurz = Verkuerzen(lauf.seitenwahl, lauf.folge);
    const auto befund = Folge_pruefen(lauf.seitenwahl, kurz);
    std::ostringstream t;
    t << "seed " << saat << " (TASTROLIX_ZUFALL_SAAT=" << saat << "), "
      << Probenseite_Text(lauf.seitenwahl) << "\nshortest failing sequence, " << kurz.size()
      << " steps (befehl, wert):\n";
    for (std::size_t i = 0; i < kurz.size(); ++i) {
        t << "  " << i + 1 << ". {" << int(kurz[i].befehl) << ", " << kurz[i].wert << "} "
          << Schritt_Text(kurz[i]) << "\n";
    }
    t << "then: " << (befund ? befund->was : std::string("(no longer fails)"));
    return t.str();
}

std::uint32_t Zahl_aus(const char* name, std::uint32_t sonst) {
    const char* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : sonst;
}
}  // namespace

TEST(Zufallsfolgen, JederSchrittLaesstDenKernHeil) {
    std::uint32_t erste = 1;
    std::uint32_t anzahl = Zahl_aus("TASTROLIX_ZUFALL_FOLGEN", Folgen);
    if (std::getenv("TASTROLIX_ZUFALL_SAAT")) {
        erste = Zahl_aus("TASTROLIX_ZUFALL_SAAT", 1);
        anzahl = 1;
    }
    for (std::uint32_t saat = erste; saat < erste + anzahl; ++saat) {
        const Lauf lauf = Zufallslauf(saat);
        if (Folge_pruefen(lauf.seitenwahl, lauf.folge)) {
            ADD_FAILURE() << Bericht(saat, lauf);
            return;
        }
    }
}
