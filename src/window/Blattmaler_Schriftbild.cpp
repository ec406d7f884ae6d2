// The typed look on the sheet: each strike's ink from a mask of its character, laid on in its
// own opacity at its own shift and tilt (Anschlag_berechnen), over the boxes of the marked
// characters.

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
// The faintest ink a mask keeps, of 255.
constexpr unsigned Tinte_min = 4;

// Rounds to the nearest integer, halves away from zero, without a call into the library.
int Gerundet(double v) {
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

quint32 Maskenschluessel(char16_t zeichen, std::uint8_t stil, int phase_x, int phase_y) {
    return quint32{zeichen} | (quint32{stil} << 16) | (static_cast<quint32>(phase_x) << 24) |
           (static_cast<quint32>(phase_y) << 28);
}

// Lays ink of the opacity `a` (0 to 255) over an opaque pixel, two channels at a time.
QRgb Auftragen(QRgb tinte, unsigned a, QRgb ziel) {
    const unsigned rest = 255 - a;
    unsigned rb = (tinte & 0xFF00FF) * a + (ziel & 0xFF00FF) * rest;
    rb = ((rb + ((rb >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    unsigned g = ((tinte >> 8) & 0xFF) * a + ((ziel >> 8) & 0xFF) * rest;
    g = ((g + (g >> 8) + 0x80) >> 8) & 0xFF;
    return 0xFF000000u | rb | (g << 8);
}
}  // namespace

Blattmaler::Schub Blattmaler::Schub_von(const Anschlag& a) const {
    // Quarter pixels; shifting right floors also below zero.
    const auto viertel_x = Gerundet(a.dx * anlage_.teilung * Phasen);
    const auto viertel_y = Gerundet(a.dy * anlage_.teilung * Phasen);
    return {viertel_x & (Phasen - 1), viertel_y & (Phasen - 1),
            std::clamp(viertel_x >> 2, -schub_max_, schub_max_),
            std::clamp(viertel_y >> 2, -schub_max_, schub_max_)};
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
    // Ink too faint to show after a light strike is left out.
    auto deckung = [](QRgb p) {
        const auto a = static_cast<unsigned>(qAlpha(p));
        return a < Tinte_min ? 0u : a;
    };
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        int erste = innen.left();
        int letzte = innen.right();
        while (erste <= letzte && deckung(zeile[erste]) == 0) ++erste;
        while (letzte >= erste && deckung(zeile[letzte]) == 0) --letzte;
        if (erste > letzte) continue;
        m.laeufe.push_back({erste - rand_, y - rand_, letzte - erste + 1, m.deckungen.size()});
        for (int x = erste; x <= letzte; ++x) {
            m.deckungen.push_back(static_cast<std::uint8_t>(deckung(zeile[x])));
        }
        m.reichweite |= QRect(erste - rand_, y - rand_, letzte - erste + 1, 1);
    }
    return m;
}

const Blattmaler::Maske& Blattmaler::maske(char16_t zeichen, std::uint8_t attribut, int phase_x,
                                           int phase_y) {
    const std::uint8_t stil = attribut & (Attribut::Fett | Attribut::Kursiv);
    const bool latein = zeichen < 0x100 && !masken_latein_.empty();
    const std::size_t platz = (Stilnummer(stil) << 12) |
                              static_cast<std::size_t>((phase_x * Phasen + phase_y) << 8) |
                              (zeichen & 0xFFu);
    if (latein && masken_latein_[platz]) return *masken_latein_[platz];
    const quint32 schluessel = Maskenschluessel(zeichen, stil, phase_x, phase_y);
    auto it = masken_.find(schluessel);
    if (it == masken_.end()) {
        it = masken_.emplace(schluessel, Maske_rendern(zeichen, stil, phase_x, phase_y)).first;
    }
    // The map keeps its entries where they are.
    if (latein) masken_latein_[platz] = &it->second;
    return it->second;
}

void Blattmaler::Kasten_setzen(const Flaeche& f, char16_t zeichen, std::uint8_t attribut, int x,
                               int y, const QRect& ausschnitt) {
    if ((attribut & Attribut::Markiert) == 0 || markierung_ == papier_) return;
    const Maske& m = maske(zeichen, attribut, 0, 0);
    Fuellen(f, QRect(x, y, m.kern_breite, m.kern_hoehe), ausschnitt, markierfarbe_);
}

void Blattmaler::Anschlag_setzen(const Flaeche& f, char16_t zeichen, std::uint8_t attribut,
                                 const Anschlagsort& ort, int x, int y, const QRect& ausschnitt) {
    const Anschlag a = Anschlag_berechnen(ort, zeichen, attribut);
    const Schub s = Schub_von(a);
    const Maske& m = maske(zeichen, attribut, s.phase_x, s.phase_y);
    const int bx = x + s.x;
    const int by = y + s.y;
    const QRect reichweite = m.reichweite.translated(bx, by);
    if (!reichweite.intersects(ausschnitt)) return;
    const QRgb tinte = tinten_[attribut & Attribut::Farbmaske];
    const auto deckung = static_cast<unsigned>(Gerundet(a.deckung * 256));
    // Each point is checked only when the strike reaches beyond the area.
    const bool ganz = ausschnitt.contains(reichweite);
    const int links = ausschnitt.left();
    const int rechts = ausschnitt.right();
    const int oben = ausschnitt.top();
    const int unten = ausschnitt.bottom();
    for (const Tintenlauf& l : m.laeufe) {
        const int py = by + l.dy;
        const int anfang = bx + l.dx;
        int von = anfang;
        int bis = anfang + l.laenge - 1;
        const std::uint8_t* deckungen = m.deckungen.data() + l.anfang;
        if (!ganz) {
            if (py < oben || py > unten) continue;
            von = std::max(von, links);
            bis = std::min(bis, rechts);
        }
        QRgb* zeile = f.zeile(py);
        for (int px = von; px <= bis; ++px) {
            const unsigned d = deckungen[px - anfang];
            if (d != 0) zeile[px] = Auftragen(tinte, (d * deckung) >> 8, zeile[px]);
        }
    }
}

QRect Blattmaler::Anschlagbereich(char16_t zeichen, std::uint8_t attribut, const Anschlagsort& ort,
                                  bool durchsichtig, int x, int y) {
    const Schub s = Schub_von(Anschlag_berechnen(ort, zeichen, attribut));
    const Maske& m = maske(zeichen, attribut, s.phase_x, s.phase_y);
    QRect bereich = m.reichweite.translated(x + s.x, y + s.y);
    if (!durchsichtig && (attribut & Attribut::Markiert) && m.kern_breite > 0 && m.kern_hoehe > 0) {
        bereich |= QRect(x, y, m.kern_breite, m.kern_hoehe);
    }
    return bereich;
}

int Blattmaler::Schicht_von(std::size_t i, const XBuchstabe& x) const {
    const auto zelle = static_cast<std::size_t>(x.Zeile * (anlage_.spalten_max + 1) + x.spalte);
    int schicht = 1;
    for (int j = ueberschlag_erster_[zelle]; j >= 0 && static_cast<std::size_t>(j) < i;
         j = ueberschlag_naechster_[static_cast<std::size_t>(j)]) {
        ++schicht;
    }
    return schicht;
}

QRect Blattmaler::Ueberschlag_aenderung_im_Schriftbild(std::size_t i, const XBuchstabe& neu) {
    auto bereich = [&](const XBuchstabe& x, int schicht) {
        return Anschlagbereich(x.Zeichen, x.attribut, {x.seite, x.Zeile, x.spalte, schicht}, true,
                               spalten_x_[static_cast<std::size_t>(x.spalte)],
                               zeilen_y_[static_cast<std::size_t>(x.Zeile)]);
    };
    const XBuchstabe& alt = ueberschlaege_[i];
    QRect ergebnis;
    if (Zeichenbar(alt)) ergebnis |= bereich(alt, Schicht_von(i, alt));
    if (Zeichenbar(neu)) ergebnis |= bereich(neu, Schicht_von(i, neu));
    const bool gleiche_zelle =
        Zeichenbar(alt) && Zeichenbar(neu) && alt.Zeile == neu.Zeile && alt.spalte == neu.spalte;
    if (gleiche_zelle) return ergebnis;
    // The later strikes on the cell it leaves or comes to move one place up or down.
    for (const XBuchstabe* x : {&alt, &neu}) {
        if (!Zeichenbar(*x)) continue;
        const int spalten = anlage_.spalten_max + 1;
        int schicht = 1;
        for (int j = ueberschlag_erster_[static_cast<std::size_t>(x->Zeile * spalten + x->spalte)];
             j >= 0; j = ueberschlag_naechster_[static_cast<std::size_t>(j)], ++schicht) {
            if (static_cast<std::size_t>(j) <= i) continue;
            const XBuchstabe& spaeter = ueberschlaege_[static_cast<std::size_t>(j)];
            for (int s = std::max(1, schicht - 1); s <= schicht + 1; ++s) {
                ergebnis |= bereich(spaeter, s);
            }
        }
    }
    return ergebnis;
}
