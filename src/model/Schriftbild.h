#pragma once
// The typed look ("Schriftbild wie auf Papier"): how one strike differs from the next on a real
// machine. Each key's type bar has its own small fixed misalignment (a little high or low, left
// or right, a slight tilt), every strike a tiny jitter of its own and its own pressure, a light
// touch or a hard one. All of it is a pure function of what the document holds, so a page looks
// the same at every opening, at every scale, on screen and on paper.

#include <cstdint>

// The place of a strike: its cell (page from 1, line within the page and column from 0) and its
// place among the strikes on that cell (0 the grid's character, 1 the first overstrike on it in
// the overstrike list's order, ...).
struct Anschlagsort {
    int seite = 1;
    int zeile = 0;
    int spalte = 0;
    int schicht = 0;
};

// How a strike lies on the paper. Shifts are in column pitches (right and down); the tilt turns
// the character about the middle of its box, clockwise for positive steps.
struct Anschlag {
    double dx = 0;
    double dy = 0;
    int kippstufe = 0;     // -Kippstufen_max .. Kippstufen_max
    double deckung = 1.0;  // the ink's opacity, 0 to 1
    bool operator==(const Anschlag&) const = default;
};

namespace Schriftbild {
// The tilt of one step, in degrees.
constexpr double Kippung_Grad = 1.0;
constexpr int Kippstufen_max = 1;
// A type bar's fixed shift and a strike's jitter each stay within these, in column pitches;
// together they stay well below a tenth of a column.
constexpr double Typenhebel_max = 0.04;
constexpr double Zittern_max = 0.02;
// A strike's opacity lies in Deckung_min .. Deckung_max, in Deckungsstufen steps, so that the
// printed page gathers strikes of one opacity and tilt into one glyph run (few steps keep a PDF's
// page quick to compress). Even a hard strike lets some
// paper through, so that ink struck on ink is darker.
constexpr double Deckung_min = 0.70;
constexpr double Deckung_max = 0.90;
constexpr int Deckungsstufen = 6;
}  // namespace Schriftbild

// The fixed misalignment of the type bar that strikes `zeichen`: one bar carries the small and
// the capital letter, so both share it. Its opacity is 1.
Anschlag Typenhebel(char16_t zeichen);

// The strike of `zeichen` with `attribut` at `ort`: its type bar's misalignment, a jitter and an
// opacity of its own. Of the attribute the ink and the slant count: marking a word leaves its
// look alone, and a bold strike is the plain one struck twice, its opacity that of two layers.
Anschlag Anschlag_berechnen(const Anschlagsort& ort, char16_t zeichen, std::uint8_t attribut);
