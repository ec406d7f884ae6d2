#pragma once
// The program's version as the build gives it, and the lines of the about window.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A file version: major, minor, release and build number, 16 bits each, packed into two 32-bit
// words; major and minor are the high and low half of the first, release and build those of the
// second.
struct Dateiversion {
    std::uint32_t hoch = 0;
    std::uint32_t niedrig = 0;
};

Dateiversion Dateiversion_packen(std::uint16_t haupt, std::uint16_t neben, std::uint16_t ausgabe,
                                 std::uint16_t bau);

// "Version " and major, minor and release number in plain decimal: 2.10.3.7 gives
// "Version 2.10.3". The build number is not shown.
QString Versionstext(const Dateiversion& v);

// The version this program was built with; none when the build gave none.
std::optional<Dateiversion> Eigene_Dateiversion();

// The version text of this program; "Version unbekannt" when it carries none.
QString GetCurrentVersion();

// The about window's three lines: the authors, the date and the version text.
QStringList Programminformationen_Zeilen(const QString& version);

// The product's web page.
QString Produktwebsite();

// The program's name towards the desktop, in reverse-domain form: its .desktop entry is this
// name with ".desktop".
QString Anwendungskennung();
