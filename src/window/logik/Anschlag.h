#pragma once
// The strike of a character at the carriage: the last step of a key's way through the keyboard
// (Tastatur.h) for a key that makes a character, with the automatic wrap at the line's end.

#include <cstdint>

#include "Rueckmeldung.h"
#include "model/Zustand.h"

// The character of a key: struck at the carriage with attribute `attribut`
// (Attribut_aus_Knoepfen), or ignored when it is not one the typewriter has.
void FormKeyPress(Zustand& z, Rueckmeldung& r, char16_t k, std::uint8_t attribut);

// Whether the typewriter has the character: printable ASCII but the apostrophe and the backslash,
// and § ° ² ³ ´ µ, the accented vowels and umlauts of the German keyboard, and ß.
bool Zeichen_erlaubt(char16_t k);
