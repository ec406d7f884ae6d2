// The writer of document files, apart from their reader (Dokumentdatei.cpp): it writes what the
// program holds, so none of its comparisons is one of a file's values.
#include "Dokumentdatei.h"

#include <bit>
#include <cstring>

#include "Bytefolge.h"
#include "Dokumentformat.h"
#include "model/Schrifttabelle.h"

using namespace Dokumentformat;

namespace {
void Zeichen_setzen(unsigned char* p, char16_t zeichen) {
    p[0] = static_cast<unsigned char>(zeichen);
    p[1] = static_cast<unsigned char>(zeichen >> 8);
}

// Least significant byte first: on a machine that keeps its numbers so, as they stand. (A
// document's overstrike list writes three numbers an entry: one store each, rather than four.)
void Zahl_setzen(unsigned char* p, std::int32_t zahl) {
    const auto u = static_cast<std::uint32_t>(zahl);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &u, sizeof u);
    } else {
        p[0] = static_cast<unsigned char>(u);
        p[1] = static_cast<unsigned char>(u >> 8);
        p[2] = static_cast<unsigned char>(u >> 16);
        p[3] = static_cast<unsigned char>(u >> 24);
    }
}
}  // namespace

QByteArray Dokument_Bytes(const Zustand& z) {
    const TBuchstabenFeld& feld = z.BuchstabenFeld;
    const int zeilen = feld.Zeilen();
    const int spalten = feld.Spalten();
    const auto ueberschlaege = static_cast<std::int32_t>(z.XFeld.size());

    // Grid and list are the bulk of a file: written straight into the finished size.
    QByteArray bytes(static_cast<qsizetype>(Dokument_Laenge(zeilen, spalten, ueberschlaege) -
                                            Seitenwerte_Bytes(Format)),
                     Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(bytes.data());
    Zahl_setzen(p, zeilen);
    Zahl_setzen(p + 4, spalten);
    Zahl_setzen(p + 8, ueberschlaege);
    p += Kopf_Bytes;
    for (int r = 0; r < zeilen; ++r) {
        const TBuchstabe* zeile = feld.Zeile(r);
        for (int c = 0; c < spalten; ++c, p += Zelle_Bytes) {
            Zeichen_setzen(p, zeile[c].Zeichen);
            p[2] = zeile[c].attribut;
            p[3] = 0;
        }
    }
    for (const XBuchstabe& x : z.XFeld) {
        Zeichen_setzen(p, x.Zeichen);
        p[2] = x.attribut;
        p[3] = 0;
        Zahl_setzen(p + 4, x.spalte);
        Zahl_setzen(p + 8, x.Zeile);
        Zahl_setzen(p + 12, x.seite);
        p += Ueberschlag_Bytes;
    }
    Byteschreiber s(bytes);
    Seitenwerte_schreiben(s, Seitenwerte_von(z), Format);
    return bytes;
}

Dateifehler Speichern(Zustand& z, const QString& datei) {
    const std::uint8_t index = Get_Schriftindex(z.Schriftart);
    const std::uint8_t bisher = z.Schriftindex;
    z.Schriftindex = index;
    const QByteArray bytes = Dokument_Bytes(z);
    if (Dateifehler f = Datei_schreiben(datei, bytes)) {
        z.Schriftindex = bisher;
        return f;
    }
    return std::nullopt;
}
