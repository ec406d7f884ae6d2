#pragma once
// The ribbon inks: the colour a cell's colour index prints and shows in, one table for the sheet
// on screen, the printer and the PDF alike.

#include <cstdint>

#include "Strukturen.h"

// The ink of the colour index in bits 0 to 2 of `attribut` (0x00BBGGRR): black, blue, red, grey,
// green, orange. Indices 5 and 6, which typing never produces, keep `bisher`.
constexpr Farbe Farbbandtinte(std::uint8_t attribut, Farbe bisher = 0) {
    switch (attribut & Attribut::Farbmaske) {
        case schwarz:
            return 0x000000;
        case blau:
            return 0xFF0000;
        case rot:
            return 0x0000FF;
        case grau:
            return 0x808080;
        case gruen:
            return 0x008000;
        case Orange:
            return 0x0E8EFA;
        default:
            return bisher;
    }
}
