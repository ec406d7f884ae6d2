#pragma once
// Test helpers for the file formats: byte images laid out field by field from the documented
// tables (independent of the code under test), files in temporary folders.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "model/Zustand.h"

// A temporary folder of a test's own: a path in it, and everything it holds by name, hidden
// entries included.
struct Dateiordner : ::testing::Test {
    QTemporaryDir tmp;
    QString Datei(const QString& name) const { return tmp.path() + u'/' + name; }
    QStringList Dateien() const {
        return QDir(tmp.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
};

// One row of a format table: a field of `groesse` bytes at `offset`, little-endian.
struct Feld {
    std::int64_t offset;
    int groesse;
    std::uint64_t wert;
};

// Writes the fields into a byte image, each at `basis` + its offset.
inline void Felder_setzen(QByteArray& bild, std::int64_t basis, const std::vector<Feld>& felder) {
    for (const Feld& f : felder) {
        for (int i = 0; i < f.groesse; ++i) {
            bild[static_cast<qsizetype>(basis + f.offset + i)] =
                static_cast<char>((f.wert >> (8 * i)) & 0xFF);
        }
    }
}

// A byte image of the given length: zeros with the fields written into it.
inline QByteArray Bild(std::int64_t laenge, const std::vector<Feld>& felder) {
    QByteArray bild(static_cast<qsizetype>(laenge), '\0');
    Felder_setzen(bild, 0, felder);
    return bild;
}

// A signed 32-bit value as the unsigned pattern a field holds.
constexpr std::uint64_t s32(std::int32_t v) {
    return static_cast<std::uint32_t>(v);
}
constexpr std::uint64_t f64(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The standard template as the format table lays it out: 82 bytes.
inline QByteArray Standardvorlage_Bild() {
    return Bild(82,
                {{0, 4, 210},       {4, 4, 297}, {8, 4, 25},        {12, 4, 30},       {16, 4, 20},
                 {20, 4, 23},       {24, 1, 0},  {25, 4, 10},       {29, 4, 100},      {33, 4, 10},
                 {37, 4, 0xFBFBFB}, {41, 1, 1},  {42, 4, 0x808080}, {46, 4, 0xFFFFFF}, {50, 4, 10},
                 {54, 4, 1},        {58, 4, 1},  {62, 4, 0},        {66, 4, 0},        {70, 4, 1},
                 {74, 4, 64},       {78, 4, 60}});
}

// The page setup, cursor, editing time and page size that documents and templates store: set on
// a state before saving, compared field by field with the state a load gives.
struct Seitenangaben {
    int Blattbreite_mm, Blatthoehe_mm, Rand_links, Rand_rechts, Rand_oben, Rand_unten;
    QString Schriftart;
    std::uint8_t Schriftindex;  // the table's index of Schriftart: expected, not set
    int Zeichendichte, Zeilenabstand, Tabulatorweite;
    Farbe Randfarbe;
    bool Rand_fuellen;
    Farbe Blattrahmenfarbe, Papierfarbe;
    int Klingelabstand, akt_Zeile, akt_Spalte, akt_Seite;
    int Bearbeitungszeit_Min, Bearbeitungszeit_Std;
    int Seitenanzahl, Zeilen_max, Spalten_max;
};

inline void Seitenangaben_setzen(Zustand& z, const Seitenangaben& w) {
    z.Blattbreite_mm = w.Blattbreite_mm;
    z.Blatthoehe_mm = w.Blatthoehe_mm;
    z.Rand_links = w.Rand_links;
    z.Rand_rechts = w.Rand_rechts;
    z.Rand_oben = w.Rand_oben;
    z.Rand_unten = w.Rand_unten;
    z.Schriftart = w.Schriftart;
    z.Zeichendichte = w.Zeichendichte;
    z.Zeilenabstand = w.Zeilenabstand;
    z.Tabulatorweite = w.Tabulatorweite;
    z.Randfarbe = w.Randfarbe;
    z.Rand_fuellen = w.Rand_fuellen;
    z.Blattrahmenfarbe = w.Blattrahmenfarbe;
    z.Papierfarbe = w.Papierfarbe;
    z.Klingelabstand = w.Klingelabstand;
    z.akt_Zeile = w.akt_Zeile;
    z.akt_Spalte = w.akt_Spalte;
    z.akt_Seite = w.akt_Seite;
    z.Bearbeitungszeit_Min = w.Bearbeitungszeit_Min;
    z.Bearbeitungszeit_Std = w.Bearbeitungszeit_Std;
    z.Seitenanzahl = w.Seitenanzahl;
    z.Zeilen_max = w.Zeilen_max;
    z.Spalten_max = w.Spalten_max;
}

inline void Seitenangaben_pruefen(const Zustand& z, const Seitenangaben& w) {
#define TASTROLIX_FELD(name) EXPECT_EQ(z.name, w.name) << #name
    TASTROLIX_FELD(Blattbreite_mm);
    TASTROLIX_FELD(Blatthoehe_mm);
    TASTROLIX_FELD(Rand_links);
    TASTROLIX_FELD(Rand_rechts);
    TASTROLIX_FELD(Rand_oben);
    TASTROLIX_FELD(Rand_unten);
    TASTROLIX_FELD(Schriftindex);
    TASTROLIX_FELD(Schriftart);
    TASTROLIX_FELD(Zeichendichte);
    TASTROLIX_FELD(Zeilenabstand);
    TASTROLIX_FELD(Tabulatorweite);
    TASTROLIX_FELD(Randfarbe);
    TASTROLIX_FELD(Rand_fuellen);
    TASTROLIX_FELD(Blattrahmenfarbe);
    TASTROLIX_FELD(Papierfarbe);
    TASTROLIX_FELD(Klingelabstand);
    TASTROLIX_FELD(akt_Zeile);
    TASTROLIX_FELD(akt_Spalte);
    TASTROLIX_FELD(akt_Seite);
    TASTROLIX_FELD(Bearbeitungszeit_Min);
    TASTROLIX_FELD(Bearbeitungszeit_Std);
    TASTROLIX_FELD(Seitenanzahl);
    TASTROLIX_FELD(Zeilen_max);
    TASTROLIX_FELD(Spalten_max);
#undef TASTROLIX_FELD
}

inline QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// Let GoogleTest print QStrings and optional error texts readably.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
