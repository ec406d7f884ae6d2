#include "Dokumentdatei.h"

#include <QFile>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

#include "Bytefolge.h"
#include "Dokumentformat.h"
#include "Seitenwerte.h"
#include "model/Schrifttabelle.h"

using namespace Dokumentformat;

namespace {
// Far beyond any document a person types (some 65 000 pages of A4), and still a size that is
// read in a moment: a longer file is refused before anything is allocated for it.
constexpr std::int64_t Dokument_Bytes_max = std::int64_t{1} << 30;

struct Kopf {
    std::int32_t zeilen = 0;
    std::int32_t spalten = 0;
    std::int32_t ueberschlaege = 0;
};

// Checks the header against the file's length, before anything is allocated for it.
std::optional<QString> Kopf_pruefen(QByteArrayView bytes, std::int64_t laenge, Kopf& k) {
    Byteleser l(bytes);
    if (laenge > Dokument_Bytes_max) {
        return QString::fromUtf8("Die Datei ist zu groß für ein Dokument.");
    }
    if (laenge < Kopf_Bytes || !l.i32(k.zeilen) || !l.i32(k.spalten) || !l.i32(k.ueberschlaege)) {
        return QString::fromUtf8("Die Datei ist kürzer als der Dateikopf.");
    }
    if (k.zeilen < 0 || k.spalten < 0 || k.ueberschlaege < 0) {
        return QString::fromUtf8("Die Größenangaben im Dateikopf sind ungültig.");
    }
    const std::int64_t raster_ende =
        Dokument_Laenge(k.zeilen, k.spalten, 0) - Seitenwerte_Bytes(Format);
    const std::int64_t liste_ende =
        Dokument_Laenge(k.zeilen, k.spalten, k.ueberschlaege) - Seitenwerte_Bytes(Format);
    const std::int64_t soll = Dokument_Laenge(k.zeilen, k.spalten, k.ueberschlaege);
    if (laenge < raster_ende) return QString::fromUtf8("Die Datei endet mitten im Zeichenraster.");
    if (laenge < liste_ende) {
        return QString::fromUtf8(
            "Die Datei endet mitten in der Liste der überschriebenen Zeichen.");
    }
    if (laenge < soll) return QString::fromUtf8("Die Datei endet mitten in den Seitenangaben.");
    if (laenge > soll) return QString::fromUtf8("Die Datei ist länger, als ihr Dateikopf angibt.");
    return std::nullopt;
}

// The page setup at the end says what the grid must look like: checked before the grid is read.
std::optional<QString> Seitenangaben_pruefen(const Kopf& k, QByteArrayView anhang, Seitenwerte& w) {
    Byteleser l(anhang);
    Seitenwerte_lesen(l, w, Format);
    if (auto grund = Seitenwerte_pruefen(w, Format)) return grund;
    if (k.zeilen != std::int64_t{w.Seitenanzahl} * (w.Seite.Zeilen_max + 1) ||
        k.spalten != w.Seite.Spalten_max + 1) {
        return QString::fromUtf8(
            "Das Zeichenraster passt nicht zu Seitenzahl, Zeilen- und Spaltenzahl der Datei.");
    }
    return std::nullopt;
}

// An overstrike must stand on a cell of the document; one that does not (a damaged or foreign
// file) is dropped, as the editing commands drop one pushed off its page.
bool im_Dokument(const XBuchstabe& x, const Seitenwerte& w) {
    return x.spalte >= 0 && x.spalte <= w.Seite.Spalten_max && x.Zeile >= 0 &&
           x.Zeile <= w.Seite.Zeilen_max && x.seite >= 1 && x.seite <= w.Seitenanzahl;
}

char16_t Zeichen_bei(const unsigned char* p) {
    return static_cast<char16_t>(p[0] | p[1] << 8);
}

// Least significant byte first: on a machine that keeps its numbers so, as they stand.
std::int32_t Zahl_bei(const unsigned char* p) {
    std::uint32_t u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&u, p, sizeof u);
    } else {
        u = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
            std::uint32_t{p[3]} << 24;
    }
    return static_cast<std::int32_t>(u);
}

}  // namespace

std::int64_t Dokument_Laenge(std::int64_t zeilen, std::int64_t spalten,
                             std::int64_t ueberschlaege) {
    // Counts read from a file may be anything up to 2^31 - 1; a grid too large to add the rest
    // to gives the largest length, which no file has.
    constexpr std::int64_t gross = std::numeric_limits<std::int64_t>::max();
    if (zeilen < 0 || spalten < 0 || ueberschlaege < 0) return gross;
    if (spalten != 0 && zeilen > gross / 2 / Zelle_Bytes / spalten) return gross;
    return Kopf_Bytes + Zelle_Bytes * zeilen * spalten + Ueberschlag_Bytes * ueberschlaege +
           Seitenwerte_Bytes(Format);
}

std::optional<QString> Dokument_uebernehmen(Zustand& z, QByteArrayView bytes) {
    Kopf k;
    if (auto grund = Kopf_pruefen(bytes, bytes.size(), k)) return grund;
    Seitenwerte w = Seitenwerte_von(z);
    if (auto grund = Seitenangaben_pruefen(k, bytes.last(Seitenwerte_Bytes(Format)), w)) {
        return grund;
    }

    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + Kopf_Bytes;
    TBuchstabenFeld feld;
    feld.neu(k.zeilen, k.spalten);
    for (int r = 0; r < k.zeilen; ++r) {
        TBuchstabe* zeile = feld.Zeile(r);
        for (int c = 0; c < k.spalten; ++c, p += Zelle_Bytes) {
            zeile[c] = {Zeichen_bei(p), p[2]};
        }
    }
    std::vector<XBuchstabe> xfeld(static_cast<std::size_t>(k.ueberschlaege));
    for (XBuchstabe& x : xfeld) {
        x = {Zeichen_bei(p), p[2], Zahl_bei(p + 4), Zahl_bei(p + 8), Zahl_bei(p + 12)};
        if (!x.frei() && !im_Dokument(x, w)) x = XBuchstabe{};
        p += Ueberschlag_Bytes;
    }

    z.BuchstabenFeld = std::move(feld);
    z.XFeld = std::move(xfeld);
    Seitenwerte_setzen(z, w, Format);
    z.Schriftart = Schriftart_von(z.Schriftindex);
    return std::nullopt;
}

Dateifehler Laden(Zustand& z, const QString& datei) {
    QFile f;
    if (Dateifehler fehler = Datei_oeffnen(datei, f)) return fehler;
    const std::int64_t laenge = f.size();
    QByteArray bytes = f.read(Kopf_Bytes);
    Kopf k;
    if (auto grund = Kopf_pruefen(bytes, laenge, k)) return Fehler_Oeffnen(datei, *grund);
    // The page setup at the end decides whether the counts describe a document at all.
    Seitenwerte w = Seitenwerte_von(z);
    if (!f.seek(laenge - Seitenwerte_Bytes(Format))) return Fehler_Oeffnen(datei, f.errorString());
    if (auto grund = Seitenangaben_pruefen(k, f.read(Seitenwerte_Bytes(Format)), w)) {
        return Fehler_Oeffnen(datei, *grund);
    }
    if (!f.seek(0)) return Fehler_Oeffnen(datei, f.errorString());
    try {
        // The length now agrees with a sound page setup: reading allocates only what is real.
        bytes.resize(static_cast<qsizetype>(laenge));
        std::int64_t gelesen = 0;
        while (gelesen < laenge) {
            const qint64 n = f.read(bytes.data() + gelesen, laenge - gelesen);
            if (n < 0) return Fehler_Oeffnen(datei, f.errorString());
            if (n == 0) break;  // the file became shorter meanwhile: the check below refuses it
            gelesen += n;
        }
        bytes.truncate(static_cast<qsizetype>(gelesen));
        if (auto grund = Dokument_uebernehmen(z, bytes)) return Fehler_Oeffnen(datei, *grund);
    } catch (const std::bad_alloc&) {
        return Fehler_Oeffnen(
            datei, QString::fromUtf8("Für dieses Dokument reicht der Arbeitsspeicher nicht."));
    }
    return std::nullopt;
}
