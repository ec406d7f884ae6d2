#pragma once
// A page on paper the plain way, as the check of the printed page compares with it: each
// character drawn alone as a text at its cell, on the typewriter face's baseline, its box filled
// under it, the overstrikes after all of them, without boxes.

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ausgabe/Druckseite.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "bedienteile/Farben.h"
#include "bedienteile/Zeichenschrift.h"
#include "model/Farbband.h"
#include "model/Zustand.h"

// Each character of the page drawn alone as a text at its point on the baseline, in the face
// chosen for it (named by the family Qt reports for it), its box filled under it; the
// overstrikes after all of them, without boxes. Qt places a text at its point in 64ths of a pixel,
// cut toward zero, and so are the boxes.
inline void Zeichenweise_malen(const Zustand& z, int seite, QPainter& maler,
                               const Druckflaeche& f) {
    const Druckgeometrie g =
        Druckgeometrie_berechnen(z, f.Breite_mm, f.Hoehe_mm, f.Offset_X, f.Offset_Y);
    const double pixel = f.Aufloesung / 254.0;
    const int schriftpixel = static_cast<int>(g.Schrifthoehe * pixel);
    auto gesetzt = [](double v) { return std::trunc(v * 64) / 64; };
    std::uint32_t tinte = 0;
    // The typewriter face's metrics by style: bold and italic are the attribute's bits 3 and 4.
    const QFontMetricsF typenmasse[] = {
        QFontMetricsF(Zellenschrift(z.Schriftart, schriftpixel, 0)),
        QFontMetricsF(Zellenschrift(z.Schriftart, schriftpixel, Attribut::Fett)),
        QFontMetricsF(Zellenschrift(z.Schriftart, schriftpixel, Attribut::Kursiv)),
        QFontMetricsF(
            Zellenschrift(z.Schriftart, schriftpixel, Attribut::Fett | Attribut::Kursiv))};
    auto zeichen = [&](int x, int y, char16_t k, std::uint8_t attribut, bool kasten) {
        tinte = Farbbandtinte(attribut, tinte);
        const Zeichenglyphe glyphe = Zeichenglyphe_waehlen(z.Schriftart, attribut, k);
        if (glyphe.schnitt < 0) return;
        QFont schrift(Zeichenschnitt(glyphe.schnitt, schriftpixel).familyName());
        schrift.setPixelSize(schriftpixel);
        schrift.setBold((attribut & Attribut::Fett) != 0);
        schrift.setItalic((attribut & Attribut::Kursiv) != 0);
        schrift.setKerning(false);
        schrift.setStyleStrategy(QFont::NoFontMerging);
        // Asked for the family itself first, as the program asks for its faces: Qt keeps the face
        // it found first for a font for every script, and a font first asked for a Syriac letter
        // would set everything in a Syriac face.
        QRawFont::fromFont(schrift);
        const QFontMetricsF& typen = typenmasse[(attribut >> 3) & 3];
        const QString text(QChar(k == u'\t' || k == u'\r' ? u' ' : k));
        const QPointF ecke(gesetzt(x * pixel), gesetzt(-y * pixel));
        if (kasten) {
            const bool markiert = (attribut & Attribut::Markiert) != 0;
            maler.fillRect(
                QRectF(ecke.x(), ecke.y(), QFontMetricsF(schrift).horizontalAdvance(text),
                       typen.ascent() + typen.descent()),
                Bildschirmfarbe(markiert ? z.Markierungsfarbe : z.Papierfarbe));
        }
        maler.setFont(schrift);
        maler.setPen(Bildschirmfarbe(tinte));
        maler.drawText(ecke + QPointF(0, typen.ascent()), text);
    };
    const int erste = z.Zeile_im_Feld(seite, 0);
    for (int zeile = 0; zeile <= z.Zeilen_max && zeile < Positionen_max; ++zeile) {
        for (int c = 0; c <= z.Spalten_max && c < Positionen_max; ++c) {
            const TBuchstabe& b = z.BuchstabenFeld(erste + zeile, c);
            if (!b.frei()) zeichen(g.Spalten_X[c], g.Zeilen_Y[zeile], b.Zeichen, b.attribut, true);
        }
    }
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) {
        const XBuchstabe& x = z.XFeld[i];
        if (x.frei() || x.seite != seite || x.spalte < 0 || x.spalte > z.Spalten_max ||
            x.Zeile < 0 || x.Zeile > z.Zeilen_max) {
            continue;
        }
        zeichen(g.Spalten_X[x.spalte], g.Zeilen_Y[x.Zeile], x.Zeichen, x.attribut, false);
    }
}
