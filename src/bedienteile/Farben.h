#pragma once
// How a cell looks, on the screen's sheet and on paper alike: the program's 0x00BBGGRR colours
// and ribbon indices as colours, and a cell's font for its attribute.

#include <QColor>
#include <QFont>
#include <QString>

#include "model/Strukturen.h"

// A stored colour as a screen colour; a system colour by index becomes the desktop's colour
// of that role (the marking background, system colour 28, is a light grey-blue).
QColor Bildschirmfarbe(Farbe f);

// The ribbon colour of an attribute's colour index (`Farbbandtinte`). Indices 5 and 6 are never
// produced; they are drawn black.
QColor Farbbandfarbe(std::uint8_t attribut);

// The font of a cell: the family at a pixel size (at least 1), bold and italic as the attribute
// says, without kerning, as every character stands in its own cell.
QFont Zellenschrift(const QString& familie, int pixelgroesse, std::uint8_t attribut);
