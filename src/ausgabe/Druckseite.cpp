#include "Druckseite.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ausgabe/logik/Druckgeometrie.h"
#include "bedienteile/Farben.h"
#include "bedienteile/Zeichenschrift.h"
#include "model/Farbband.h"
#include "model/Zustand.h"

namespace {
// Qt places a text at its point in 64ths of a pixel, cut toward zero; a glyph placed here lands
// where the character drawn alone at its cell would.
double Wie_Qt_setzt(double v) {
    return std::trunc(v * 64) / 64;
}
}  // namespace

Druckflaeche Druckflaeche_von(const QPagedPaintDevice& geraet) {
    const double aufloesung = geraet.logicalDpiX();
    const QPageLayout layout = geraet.pageLayout();
    const QRect papier = layout.fullRectPixels(static_cast<int>(aufloesung));
    const QRect druckbar = layout.paintRectPixels(static_cast<int>(aufloesung));
    return {geraet.widthMM(), geraet.heightMM(), druckbar.left() - papier.left(),
            druckbar.top() - papier.top(), aufloesung};
}

Seitenmaler::Seitenmaler(const Zustand& z, QPainter& maler, const Druckflaeche& flaeche)
    : z_(z), maler_(maler), flaeche_(flaeche) {}

const Seitenmaler::Zeichenbild& Seitenmaler::Bild(char16_t zeichen, std::uint8_t attribut) {
    const std::uint8_t stil = attribut & (Attribut::Fett | Attribut::Kursiv);
    const std::uint32_t schluessel = (std::uint32_t{stil} << 16) | zeichen;
    if (const auto gefunden = bilder_.find(schluessel); gefunden != bilder_.end()) {
        return gefunden->second;
    }
    // Set as the screen sets it, on the typewriter face's baseline whichever face the glyphs
    // come from, over a box as high as the typewriter face and as wide as the character advances.
    Zeichenbild bild;
    const Zeichenglyphe g = Zeichenglyphe_waehlen(z_.Schriftart, stil, zeichen);
    const Zeichensatz satz = ::Zeichen_setzen(g, schriftpixel_);
    if (!satz.glyphen.empty()) {
        const QRawFont haupt = Zeichenschnitt(g.hauptschnitt, schriftpixel_);
        const QPointF grundlinie(0, haupt.ascent());
        for (std::size_t i = 0; i < satz.glyphen.size(); ++i) {
            bild.glyphen.push_back({g.schnitt, satz.glyphen[i], grundlinie + satz.orte[i]});
        }
        bild.hintergrund = QRectF(0, 0, satz.vorschub, haupt.ascent() + haupt.descent());
    }
    return bilder_.emplace(schluessel, std::move(bild)).first->second;
}

void Seitenmaler::Stil_setzen(std::uint8_t attribut, bool mit_hintergrund) {
    tintenwert_ = Farbbandtinte(attribut, tintenwert_);
    tinte_ = Bildschirmfarbe(tintenwert_).rgba();
    kastenfarbe_.reset();
    if (!mit_hintergrund) return;
    const bool markiert = (attribut & Attribut::Markiert) != 0;
    const QRgb papier = Bildschirmfarbe(markiert ? z_.Markierungsfarbe : z_.Papierfarbe).rgba();
    // Under the ink, a white box on white paper shows nothing.
    if (papier != QColor(Qt::white).rgba()) kastenfarbe_ = papier;
}

void Seitenmaler::Zeichen_setzen(const QPointF& zelle, char16_t zeichen, std::uint8_t attribut,
                                 bool sammeln) {
    const Zeichenbild& bild = Bild(zeichen, attribut);
    const QPointF ecke(Wie_Qt_setzt(zelle.x()), Wie_Qt_setzt(zelle.y()));
    for (const Glyphe& g : bild.glyphen) {
        const bool wie_zuletzt = !glyphen_.empty() && glyphen_.back().schrift == g.schrift &&
                                 glyphen_.back().tinte == tinte_;
        if (!wie_zuletzt && !sammeln) Ausgeben();
        Glyphengruppe& gruppe = Glyphengruppe_fuer(g.schrift);
        gruppe.glyphen.push_back(g.index);
        gruppe.orte.push_back(ecke + g.ort);
    }
    if (!kastenfarbe_ || bild.glyphen.empty()) return;
    std::vector<QRectF>& kaesten = Kaesten_fuer(*kastenfarbe_);
    const QRectF kasten = bild.hintergrund.translated(ecke);
    // Boxes that touch on one line are filled as one.
    if (!kaesten.empty()) {
        QRectF& letzter = kaesten.back();
        if (letzter.top() == kasten.top() && letzter.height() == kasten.height() &&
            kasten.left() <= letzter.right() && kasten.left() >= letzter.left()) {
            letzter.setRight(std::max(letzter.right(), kasten.right()));
            return;
        }
    }
    kaesten.push_back(kasten);
}

Seitenmaler::Glyphengruppe& Seitenmaler::Glyphengruppe_fuer(int schrift) {
    // Mostly the group of the character before.
    auto gruppe = std::find_if(glyphen_.rbegin(), glyphen_.rend(), [&](const Glyphengruppe& g) {
        return g.schrift == schrift && g.tinte == tinte_;
    });
    if (gruppe != glyphen_.rend()) return *gruppe;
    return glyphen_.emplace_back(Glyphengruppe{schrift, tinte_, {}, {}});
}

std::vector<QRectF>& Seitenmaler::Kaesten_fuer(QRgb farbe) {
    auto gruppe = std::find_if(kaesten_.rbegin(), kaesten_.rend(),
                               [&](const Kastengruppe& k) { return k.farbe == farbe; });
    if (gruppe != kaesten_.rend()) return gruppe->kaesten;
    return kaesten_.emplace_back(Kastengruppe{farbe, {}}).kaesten;
}

void Seitenmaler::Ausgeben() {
    maler_.setPen(Qt::NoPen);
    for (const Kastengruppe& gruppe : kaesten_) {
        maler_.setBrush(QColor::fromRgba(gruppe.farbe));
        maler_.drawRects(gruppe.kaesten.data(), static_cast<int>(gruppe.kaesten.size()));
    }
    for (const Glyphengruppe& gruppe : glyphen_) {
        QGlyphRun glyphen;
        glyphen.setRawFont(Zeichenschnitt(gruppe.schrift, schriftpixel_));
        glyphen.setRawData(gruppe.glyphen.data(), gruppe.orte.data(),
                           static_cast<int>(gruppe.glyphen.size()));
        maler_.setPen(QColor::fromRgba(gruppe.tinte));
        maler_.drawGlyphRun(QPointF(0, 0), glyphen);
    }
    kaesten_.clear();
    glyphen_.clear();
}

void Seitenmaler::Seite_malen(int seite) {
    const Druckgeometrie g = Druckgeometrie_berechnen(z_, flaeche_.Breite_mm, flaeche_.Hoehe_mm,
                                                      flaeche_.Offset_X, flaeche_.Offset_Y);
    // Tenths of a millimetre, y upwards, to device pixels, y downwards.
    const double pixel = flaeche_.Aufloesung / 254.0;
    const auto punkt = [pixel](int x, int y) { return QPointF(x * pixel, -y * pixel); };
    const int schriftpixel = static_cast<int>(g.Schrifthoehe * pixel);
    if (schriftpixel != schriftpixel_) {
        bilder_.clear();
        schriftpixel_ = schriftpixel;
    }

    // The grid's characters: all backgrounds, then all ink on top, gathered by font and ink.
    tintenwert_ = 0;
    const int erste = z_.Zeile_im_Feld(seite, 0);
    bool gemerkt = false;
    std::uint8_t gemerktes = 0;
    for (int zeile = 0; zeile <= z_.Zeilen_max && zeile < Positionen_max; ++zeile) {
        const TBuchstabe* zellen = z_.BuchstabenFeld.Zeile(erste + zeile);
        for (int c = 0; c <= z_.Spalten_max && c < Positionen_max; ++c) {
            if (zellen[c].frei()) continue;
            if (!gemerkt || zellen[c].attribut != gemerktes) {
                Stil_setzen(zellen[c].attribut, true);
                gemerkt = true;
                gemerktes = zellen[c].attribut;
            }
            Zeichen_setzen(punkt(g.Spalten_X[c], g.Zeilen_Y[zeile]), zellen[c].Zeichen,
                           zellen[c].attribut, true);
        }
    }
    Ausgeben();
    // Overstrikes on top, without background, each over what was struck before it; entry 0 is
    // never printed.
    gemerkt = false;
    for (std::size_t i = 1; i < z_.XFeld.size(); ++i) {
        const XBuchstabe& x = z_.XFeld[i];
        if (x.frei() || x.seite != seite || x.spalte < 0 || x.spalte > z_.Spalten_max ||
            x.Zeile < 0 || x.Zeile > z_.Zeilen_max) {
            continue;
        }
        if (!gemerkt || x.attribut != gemerktes) {
            Stil_setzen(x.attribut, false);
            gemerkt = true;
            gemerktes = x.attribut;
        }
        Zeichen_setzen(punkt(g.Spalten_X[x.spalte], g.Zeilen_Y[x.Zeile]), x.Zeichen, x.attribut,
                       false);
    }
    Ausgeben();
}
