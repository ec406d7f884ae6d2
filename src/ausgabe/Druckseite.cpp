#include "Druckseite.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>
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
                                 bool sammeln, const Anschlagsort& ort) {
    const Zeichenbild& bild = Bild(zeichen, attribut);
    const QPointF ecke(Wie_Qt_setzt(zelle.x()), Wie_Qt_setzt(zelle.y()));
    QRgb tinte = tinte_;
    int kippstufe = 0;
    QTransform zurueck;  // from the page into the frame turned by the tilt
    QPointF schub;
    QPointF mitte;
    if (z_.Schriftbild_Papier) {
        const Anschlag a = Anschlag_berechnen(ort, zeichen, attribut);
        tinte = qRgba(qRed(tinte_), qGreen(tinte_), qBlue(tinte_),
                      static_cast<int>(std::lround(a.deckung * 255)));
        kippstufe = a.kippstufe;
        zurueck.rotate(-kippstufe * Schriftbild::Kippung_Grad);
        schub = QPointF(a.dx, a.dy) * teilung_;
        mitte = bild.hintergrund.center();
    }
    for (const Glyphe& g : bild.glyphen) {
        // Strikes of one ink lie on each other alike in any order, whatever their opacity: only
        // another ink or face must wait for what came before it.
        const bool wie_zuletzt = !glyphen_.empty() && glyphen_.back().schrift == g.schrift &&
                                 (glyphen_.back().tinte & RGB_MASK) == (tinte & RGB_MASK);
        if (!wie_zuletzt && !sammeln) Ausgeben();
        Glyphengruppe& gruppe = Glyphengruppe_fuer(g.schrift, tinte, kippstufe);
        gruppe.glyphen.push_back(g.index);
        if (z_.Schriftbild_Papier) {
            // Turned about the middle of the character's box: the glyph's point in the turned
            // frame is the box's middle brought there, and the point's offset from the middle.
            // On the device's pixels, as a printer sets ink on its dots: the shifts of the
            // strikes would otherwise give every glyph of a PDF a place of many digits, which
            // the compression of its page finds no pattern in.
            const QPointF ort = zurueck.map(ecke + schub + mitte) + (g.ort - mitte);
            gruppe.orte.push_back(QPointF(std::round(ort.x()), std::round(ort.y())));
        } else {
            gruppe.orte.push_back(ecke + g.ort);
        }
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

Seitenmaler::Glyphengruppe& Seitenmaler::Glyphengruppe_fuer(int schrift, QRgb tinte,
                                                            int kippstufe) {
    if (z_.Schriftbild_Papier) {
        // Strikes spread over many opacities and tilts: the groups are found by their key.
        const std::uint64_t schluessel =
            (std::uint64_t(static_cast<std::uint32_t>(schrift)) << 36) |
            (std::uint64_t(kippstufe + 8) << 32) | tinte;
        const auto [stelle, neu] = gruppen_.try_emplace(schluessel, glyphen_.size());
        if (neu) glyphen_.push_back(Glyphengruppe{schrift, tinte, kippstufe, {}, {}});
        return glyphen_[stelle->second];
    }
    // Mostly the group of the character before.
    auto gruppe = std::find_if(glyphen_.rbegin(), glyphen_.rend(), [&](const Glyphengruppe& g) {
        return g.schrift == schrift && g.tinte == tinte;
    });
    if (gruppe != glyphen_.rend()) return *gruppe;
    return glyphen_.emplace_back(Glyphengruppe{schrift, tinte, 0, {}, {}});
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
        if (gruppe.kippstufe != 0) {
            maler_.save();
            maler_.rotate(gruppe.kippstufe * Schriftbild::Kippung_Grad);
            maler_.drawGlyphRun(QPointF(0, 0), glyphen);
            maler_.restore();
        } else {
            maler_.drawGlyphRun(QPointF(0, 0), glyphen);
        }
    }
    kaesten_.clear();
    glyphen_.clear();
    gruppen_.clear();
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
    teilung_ = g.Spaltenbreite * pixel;
    const int spalten = z_.Spalten_max + 1;
    if (z_.Schriftbild_Papier) {
        schichten_.assign(static_cast<std::size_t>((z_.Zeilen_max + 1) * spalten), 0);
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
                           zellen[c].attribut, true, {seite, zeile, c, 0});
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
        // Its place among the strikes on its cell: the overstrikes before it there, and one.
        int schicht = 0;
        if (z_.Schriftbild_Papier) {
            schicht = ++schichten_[static_cast<std::size_t>(x.Zeile * spalten + x.spalte)];
        }
        Zeichen_setzen(punkt(g.Spalten_X[x.spalte], g.Zeilen_Y[x.Zeile]), x.Zeichen, x.attribut,
                       false, {seite, x.Zeile, x.spalte, schicht});
    }
    Ausgeben();
}
