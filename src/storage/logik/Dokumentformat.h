#pragma once
// The parts of a document file, as its reader and its writer share them (Dokumentdatei.h).

#include "Seitenwerte.h"

namespace Dokumentformat {
constexpr Seitenformat Format = Seitenformat::Dokument;
constexpr int Kopf_Bytes = 12;
constexpr int Zelle_Bytes = 4;
constexpr int Ueberschlag_Bytes = 16;
}  // namespace Dokumentformat
