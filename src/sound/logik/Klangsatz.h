#pragma once
// The renderings ("Fassungen") of the fourteen sounds that the program carries, shared by the
// build-time generator and the player.
//
// - The key sounds 1, 2 and 11 come in several renderings made with different seeds; the player
//   picks one at play time, never the same twice in a row, so no two strikes sound identical.
// - The carriage return 7 comes in one rendering per stage of the carriage's travel: stage 0 is
//   a return at the margin (line feed and knock, no slide), the last stage a return from the
//   line's end, which is the table's sound and the longest.
// - Every other sound has one rendering.
//
// Rendering f of sound n is embedded as :/sounds/<Klang_Dateiname(n, f)>; the table's rendering
// keeps the plain name "n.wav".

#include <array>
#include <string>

constexpr int Anschlag_Fassungen = 4;

constexpr int Wagenweg_Stufen = 5;
// The share of a full line that the carriage travels back in each stage.
constexpr std::array<double, Wagenweg_Stufen + 1> Wagenweg_Anteil{0.0, 0.125, 0.25, 0.5, 0.75, 1.0};

constexpr bool Hat_Anschlagfassungen(int n) {
    return n == 1 || n == 2 || n == 11;
}

// How many renderings sound n (1 to 14) has.
constexpr int Fassungen(int n) {
    if (Hat_Anschlagfassungen(n)) return Anschlag_Fassungen;
    return n == 7 ? Wagenweg_Stufen + 1 : 1;
}

// The rendering the sound table names: the full carriage return for 7, the first otherwise.
constexpr int Tabellenfassung(int n) {
    return n == 7 ? Wagenweg_Stufen : 0;
}

// The resource file name of rendering f of sound n: "n.wav" for the table's rendering,
// "n-f.wav" for the others.
inline std::string Klang_Dateiname(int n, int f) {
    if (f == Tabellenfassung(n)) return std::to_string(n) + ".wav";
    return std::to_string(n) + "-" + std::to_string(f) + ".wav";
}

// The stage of a carriage return over `spalten` columns on a line whose last column is
// `spalten_max`: the smallest stage whose share covers the travel. No travel (or none
// possible) is stage 0; a travel of the whole line or more is the last stage.
constexpr int Wagenweg_Stufe(int spalten, int spalten_max) {
    if (spalten <= 0 || spalten_max <= 0) return 0;
    for (int s = 1; s < Wagenweg_Stufen; ++s) {
        if (spalten <= Wagenweg_Anteil[static_cast<std::size_t>(s)] * spalten_max) return s;
    }
    return Wagenweg_Stufen;
}
