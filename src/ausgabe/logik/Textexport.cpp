#include "Textexport.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <utility>

#include "storage/logik/Zieldatei.h"

namespace {
QString Zeile(const Zustand& z, int feldzeile, bool nur_markierte) {
    QString zeile;
    const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(feldzeile);
    for (int c = 0; c <= z.Spalten_max; ++c) {
        if (!nur_markierte || (zellen[c].attribut & Attribut::Markiert)) {
            zeile += QChar(zellen[c].Zeichen);
        }
    }
    return zeile;
}

bool Nur_Leerzeichen(const QString& zeile) {
    for (const QChar c : zeile) {
        if (c != u' ') return false;
    }
    return true;
}

// The number of grid rows up to the last one that holds more than blanks.
int Zeilen_mit_Text(const Zustand& z) {
    int ende = z.Seitenanzahl * (z.Zeilen_max + 1);
    while (ende > 0 && Nur_Leerzeichen(Zeile(z, ende - 1, false))) --ende;
    return ende;
}

// The characters of Windows-1252 between 0x80 and 0x9F that are not the Latin-1 ones.
constexpr std::array<std::pair<char16_t, char>, 27> Sonderzeichen{{
    {u'\u20AC', '\x80'}, {u'\u201A', '\x82'}, {u'\u0192', '\x83'}, {u'\u201E', '\x84'},
    {u'\u2026', '\x85'}, {u'\u2020', '\x86'}, {u'\u2021', '\x87'}, {u'\u02C6', '\x88'},
    {u'\u2030', '\x89'}, {u'\u0160', '\x8A'}, {u'\u2039', '\x8B'}, {u'\u0152', '\x8C'},
    {u'\u017D', '\x8E'}, {u'\u2018', '\x91'}, {u'\u2019', '\x92'}, {u'\u201C', '\x93'},
    {u'\u201D', '\x94'}, {u'\u2022', '\x95'}, {u'\u2013', '\x96'}, {u'\u2014', '\x97'},
    {u'\u02DC', '\x98'}, {u'\u2122', '\x99'}, {u'\u0161', '\x9A'}, {u'\u203A', '\x9B'},
    {u'\u0153', '\x9C'}, {u'\u017E', '\x9E'}, {u'\u0178', '\x9F'},
}};
}  // namespace

QStringList Exportzeilen(const Zustand& z, Exportumfang umfang, bool leerzeile_danach) {
    QStringList zeilen;
    const int zeilen_je_seite = z.Zeilen_max + 1;
    const int von = umfang == Exportumfang::Alle_Seiten ? 0 : (z.akt_Seite - 1) * zeilen_je_seite;
    const int bis = umfang == Exportumfang::Alle_Seiten ? z.Seitenanzahl * zeilen_je_seite
                                                        : z.akt_Seite * zeilen_je_seite;
    const bool leerzeilen = leerzeile_danach && umfang != Exportumfang::Alle_Seiten;
    for (int feldzeile = von; feldzeile < bis; ++feldzeile) {
        zeilen << Zeile(z, feldzeile, umfang == Exportumfang::Markiert);
        if (leerzeilen) zeilen << QString();
    }
    memoOptim(zeilen);
    return zeilen;
}

void memoOptim(QStringList& zeilen) {
    while (!zeilen.isEmpty() && Nur_Leerzeichen(zeilen.last())) zeilen.removeLast();
}

QString Exporttext(const QStringList& zeilen) {
    QString text;
    for (const QString& zeile : zeilen) text += zeile + QStringLiteral("\r\n");
    return text;
}

QByteArray Als_Windows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        char ersatz = '?';
        for (const auto& [zeichen, byte] : Sonderzeichen) {
            if (zeichen == u) ersatz = byte;
        }
        bytes += ersatz;
    }
    return bytes;
}

Textergebnis Textdatei_schreiben(const Zustand& z, const QString& ziel,
                                 const Textfortschritt& weiter) {
    Zieldatei datei(ziel);
    if (Dateifehler f = datei.Anlegen()) return {false, f};
    const int zeilen_je_seite = z.Zeilen_max + 1;
    const int ende = Zeilen_mit_Text(z);
    for (int anfang = 0; anfang < ende; anfang += zeilen_je_seite) {
        QStringList zeilen;
        for (int r = anfang; r < std::min(anfang + zeilen_je_seite, ende); ++r) {
            zeilen << Zeile(z, r, false);
        }
        const QByteArray bytes = Als_Windows1252(Exporttext(zeilen));
        // After a failed write the device takes nothing more; closing it names the reason and
        // removes the intermediate file.
        if (datei.write(bytes) != bytes.size()) return {false, datei.Abschliessen()};
        if (weiter && !weiter()) return {true, std::nullopt};
    }
    return {false, datei.Abschliessen()};
}

QString Meldung_Datei_geschrieben(const QString& pfad) {
    return QStringLiteral("Die Datei ") + QDir::toNativeSeparators(pfad) +
           QStringLiteral(" wurde mit dem gewählten Text geschrieben.");
}
