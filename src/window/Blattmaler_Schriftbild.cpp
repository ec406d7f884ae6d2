// The typed look on the sheet: each strike's ink from a mask of its character, laid on in its
// own opacity at its own shift (Anschlag_berechnen), over the box a grid character stands on.

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "Blattmaler.h"
#include "bedienteile/Farben.h"
#include "bedienteile/Zeichenschrift.h"

namespace {
// A strike's shift is placed to a quarter of a device pixel.
constexpr int Phasen = 4;

quint32 Maskenschluessel(char16_t zeichen, std::uint8_t stil, int phase_x, int phase_y) {
    return quint32{zeichen} | (quint32{stil} << 16) | (static_cast<quint32>(phase_x) << 24) |
           (static_cast<quint32>(phase_y) << 28);
}

// Lays ink of the opacity `a` (0 to 255) over an opaque pixel.
QRgb Auftragen(QRgb tinte, unsigned a, QRgb ziel) {
    const unsigned rest = 255 - a;
    auto kanal = [&](unsigned t, unsigned d) {
        const unsigned v = t * a + d * rest + 128;
        return static_cast<int>((v + (v >> 8)) >> 8);
    };
    return qRgb(kanal(qRed(tinte), qRed(ziel)), kanal(qGreen(tinte), qGreen(ziel)),
                kanal(qBlue(tinte), qBlue(ziel)));
}
}  // namespace

Blattmaler::Schub Blattmaler::Schub_von(const Anschlag& a) const {
    auto teilen = [&](double verschiebung, int& phase, int& ganz) {
        const auto viertel = static_cast<int>(std::lround(verschiebung * anlage_.teilung * Phasen));
        ganz = std::clamp(static_cast<int>(std::floor(static_cast<double>(viertel) / Phasen)),
                          -schub_max_, schub_max_);
        phase =
            viertel - static_cast<int>(std::floor(static_cast<double>(viertel) / Phasen)) * Phasen;
    };
    Schub s{};
    teilen(a.dx, s.phase_x, s.x);
    teilen(a.dy, s.phase_y, s.y);
    return s;
}

Blattmaler::Maske Blattmaler::Maske_rendern(char16_t zeichen, std::uint8_t attribut, int phase_x,
                                            int phase_y) const {
    const Stilmasse& masse = stilmasse_[Stilnummer(attribut)];
    const Zeichensatz satz =
        Zeichen_setzen(Zeichenglyphe_waehlen(familie_, attribut, zeichen), pixelgroesse_);
    Maske m;
    m.kern_breite = std::clamp(qRound(satz.vorschub), 0, wirk_breite_ - rand_);
    m.kern_hoehe = std::clamp(masse.hoehe, 0, wirk_hoehe_ - rand_);
    if (satz.glyphen.empty()) return m;

    // The glyphs as the sheet's tiles draw them (a glyph's outline may depend on what its face
    // drew before), then moved by the quarter pixels of the phase and turned about the middle of
    // the character's box as the printed page turns it.
    QImage glyphen(wirk_breite_, wirk_hoehe_, QImage::Format_ARGB32_Premultiplied);
    glyphen.fill(Qt::transparent);
    {
        QPainter p(&glyphen);
        QGlyphRun lauf;
        lauf.setRawFont(satz.schnitt);
        lauf.setRawData(satz.glyphen.data(), satz.orte.data(),
                        static_cast<int>(satz.glyphen.size()));
        p.setPen(Qt::black);
        p.drawGlyphRun(QPointF(rand_, rand_ + masse.oberlaenge), lauf);
    }
    QImage bild(wirk_breite_, wirk_hoehe_, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(static_cast<double>(phase_x) / Phasen, static_cast<double>(phase_y) / Phasen);
        const int stufe = Typenhebel(zeichen).kippstufe;
        if (stufe != 0) {
            // The middle of the box as the printed page has it, from the typewriter face's own
            // measures around the baseline.
            const Zeichenglyphe g = Zeichenglyphe_waehlen(familie_, attribut, zeichen);
            const QRawFont haupt = Zeichenschnitt(g.hauptschnitt, pixelgroesse_);
            const QPointF mitte(rand_ + satz.vorschub / 2,
                                rand_ + masse.oberlaenge + (haupt.descent() - haupt.ascent()) / 2);
            p.translate(mitte);
            p.rotate(stufe * Schriftbild::Kippung_Grad);
            p.translate(-mitte);
        }
        p.drawImage(0, 0, glyphen);
    }
    // Ink is kept as far inside the square of influence as a strike may be shifted, so that a
    // shifted strike stays in it.
    const QRect innen = bild.rect().adjusted(schub_max_, schub_max_, -schub_max_, -schub_max_);
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const unsigned a = static_cast<unsigned>(qAlpha(zeile[x]));
            if (a == 0) continue;
            m.punkte.push_back({x - rand_, y - rand_, a});
            m.reichweite |= QRect(x - rand_, y - rand_, 1, 1);
        }
    }
    return m;
}

const Blattmaler::Maske& Blattmaler::maske(char16_t zeichen, std::uint8_t attribut, int phase_x,
                                           int phase_y) {
    const std::uint8_t stil = attribut & (Attribut::Fett | Attribut::Kursiv);
    const quint32 schluessel = Maskenschluessel(zeichen, stil, phase_x, phase_y);
    auto it = masken_.constFind(schluessel);
    if (it == masken_.constEnd()) {
        it = masken_.insert(schluessel, Maske_rendern(zeichen, stil, phase_x, phase_y));
    }
    return *it;
}

void Blattmaler::Anschlag_setzen(const Flaeche& f, char16_t zeichen, std::uint8_t attribut,
                                 const Anschlagsort& ort, bool durchsichtig, int x, int y,
                                 const QRect& ausschnitt) {
    const Anschlag a = Anschlag_berechnen(ort, zeichen, attribut);
    const Schub s = Schub_von(a);
    const Maske& m = maske(zeichen, attribut, s.phase_x, s.phase_y);
    if (!durchsichtig) {
        const Farbe grund = (attribut & Attribut::Markiert) ? markierung_ : papier_;
        Fuellen(f, QRect(x, y, m.kern_breite, m.kern_hoehe), ausschnitt,
                Bildschirmfarbe(grund).rgb());
    }
    const int bx = x + s.x;
    const int by = y + s.y;
    const QRect reichweite = m.reichweite.translated(bx, by);
    if (!reichweite.intersects(ausschnitt)) return;
    const bool ganz = ausschnitt.contains(reichweite);
    const QRgb tinte = Farbbandfarbe(attribut).rgb();
    const auto deckung = static_cast<unsigned>(std::lround(a.deckung * 256));
    for (const Tintenpunkt& p : m.punkte) {
        const int px = bx + p.dx;
        const int py = by + p.dy;
        if (!ganz && !ausschnitt.contains(px, py)) continue;
        QRgb& ziel = f.zeile(py)[px];
        ziel = Auftragen(tinte, (p.deckung * deckung) >> 8, ziel);
    }
}

QRect Blattmaler::Anschlagbereich(char16_t zeichen, std::uint8_t attribut, const Anschlagsort& ort,
                                  bool durchsichtig, int x, int y) {
    const Schub s = Schub_von(Anschlag_berechnen(ort, zeichen, attribut));
    const Maske& m = maske(zeichen, attribut, s.phase_x, s.phase_y);
    QRect bereich = m.reichweite.translated(x + s.x, y + s.y);
    if (!durchsichtig && m.kern_breite > 0 && m.kern_hoehe > 0) {
        bereich |= QRect(x, y, m.kern_breite, m.kern_hoehe);
    }
    return bereich;
}

QRect Blattmaler::Zellquadrat(int zeile, int spalte) const {
    return QRect(spalten_x_[static_cast<std::size_t>(spalte)] - rand_,
                 zeilen_y_[static_cast<std::size_t>(zeile)] - rand_, wirk_breite_, wirk_hoehe_);
}
