#include "Klangwahl.h"

#include "Klangsatz.h"

Klangwahl::Klangwahl(std::uint64_t saat) : zustand_(saat != 0 ? saat : 0x9E3779B97F4A7C15ull) {
    zuletzt_.fill(-1);
}

std::uint64_t Klangwahl::zufall() {
    // xorshift64*
    zustand_ ^= zustand_ >> 12;
    zustand_ ^= zustand_ << 25;
    zustand_ ^= zustand_ >> 27;
    return zustand_ * 0x2545F4914F6CDD1Dull;
}

int Klangwahl::waehlen(int n) {
    if (!Hat_Anschlagfassungen(n)) return Tabellenfassung(n);
    int& zuletzt = zuletzt_[static_cast<std::size_t>(n - 1)];
    // One of the others: the last one is left out by drawing from one fewer and skipping it.
    const int anzahl = zuletzt < 0 ? Fassungen(n) : Fassungen(n) - 1;
    int f = static_cast<int>((zufall() >> 33) % static_cast<std::uint64_t>(anzahl));
    if (zuletzt >= 0 && f >= zuletzt) ++f;
    zuletzt = f;
    return f;
}
