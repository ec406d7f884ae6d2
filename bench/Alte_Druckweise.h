/*
 * Draws one page through a caller's QPainter: geometry comes from the state and print area, then
 * every occupied grid cell, then the overstrikes. Cells get an opaque background in paper or
 * marking colour, and font, pen and background change only when a cell's attribute differs from
 * the last one set. Overstrikes follow with a transparent background, so they lie over the cells.
 * The painter ends in opaque mode.
 */
#pragma once
// Printing a page as it was done before glyph runs: one text call per character, each laid out
// anew in a box at its cell, on an opaque background. Kept as the yardstick for the benchmark
// and for the test that the characters still land exactly where they did.

#include <QPainter>

#include "ausgabe/Druckseite.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "bedienteile/Farben.h"
#include "model/Farbband.h"
#include "model/Zustand.h"

inline void Seite_malen_wie_frueher(const Zustand& z, int seite, QPainter& maler,
                                    const Druckflaeche& f) {
    const Druckgeometrie g =
        Druckgeometrie_berechnen(z, f.Breite_mm, f.Hoehe_mm, f.Offset_X, f.Offset_Y);
    const double pixel = f.Aufloesung / 254.0;
    // Scales by Aufloesung / 254 and negates y, so a larger Zeilen_Y lands higher; at Aufloesung
    // 1200, a value of 254 maps to 1200.
    const auto punkt = [pixel](int x, int y) { return QPointF(x * pixel, -y * pixel); };

    const int schriftpixel = static_cast<int>(g.Schrifthoehe * pixel);
    const auto zeichen = [&](const QPointF& ort, char16_t k) {
        // With TextDontClip the glyph is never cut at its ten-column, two-line box; the cell's
        // point is the box's top-left corner.
        maler.drawText(QRectF(ort, QSizeF(10 * g.Spaltenbreite * pixel, g.Zeilenhoehe * 2 * pixel)),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(QChar(k)));
    };
    const auto stil = [&](std::uint8_t attribut, Farbe& tinte) {
        // The new ink is computed from the previous one, so tinte carries over from cell to cell
        // and into the overstrikes.
        tinte = Farbbandtinte(attribut, tinte);
        maler.setFont(Zellenschrift(z.Schriftart, schriftpixel, attribut));
        maler.setPen(Bildschirmfarbe(tinte));
    };

    Farbe tinte = 0;
    maler.setPen(Qt::black);
    maler.setFont(Zellenschrift(z.Schriftart, schriftpixel, 0));
    maler.setBackgroundMode(Qt::OpaqueMode);
    const int erste = z.Zeile_im_Feld(seite, 0);
    bool gemerkt = false;
    std::uint8_t gemerktes = 0;
    for (int zeile = 0; zeile <= z.Zeilen_max && zeile < Positionen_max; ++zeile) {
        const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(erste + zeile);
        for (int c = 0; c <= z.Spalten_max && c < Positionen_max; ++c) {
            if (zellen[c].frei()) continue;
            // gemerkt makes the first occupied cell set the style.
            if (!gemerkt || zellen[c].attribut != gemerktes) {
                stil(zellen[c].attribut, tinte);
                const bool markiert = (zellen[c].attribut & Attribut::Markiert) != 0;
                maler.setBackground(Bildschirmfarbe(markiert ? z.Markierungsfarbe : z.Papierfarbe));
                gemerkt = true;
                gemerktes = zellen[c].attribut;
            }
            zeichen(punkt(g.Spalten_X[c], g.Zeilen_Y[zeile]), zellen[c].Zeichen);
        }
    }
    maler.setBackgroundMode(Qt::TransparentMode);
    // Index 0 is skipped, and each entry is restyled without the cache.
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) {
        const XBuchstabe& x = z.XFeld[i];
        if (x.frei() || x.seite != seite || x.spalte < 0 || x.spalte > z.Spalten_max ||
            x.Zeile < 0 || x.Zeile > z.Zeilen_max) {
            continue;
        }
        stil(x.attribut, tinte);
        zeichen(punkt(g.Spalten_X[x.spalte], g.Zeilen_Y[x.Zeile]), x.Zeichen);
    }
    maler.setBackgroundMode(Qt::OpaqueMode);
}
