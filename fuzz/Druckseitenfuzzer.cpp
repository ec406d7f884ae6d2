// The printed page (ausgabe/Druckseite.h) fed with random documents: a few small pages of any
// code units in every ribbon colour, weight, style and marking, overstrikes on any page and on
// cells off the page, tinted paper, offsets and resolutions. One painter prints every page in
// turn, as a print job does, and each page's record must be the record of the same page drawn
// character by character, each alone at its cell (tests/ui/Einzeldruck.h), shape for shape: a
// glyph of another page, a box left over from the page before, a glyph out of place (by more than
// Qt's own play, see Am_Platz) or in the wrong ink shows. Every page is also painted into a
// picture, as a print preview paints it.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Einzeldruck.h"
#include "Fuzzhilfen.h"
#include "Malprotokoll.h"
#include "model/Dokument.h"
#include "model/Schrifttabelle.h"

namespace {
void Pruefen(bool bedingung, const char* was) {
    if (bedingung) return;
    std::fprintf(stderr, "%s\n", was);
    __builtin_trap();
}

// Characters of every kind: letters, umlauts, marks alone, tab and carriage return, line breaks
// and separators the faces draw nothing for, halves of surrogate pairs, wide and right-to-left
// letters, an emoji's half, a character no face may have.
constexpr char16_t Zeichenvorrat[] = {u'a',   u'W',   u'/',  u'_',  u'.',  u'ä',   u'ß',   u'€',
                                      u'§',   u'\t',  u'\r', u'\n', 0,     0x0301, 0x00AD, 0x2028,
                                      0xD800, 0xDC00, u'Ω',  u'Ж',  u'中', u'א',   0xFFFD, 0xFFFF,
                                      0xE000, 0x009C, u'|',  u'M',  u'i',  u'@'};

constexpr Farbe Papiere[] = {RGB(255, 255, 255), RGB(255, 240, 224), RGB(0, 0, 0), Systemfarbe(28)};

// The document shaped by the first bytes: up to 16 columns and 12 lines, one to three pages, a
// face of the table, a margin, the paper and marking colours.
Zustand Dokument_von(Leser& l) {
    Zustand z;
    Standardseite_einrichten(z);
    z.Spalten_max = l.Byte() % 16;
    z.Zeilen_max = l.Byte() % 12;
    const std::uint8_t b = l.Byte();
    z.Seitenanzahl = 1 + b % 3;
    z.Schriftart = Schriftart_von(static_cast<std::uint8_t>(b / 3 % Schriftarten_Anzahl));
    z.Rand_links = l.Byte() % 60;
    const std::uint8_t farben = l.Byte();
    z.Papierfarbe = Papiere[farben % std::size(Papiere)];
    z.Markierungsfarbe = Papiere[(farben >> 2) % std::size(Papiere)];
    BuchstabenFeld_neu(z);
    z.BuchstabenFeld.neu(z.Seitenanzahl * (z.Zeilen_max + 1), z.Spalten_max + 1);
    z.XFeld.assign(48, XBuchstabe{});
    return z;
}

// A cell struck or an overstrike put: on any page, the overstrike also on a page or cell the
// document does not have, any code unit when the kind says so.
void Anschlagen(Zustand& z, const std::uint8_t* w) {
    const std::uint8_t art = w[0];
    const char16_t zeichen = art & 0x80 ? static_cast<char16_t>(w[4] << 8 | w[5])
                                        : Zeichenvorrat[w[4] % std::size(Zeichenvorrat)];
    const std::uint8_t attribut = w[5];
    if (art % 3 != 2) {
        const int seite = 1 + w[1] % z.Seitenanzahl;
        z.BuchstabenFeld(z.Zeile_im_Feld(seite, w[2] % (z.Zeilen_max + 1)),
                         w[3] % (z.Spalten_max + 1)) = {zeichen, attribut};
        return;
    }
    XBuchstabe& x = z.XFeld[1 + (art >> 2) % (z.XFeld.size() - 1)];
    x = {zeichen, attribut, w[3] % (z.Spalten_max + 3) - 1, w[2] % (z.Zeilen_max + 3) - 1,
         w[1] % (z.Seitenanzahl + 2)};
}

// The same piece at nearly the same place. Qt sets a character's glyph a little differently once
// the font's engine has been used before in the process (the same character in the same face, the
// printed page and the character drawn alone alike, but not always at the same moment of a long
// run: seen up to a third of a device pixel at 300 and 1 200 dots per inch); a glyph or box within
// a sixty-fourth of the font's size (half a pixel at 300 dots per inch, two at 1 200, a fiftieth
// of a cell) counts as in place. A glyph of another page, a box left over, a glyph in the wrong
// ink, face or cell does not.
bool Am_Platz(const Malstueck& a, const Malstueck& b, double spiel) {
    if (a.kasten != b.kasten || a.farbe != b.farbe || a.punkte.size() != b.punkte.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.punkte.size(); ++i) {
        const QPointF d = a.punkte[i] - b.punkte[i];
        if (std::abs(d.x()) > spiel || std::abs(d.y()) > spiel) return false;
    }
    return true;
}

std::vector<Malstueck> Einzeln(const Zustand& z, int seite, const Druckflaeche& f) {
    Protokollblatt blatt;
    {
        QPainter maler(&blatt);
        Zeichenweise_malen(z, seite, maler, f);
    }
    return blatt.maler.Ergebnis();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Qt_ohne_Anzeige(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Leser l(daten, groesse);
    Zustand z = Dokument_von(l);
    // The printable area's corner off the paper's, up to past the margin, at 300, 600 or 1200
    // dots per inch.
    const std::uint8_t geraet = l.Byte();
    const Druckflaeche flaeche{200, 287, geraet % 16 * 20, geraet / 16 % 4 * 40,
                               300.0 * (1 << (geraet / 64 % 3))};
    while (l.Rest() >= 6) {
        std::uint8_t w[6];
        for (std::uint8_t& b : w) b = l.Byte();
        Anschlagen(z, w);
    }
    // Every page in turn with one painter, then the first again: what one page leaves behind
    // must not reach the next.
    std::vector<int> seiten;
    for (int s = 1; s <= z.Seitenanzahl; ++s) seiten.push_back(s);
    seiten.push_back(1);
    const Druckgeometrie geometrie = Druckgeometrie_berechnen(
        z, flaeche.Breite_mm, flaeche.Hoehe_mm, flaeche.Offset_X, flaeche.Offset_Y);
    const double spiel = geometrie.Schrifthoehe * flaeche.Aufloesung / 254.0 / 64.0;
    const auto am_platz = [spiel](const Malstueck& a, const Malstueck& b) {
        return Am_Platz(a, b, spiel);
    };
    Protokollblatt blatt;
    QPainter maler(&blatt);
    Seitenmaler seitenmaler(z, maler, flaeche);
    for (int seite : seiten) {
        blatt.maler.stuecke.clear();
        seitenmaler.Seite_malen(seite);
        const std::vector<Malstueck> laeufe = blatt.maler.Ergebnis();
        const std::vector<Malstueck> einzeln = Einzeln(z, seite, flaeche);
        const auto [a, b] =
            std::mismatch(einzeln.begin(), einzeln.end(), laeufe.begin(), laeufe.end(), am_platz);
        if (a != einzeln.end() || b != laeufe.end()) {
            std::fprintf(stderr,
                         "page %d: drawn alone %zu pieces, printed %zu; first difference:\n", seite,
                         einzeln.size(), laeufe.size());
            for (auto s : {a == einzeln.end() ? nullptr : &*a, b == laeufe.end() ? nullptr : &*b}) {
                if (!s) {
                    std::fprintf(stderr, "  (none)\n");
                    continue;
                }
                std::fprintf(stderr, "  %s %08x, %zu points from (%.17g, %.17g)\n",
                             s->kasten ? "box" : "glyph", s->farbe, s->punkte.size(),
                             s->punkte[0].x(), s->punkte[0].y());
            }
            Pruefen(false, "the printed page differs from the page drawn character by character");
        }
    }
    // The pages as a preview paints them: a picture of the paper at a tenth of the resolution.
    QImage bild(236, 339, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter vorschau(&bild);
    Seitenmaler klein(z, vorschau, {200, 287, 0, 0, 30});
    for (int seite = 1; seite <= z.Seitenanzahl; ++seite) klein.Seite_malen(seite);
    return 0;
}
