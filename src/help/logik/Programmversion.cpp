/*
 * Packs the build's four version numbers into two 32-bit words, turns them into the about window's
 * version text, and returns the product page and application name the build defines.
 */
#include "Programmversion.h"

#include "Versionsdaten.h"

Dateiversion Dateiversion_packen(std::uint16_t haupt, std::uint16_t neben, std::uint16_t ausgabe,
                                 std::uint16_t bau) {
    return {(std::uint32_t{haupt} << 16) | neben, (std::uint32_t{ausgabe} << 16) | bau};
}

QString Versionstext(const Dateiversion& v) {
    return QStringLiteral("Version %1.%2.%3")
        .arg(v.hoch >> 16)
        .arg(v.hoch & 0xFFFFu)
        .arg(v.niedrig >> 16);
}

std::optional<Dateiversion> Eigene_Dateiversion() {
#ifdef TASTROLIX_DATEIVERSION
    // The macro expands to the four numbers as the call's arguments.
    return Dateiversion_packen(TASTROLIX_DATEIVERSION);
#else
    return std::nullopt;
#endif
}

QString GetCurrentVersion() {
    const std::optional<Dateiversion> v = Eigene_Dateiversion();
    return v ? Versionstext(*v) : QStringLiteral("Version unbekannt");
}

QStringList Programminformationen_Zeilen(const QString& version) {
    return {QStringLiteral("Autoren: Das Entwicklerteam der PC-Tastrolix"),
            QStringLiteral("Datum: Januar 2013"), version};
}

QString Produktwebsite() {
    return QStringLiteral(TASTROLIX_PRODUKTWEBSITE);
}

QString Anwendungskennung() {
    return QStringLiteral(TASTROLIX_ANWENDUNGSKENNUNG);
}
