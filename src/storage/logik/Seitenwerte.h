#pragma once
// The page setup and cursor values that a template holds and that close every document file,
// in the order in which both formats store them, and the checks a loaded set must pass.

#include <QString>
#include <cstdint>
#include <optional>

#include "model/Zustand.h"

struct Seitenwerte {
    Seiteneinrichtung Seite;
    int akt_Zeile = 0;
    int akt_Spalte = 0;
    int akt_Seite = 1;  // stored by documents only
    int Bearbeitungszeit_Min = 0;
    int Bearbeitungszeit_Std = 0;
    int Seitenanzahl = 0;
};

enum class Seitenformat { Vorlage, Dokument };

// Bytes of the stored values: 82 in a template, 86 at the end of a document.
constexpr int Seitenwerte_Bytes(Seitenformat f) {
    return f == Seitenformat::Vorlage ? 82 : 86;
}

// The values as the state holds them now.
Seitenwerte Seitenwerte_von(const Zustand& z);
// Puts the values into the state (akt_Seite only for the document format).
void Seitenwerte_setzen(Zustand& z, const Seitenwerte& w, Seitenformat format);

// Why loaded values would leave the program inconsistent, or nothing when they are sound:
// lines and columns 1 to 300, at least one page, the cursor on a page of the document, a paper
// of 50 to 1000 mm a side with room inside its margins, tab width, bell distance, spacing, density
// and editing time in ranges the typewriter can work with.
std::optional<QString> Seitenwerte_pruefen(const Seitenwerte& w, Seitenformat format);

class Byteschreiber;
class Byteleser;

// Writes the values in file order.
void Seitenwerte_schreiben(Byteschreiber& s, const Seitenwerte& w, Seitenformat format);
// Reads the values in file order as far as whole fields are there; the rest keep their values.
void Seitenwerte_lesen(Byteleser& l, Seitenwerte& w, Seitenformat format);
