#pragma once
// One page of the document on paper: every character at its grid position measured from the
// paper's edge, in its ribbon colour and style, marked ones on the marking colour, overstrikes on
// top.
//
// A full page holds up to 301 × 301 characters, so they are not drawn one text call each (which
// lays every character out anew): each character is set once per job and style, as the screen
// sets it (Zeichenschrift: the face chosen for it once, on the typewriter face's baseline, over a
// box of the typewriter face's height), and the characters of a page that share face and ink go
// to the painter as one glyph run, every glyph at the very place where drawing the character
// alone at its cell puts it. All boxes are filled first, so that no box covers the ink of a
// neighbour that reaches into its cell, as paper never covers ink; a white box on white paper then
// shows nothing and is left out.
//
// With the typed look (Zustand::Schriftbild_Papier) every strike lies as Anschlag_berechnen says,
// as on the sheet: shifted, tilted with its key, in the opacity of its pressure. Strikes of one
// tilt and opacity still go as one glyph run, under the painter turned by that tilt.

#include <QColor>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/Schriftbild.h"

class QPainter;
class QPagedPaintDevice;
struct Zustand;

// What printing needs to know of the paper: the printable area in whole millimetres, its corner's
// offset from the paper's in device pixels, and the resolution.
struct Druckflaeche {
    int Breite_mm = 0;
    int Hoehe_mm = 0;
    int Offset_X = 0;
    int Offset_Y = 0;
    double Aufloesung = 0;  // device pixels per inch
};

// The printable area of a printer or a PDF writer.
Druckflaeche Druckflaeche_von(const QPagedPaintDevice& geraet);

// Paints pages onto a painter that is active on a device of the given area; keeps what it has
// laid out for the pages that follow on the same device.
class Seitenmaler {
  public:
    Seitenmaler(const Zustand& z, QPainter& maler, const Druckflaeche& flaeche);

    // The page `seite` (from 1) onto the painter's current page.
    void Seite_malen(int seite);

  private:
    // A character as it is set alone: its glyphs (usually one; a mark alone may bring a dotted
    // circle) relative to the top-left corner of its cell, and its background box.
    struct Glyphe {
        int schrift;  // the face (Zeichenschnitt)
        quint32 index;
        QPointF ort;
    };
    struct Zeichenbild {
        std::vector<Glyphe> glyphen;
        QRectF hintergrund;
    };
    const Zeichenbild& Bild(char16_t zeichen, std::uint8_t attribut);

    // What a page puts on paper, gathered before it is drawn: the background boxes by colour,
    // the glyphs by font and ink.
    struct Kastengruppe {
        QRgb farbe;
        std::vector<QRectF> kaesten;
    };
    struct Glyphengruppe {
        int schrift;
        QRgb tinte;
        int kippstufe;  // the painter is turned by it; the places are given in its turned frame
        std::vector<quint32> glyphen;
        std::vector<QPointF> orte;
    };
    void Stil_setzen(std::uint8_t attribut, bool mit_hintergrund);
    // `sammeln`: into the page's groups; otherwise drawn after everything before it.
    void Zeichen_setzen(const QPointF& zelle, char16_t zeichen, std::uint8_t attribut, bool sammeln,
                        const Anschlagsort& ort);
    Glyphengruppe& Glyphengruppe_fuer(int schrift, QRgb tinte, int kippstufe);
    std::vector<QRectF>& Kaesten_fuer(QRgb farbe);
    // The boxes, then the glyphs on them.
    void Ausgeben();

    const Zustand& z_;
    QPainter& maler_;
    Druckflaeche flaeche_;
    std::unordered_map<std::uint32_t, Zeichenbild> bilder_;
    std::vector<Kastengruppe> kaesten_;
    std::vector<Glyphengruppe> glyphen_;
    QRgb tinte_ = 0;
    std::optional<QRgb> kastenfarbe_;  // the background of the character being set
    std::uint32_t tintenwert_ = 0;     // the last ink, which colour indices 5 and 6 keep
    int schriftpixel_ = 0;
    // The typed look: the column pitch in device pixels, the strikes counted per cell so far, and
    // the groups of the page by font, ink and tilt.
    double teilung_ = 0;
    std::vector<int> schichten_;
    std::unordered_map<std::uint64_t, std::size_t> gruppen_;
};
