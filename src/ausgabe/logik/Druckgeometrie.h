#pragma once
// Printing's arithmetic: where each column and line of a page lands on paper, in tenths of a
// millimetre from the printable area's top-left corner (y negative downwards), the job title and
// the pages a print range gives.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/Zustand.h"

struct Druckgeometrie {
    int Breite = 0;    // printable width, 0.1 mm
    int Hoehe = 0;     // printable height, 0.1 mm
    int Offset_X = 0;  // the device's physical offsets, device pixels
    int Offset_Y = 0;
    double Spaltenbreite = 0;  // 0.1 mm
    double Zeilenhoehe = 0;
    std::array<int, Positionen_max> Spalten_X{};
    std::array<int, Positionen_max> Zeilen_Y{};
    int Schrifthoehe = 0;  // cell height of the font, 0.1 mm
};

// For a printable area of `breite_mm` × `hoehe_mm` with the device's offsets in pixels: the
// pitches spread the margins' inside over the columns and lines, and the positions are rounded
// to the nearest with halves to the even neighbour (worked example: 203 × 290 mm, offsets 100,
// standard page: 25.90 and 39.54, column 0 at 200, column 60 at 1754, line 0 at -150, line 64 at
// -2680, font 39).
Druckgeometrie Druckgeometrie_berechnen(const Zustand& z, int breite_mm, int hoehe_mm, int offset_x,
                                        int offset_y);

// The print jobs' title: line 0 of page 1 from column 0 up to the first blank, at most 17
// characters.
QString Drucktitel(const Zustand& z);

// The pages to print, in order: all pages, or `von` to `bis` with the numbers outside the
// document skipped (nothing when `bis` is below `von`).
std::vector<int> Druckseiten(const Zustand& z, bool alle, int von, int bis);
