#include "Schriftbild.h"

#include <QChar>
#include <cmath>

#include "Strukturen.h"

namespace {
// A 64-bit mix (the finaliser of SplitMix64): every input bit reaches every output bit.
std::uint64_t Mischen(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Folds one more term into a hash.
std::uint64_t Dazu(std::uint64_t h, std::int64_t wert) {
    return Mischen(h ^ static_cast<std::uint64_t>(wert));
}

// 16 bits of the hash as a share from -1 to 1.
double Anteil(std::uint64_t h, int stelle) {
    const auto bits = static_cast<double>((h >> (16 * stelle)) & 0xFFFF);
    return bits / 32767.5 - 1.0;
}

// Distinct seeds for the type bars and the strikes.
constexpr std::uint64_t Hebelsaat = 0x54797065;     // "Type"
constexpr std::uint64_t Anschlagsaat = 0x53747269;  // "Stri"
}  // namespace

Anschlag Typenhebel(char16_t zeichen) {
    // The small letter of the key; for ASCII without asking Unicode's tables (a page asks for
    // every cell).
    char16_t taste = zeichen;
    if (zeichen >= u'A' && zeichen <= u'Z') {
        taste = static_cast<char16_t>(zeichen + (u'a' - u'A'));
    } else if (zeichen >= 0x80) {
        taste = static_cast<char16_t>(QChar(zeichen).toLower().unicode());
    }
    const std::uint64_t h = Dazu(Hebelsaat, taste);
    Anschlag a;
    a.dx = Anteil(h, 0) * Schriftbild::Typenhebel_max;
    a.dy = Anteil(h, 1) * Schriftbild::Typenhebel_max;
    // Three bars in eight stand straight, the others lean one step either way.
    static constexpr int Stufen[8] = {0, 0, 0, 1, -1, 1, -1, 1};
    const auto stufe = static_cast<std::size_t>((h >> 32) % 8);
    a.kippstufe = ((h >> 35) & 1) ? Stufen[stufe] : -Stufen[stufe];
    return a;
}

Anschlag Anschlag_berechnen(const Anschlagsort& ort, char16_t zeichen, std::uint8_t attribut) {
    Anschlag a = Typenhebel(zeichen);
    std::uint64_t h = Anschlagsaat;
    h = Dazu(h, ort.seite);
    h = Dazu(h, ort.zeile);
    h = Dazu(h, ort.spalte);
    h = Dazu(h, ort.schicht);
    h = Dazu(h, zeichen);
    // Marking a word or making it bold strikes nothing anew: the look stays.
    h = Dazu(h, attribut & (Attribut::Farbmaske | Attribut::Kursiv));
    a.dx += Anteil(h, 0) * Schriftbild::Zittern_max;
    a.dy += Anteil(h, 1) * Schriftbild::Zittern_max;
    const auto stufe = static_cast<int>((h >> 32) % Schriftbild::Deckungsstufen);
    double deckung =
        Schriftbild::Deckung_min + (Schriftbild::Deckung_max - Schriftbild::Deckung_min) * stufe /
                                       (Schriftbild::Deckungsstufen - 1);
    // Bold is struck twice: what the first layer lets through, the second covers again.
    if (attribut & Attribut::Fett) deckung = 1.0 - (1.0 - deckung) * (1.0 - deckung);
    a.deckung = deckung;
    return a;
}
