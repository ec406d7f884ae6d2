#include "Blattmaler.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "bedienteile/Farben.h"
#include "bedienteile/Zeichenschrift.h"
#include "model/Dokument.h"

namespace {
quint32 Schluessel(char16_t zeichen, std::uint8_t attribut, bool durchsichtig) {
    return quint32{zeichen} | (quint32{attribut} << 16) | (quint32{durchsichtig} << 24);
}

// Blends a premultiplied colour over an opaque pixel.
QRgb Mischen(QRgb quelle, QRgb ziel) {
    const unsigned a = qAlpha(quelle);
    const unsigned rest = 255 - a;
    auto kanal = [&](unsigned q, unsigned d) { return q + (d * rest + 127) / 255; };
    return qRgb(static_cast<int>(kanal(qRed(quelle), qRed(ziel))),
                static_cast<int>(kanal(qGreen(quelle), qGreen(ziel))),
                static_cast<int>(kanal(qBlue(quelle), qBlue(ziel))));
}
}  // namespace

int Blattmaler::Geraet(double logisch) const {
    return static_cast<int>(std::lround(logisch * dpr_));
}

void Blattmaler::Fuellen(const Flaeche& f, const QRect& rechteck, const QRect& ausschnitt,
                         QRgb farbe) {
    const QRect r = rechteck & ausschnitt & f.rand;
    if (r.isEmpty()) return;
    // The first row pixel by pixel, the others copied from it: copying runs many times faster.
    QRgb* erste = f.zeile(r.top()) + r.left();
    std::fill_n(erste, r.width(), farbe);
    const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
    for (int y = r.top() + 1; y <= r.bottom(); ++y) {
        std::memcpy(f.zeile(y) + r.left(), erste, bytes);
    }
}

std::size_t Blattmaler::Stilnummer(std::uint8_t attribut) {
    return ((attribut & Attribut::Fett) ? 1u : 0u) | ((attribut & Attribut::Kursiv) ? 2u : 0u);
}

QFont Blattmaler::Schrift(std::uint8_t attribut) const {
    return Zellenschrift(familie_, pixelgroesse_, attribut);
}

void Blattmaler::Kontext_setzen(const Zustand& z, qreal dpr) {
    // The column pitch in whole pixels is the font size in points (at 96 dots per inch). A page
    // of a handful of columns would ask for glyphs as wide as the paper, each tile a picture of
    // hundreds of megabytes: characters stop growing at a size no page of typewriter pitch
    // reaches on any screen.
    const int pixel =
        std::min(static_cast<int>(std::lround(z.Geometrie.Schriftgroesse * 96.0 / 72.0 * dpr)),
                 Schriftpixel_max);
    if (z.Schriftart == familie_ && pixel == pixelgroesse_ && dpr == dpr_ &&
        z.Papierfarbe == papier_ && z.Markierungsfarbe == markierung_) {
        return;
    }
    familie_ = z.Schriftart;
    pixelgroesse_ = pixel;
    dpr_ = dpr;
    papier_ = z.Papierfarbe;
    markierung_ = z.Markierungsfarbe;
    kacheln_.clear();
    masken_.clear();
    masken_latein_.assign(std::size_t{4} << 12, nullptr);
    for (std::size_t i = 0; i < tinten_.size(); ++i) {
        tinten_[i] = Farbbandfarbe(static_cast<std::uint8_t>(i)).rgb();
    }
    markierfarbe_ = Bildschirmfarbe(markierung_).rgb();

    int breite = 1;
    int hoehe = 1;
    for (std::uint8_t stil : {std::uint8_t{0}, Attribut::Fett, Attribut::Kursiv,
                              std::uint8_t(Attribut::Fett | Attribut::Kursiv)}) {
        const QFontMetrics fm(Schrift(stil));
        breite = std::max(breite, fm.maxWidth());
        hoehe = std::max(hoehe, fm.height());
        stilmasse_[Stilnummer(stil)] = {fm.ascent(), fm.height()};
    }
    // Some fonts report metrics many times their size (seen: a line height of 32 em); no glyph
    // of a typewriter page needs more than four times the size, and the tiles stay small.
    breite = std::min(breite, 4 * std::max(1, pixelgroesse_));
    hoehe = std::min(hoehe, 4 * std::max(1, pixelgroesse_));
    // Ink can reach beyond its cell by far less than a whole glyph in any direction.
    rand_ = hoehe;
    wirk_breite_ = 2 * rand_ + breite;
    wirk_hoehe_ = 2 * rand_ + hoehe;
    // A tenth of a column, which is about three quarters of the font size; more for a page of a
    // few columns, whose characters stop growing.
    schub_max_ = pixelgroesse_ / 10 + 2;
}

Blattmaler::Kachel Blattmaler::Kachel_rendern(char16_t zeichen, std::uint8_t attribut,
                                              bool durchsichtig) const {
    const Stilmasse& masse = stilmasse_[Stilnummer(attribut)];
    // The character as every path sets it, in the face chosen for it once.
    const Zeichensatz satz =
        Zeichen_setzen(Zeichenglyphe_waehlen(familie_, attribut, zeichen), pixelgroesse_);

    QImage bild(wirk_breite_, wirk_hoehe_, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    Kachel k;
    {
        QPainter p(&bild);
        if (!durchsichtig) {
            // Some code units advance by nothing or backwards (marks, controls), some by far
            // more than a cell: the opaque part stays inside the tile.
            k.kern_breite = std::clamp(qRound(satz.vorschub), 0, wirk_breite_ - rand_);
            k.kern_hoehe = std::clamp(masse.hoehe, 0, wirk_hoehe_ - rand_);
            const Farbe grund = (attribut & Attribut::Markiert) ? markierung_ : papier_;
            p.fillRect(QRect(rand_, rand_, k.kern_breite, k.kern_hoehe), Bildschirmfarbe(grund));
        }
        if (!satz.glyphen.empty()) {
            // On the typewriter face's baseline, whichever face the glyphs come from.
            QGlyphRun lauf;
            lauf.setRawFont(satz.schnitt);
            lauf.setRawData(satz.glyphen.data(), satz.orte.data(),
                            static_cast<int>(satz.glyphen.size()));
            p.setPen(Farbbandfarbe(attribut));
            p.drawGlyphRun(QPointF(rand_, rand_ + masse.oberlaenge), lauf);
        }
    }
    const QRect kern(rand_, rand_, k.kern_breite, k.kern_hoehe);
    k.kern.reserve(static_cast<std::size_t>(k.kern_breite * k.kern_hoehe));
    for (int y = 0; y < k.kern_hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(rand_ + y));
        for (int x = 0; x < k.kern_breite; ++x) k.kern.push_back(zeile[rand_ + x] | 0xFF000000u);
    }
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (qAlpha(zeile[x]) != 0 && !kern.contains(x, y)) {
                k.rand.push_back({x - rand_, y - rand_, zeile[x]});
            }
        }
    }
    if (k.kern_breite > 0 && k.kern_hoehe > 0)
        k.reichweite = QRect(0, 0, k.kern_breite, k.kern_hoehe);
    for (const Randpunkt& p : k.rand) k.reichweite |= QRect(p.dx, p.dy, 1, 1);
    return k;
}

const Blattmaler::Kachel& Blattmaler::kachel(char16_t zeichen, std::uint8_t attribut,
                                             bool durchsichtig) {
    const quint32 schluessel = Schluessel(zeichen, attribut, durchsichtig);
    auto it = kacheln_.constFind(schluessel);
    if (it == kacheln_.constEnd()) {
        it = kacheln_.insert(schluessel, Kachel_rendern(zeichen, attribut, durchsichtig));
    }
    return *it;
}

void Blattmaler::Kachel_setzen(const Flaeche& f, const Kachel& k, int x, int y,
                               const QRect& ausschnitt) {
    const QRect reichweite = k.reichweite.translated(x, y);
    if (!reichweite.intersects(ausschnitt)) return;
    const int x0 = std::max(x, ausschnitt.left());
    const int x1 = std::min(x + k.kern_breite, ausschnitt.right() + 1);
    if (x0 < x1) {
        const int y0 = std::max(y, ausschnitt.top());
        const int y1 = std::min(y + k.kern_hoehe, ausschnitt.bottom() + 1);
        for (int zy = y0; zy < y1; ++zy) {
            const QRgb* quelle = k.kern.data() + (zy - y) * k.kern_breite + (x0 - x);
            std::memcpy(f.zeile(zy) + x0, quelle, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
        }
    }
    // Each point is checked only when the tile reaches beyond the area.
    const bool ganz = ausschnitt.contains(reichweite);
    const int links = ausschnitt.left();
    const int rechts = ausschnitt.right();
    const int oben = ausschnitt.top();
    const int unten = ausschnitt.bottom();
    for (const Randpunkt& p : k.rand) {
        const int px = x + p.dx;
        const int py = y + p.dy;
        if (!ganz && (px < links || px > rechts || py < oben || py > unten)) continue;
        QRgb& ziel = f.zeile(py)[px];
        ziel = Mischen(p.farbe, ziel);
    }
}

void Blattmaler::Papier_malen(const Flaeche& f, const QRect& ausschnitt) const {
    // Filled row by row in device pixels: a painter on the picture would scale every coordinate
    // by its pixel ratio once more.
    const Anlage& a = anlage_;
    const QRect& blatt = f.rand;
    const int dicke = std::max(1, Geraet(1.0));
    auto rahmen = [&](const QRect& r, QRgb farbe) {
        Fuellen(f, QRect(r.left(), r.top(), r.width(), dicke), ausschnitt, farbe);
        Fuellen(f, QRect(r.left(), r.bottom() - dicke + 1, r.width(), dicke), ausschnitt, farbe);
        Fuellen(f, QRect(r.left(), r.top(), dicke, r.height()), ausschnitt, farbe);
        Fuellen(f, QRect(r.right() - dicke + 1, r.top(), dicke, r.height()), ausschnitt, farbe);
    };
    const QRgb papier = Bildschirmfarbe(a.papier).rgb();
    const QRgb randfarbe = Bildschirmfarbe(a.rand).rgb();
    const QRgb blattrahmen = Bildschirmfarbe(a.rahmen).rgb();
    const QRect& schreibbereich = schreibbereich_;

    if (a.rand == a.papier) {
        Fuellen(f, blatt, ausschnitt, papier);
        rahmen(blatt, blattrahmen);
    } else if (a.fuellen) {
        // The margin around the writing area and the frame; the writing area itself once.
        const QRect innen = schreibbereich & blatt;
        if (innen.isEmpty()) Fuellen(f, blatt, ausschnitt, randfarbe);
        Fuellen(f, QRect(0, 0, blatt.width(), innen.top()), ausschnitt, randfarbe);
        Fuellen(f, QRect(0, innen.bottom() + 1, blatt.width(), blatt.bottom() - innen.bottom()),
                ausschnitt, randfarbe);
        Fuellen(f, QRect(0, innen.top(), innen.left(), innen.height()), ausschnitt, randfarbe);
        Fuellen(
            f, QRect(innen.right() + 1, innen.top(), blatt.right() - innen.right(), innen.height()),
            ausschnitt, randfarbe);
        rahmen(blatt, blattrahmen);
        Fuellen(f, schreibbereich, ausschnitt, papier);
    } else {
        Fuellen(f, blatt, ausschnitt, papier);
        rahmen(blatt, blattrahmen);
        rahmen(schreibbereich, randfarbe);
    }
}

void Blattmaler::Zellen_malen(const Flaeche& f, int zeile_von, int zeile_bis, int spalte_von,
                              int spalte_bis, const QRect& ausschnitt) {
    const int spalten = anlage_.spalten_max + 1;
    // With the typed look the boxes go first and the ink over all of them: two rounds.
    const bool schriftbild = anlage_.schriftbild;
    for (int runde = schriftbild ? 0 : 1; runde < 2; ++runde) {
        for (int zeile = zeile_von; zeile <= zeile_bis; ++zeile) {
            const TBuchstabe* zellen =
                zellen_.data() + static_cast<std::ptrdiff_t>(zeile) * spalten;
            const int y = zeilen_y_[static_cast<std::size_t>(zeile)];
            for (int spalte = spalte_von; spalte <= spalte_bis; ++spalte) {
                const TBuchstabe& b = zellen[spalte];
                if (b.frei()) continue;
                const int x = spalten_x_[static_cast<std::size_t>(spalte)];
                if (!schriftbild) {
                    Kachel_setzen(f, kachel(b.Zeichen, b.attribut, false), x, y, ausschnitt);
                } else if (runde == 0) {
                    Kasten_setzen(f, b.Zeichen, b.attribut, x, y, ausschnitt);
                } else {
                    Anschlag_setzen(f, b.Zeichen, b.attribut, {anlage_.seite, zeile, spalte, 0}, x,
                                    y, ausschnitt);
                }
            }
        }
    }
}

void Blattmaler::Ueberschlaege_malen(const Flaeche& f, int zeile_von, int zeile_bis, int spalte_von,
                                     int spalte_bis, const QRect& ausschnitt) {
    // An overstrike reaches as far as a character in its cell: those on the cells that reach the
    // area, found by their cells' index, drawn in the order of the list as a full drawing does.
    auswahl_.clear();
    const int spalten = anlage_.spalten_max + 1;
    for (int zeile = zeile_von; zeile <= zeile_bis; ++zeile) {
        for (int spalte = spalte_von; spalte <= spalte_bis; ++spalte) {
            // The cell's chain is in the list's order: its n-th entry is the cell's n-th
            // overstrike.
            std::int64_t schicht = 1;
            for (int i = ueberschlag_erster_[static_cast<std::size_t>(zeile * spalten + spalte)];
                 i >= 0; i = ueberschlag_naechster_[static_cast<std::size_t>(i)]) {
                auswahl_.push_back((std::int64_t{i} << 32) | schicht++);
            }
        }
    }
    std::sort(auswahl_.begin(), auswahl_.end());
    for (const std::int64_t eintrag : auswahl_) {
        const XBuchstabe& x = ueberschlaege_[static_cast<std::size_t>(eintrag >> 32)];
        const int px = spalten_x_[static_cast<std::size_t>(x.spalte)];
        const int py = zeilen_y_[static_cast<std::size_t>(x.Zeile)];
        if (anlage_.schriftbild) {
            const int schicht = static_cast<int>(eintrag & 0xFFFFFFFF);
            Anschlag_setzen(f, x.Zeichen, x.attribut, {x.seite, x.Zeile, x.spalte, schicht}, px, py,
                            ausschnitt);
        } else {
            Kachel_setzen(f, kachel(x.Zeichen, x.attribut, true), px, py, ausschnitt);
        }
    }
}

QRect Blattmaler::Zellbereich(const TBuchstabe& b, int zeile, int spalte) {
    if (b.frei()) return {};
    if (anlage_.schriftbild) {
        return Anschlagbereich(b.Zeichen, b.attribut, {anlage_.seite, zeile, spalte, 0}, false,
                               spalten_x_[static_cast<std::size_t>(spalte)],
                               zeilen_y_[static_cast<std::size_t>(zeile)]);
    }
    return kachel(b.Zeichen, b.attribut, false)
        .reichweite.translated(spalten_x_[static_cast<std::size_t>(spalte)],
                               zeilen_y_[static_cast<std::size_t>(zeile)]);
}

QRect Blattmaler::Ueberschlag_aenderung(std::size_t i, const XBuchstabe& neu) {
    if (anlage_.schriftbild) return Ueberschlag_aenderung_im_Schriftbild(i, neu);
    return Ueberschlagbereich(ueberschlaege_[i]) | Ueberschlagbereich(neu);
}

QRect Blattmaler::Ueberschlagbereich(const XBuchstabe& x) {
    if (!Zeichenbar(x)) return {};
    return kachel(x.Zeichen, x.attribut, true)
        .reichweite.translated(spalten_x_[static_cast<std::size_t>(x.spalte)],
                               zeilen_y_[static_cast<std::size_t>(x.Zeile)]);
}

void Blattmaler::Ueberschlaege_leeren() {
    ueberschlaege_.clear();
    ueberschlag_naechster_.clear();
    ueberschlag_erster_.assign(zellen_.size(), -1);
}

void Blattmaler::Ueberschlag_merken(std::size_t i, const XBuchstabe& neu) {
    const int spalten = anlage_.spalten_max + 1;
    auto erster = [&](const XBuchstabe& x) {
        return &ueberschlag_erster_[static_cast<std::size_t>(x.Zeile * spalten + x.spalte)];
    };
    auto naechster = [&](int n) { return &ueberschlag_naechster_[static_cast<std::size_t>(n)]; };
    const int nummer = static_cast<int>(i);
    XBuchstabe& alt = ueberschlaege_[i];
    if (Zeichenbar(alt)) {
        int* glied = erster(alt);
        while (*glied != nummer) glied = naechster(*glied);
        *glied = *naechster(nummer);
    }
    // As memory, padding and all, so that equal runs of the list compare equal as memory.
    std::memcpy(static_cast<void*>(&alt), &neu, sizeof(XBuchstabe));
    if (Zeichenbar(neu)) {
        int* glied = erster(neu);
        while (*glied >= 0 && *glied < nummer) glied = naechster(*glied);
        *naechster(nummer) = *glied;
        *glied = nummer;
    }
}

template <typename Aendern>
void Blattmaler::Ueberschlaege_vergleichen(const std::vector<XBuchstabe>& liste, Aendern aendern) {
    if (ueberschlaege_.size() < liste.size()) {
        ueberschlaege_.resize(liste.size());
        ueberschlag_naechster_.resize(liste.size(), -1);
    }
    constexpr std::size_t Block = 32;
    const XBuchstabe leer;
    for (std::size_t anfang = 1; anfang < ueberschlaege_.size(); anfang += Block) {
        const std::size_t ende = std::min(anfang + Block, ueberschlaege_.size());
        if (ende <= liste.size() && std::memcmp(&ueberschlaege_[anfang], &liste[anfang],
                                                (ende - anfang) * sizeof(XBuchstabe)) == 0) {
            continue;
        }
        for (std::size_t i = anfang; i < ende; ++i) {
            const XBuchstabe& jetzt = i < liste.size() ? liste[i] : leer;
            if (!(ueberschlaege_[i] == jetzt)) aendern(i, jetzt);
        }
    }
}

bool Blattmaler::Zeichenbar(const XBuchstabe& x) const {
    return !x.frei() && x.seite == anlage_.seite && x.spalte >= 0 &&
           x.spalte <= anlage_.spalten_max && x.Zeile >= 0 && x.Zeile <= anlage_.zeilen_max;
}

void Blattmaler::Bereich_malen(const Flaeche& f, const QRect& bereich) {
    // Every cell whose influence reaches the area, in the order of a full drawing. Positions
    // grow with their index, so the reach is found by two searches.
    auto betroffen = [&](const auto& positionen, int hoechster, int von, int bis, int ausdehnung) {
        const auto anfang = positionen.begin();
        const auto ende = anfang + hoechster + 1;
        // The first whose influence ends after `von`, the last whose influence starts by `bis`.
        const auto erste = std::partition_point(
            anfang, ende, [&](int p) { return p - rand_ + ausdehnung <= von; });
        const auto hinter =
            std::partition_point(anfang, ende, [&](int p) { return p - rand_ <= bis; });
        return std::pair<int, int>{static_cast<int>(erste - anfang),
                                   static_cast<int>(hinter - anfang) - 1};
    };
    const auto [spalte_von, spalte_bis] =
        betroffen(spalten_x_, anlage_.spalten_max, bereich.left(), bereich.right(), wirk_breite_);
    const auto [zeile_von, zeile_bis] =
        betroffen(zeilen_y_, anlage_.zeilen_max, bereich.top(), bereich.bottom(), wirk_hoehe_);

    Papier_malen(f, bereich);
    if (spalte_von <= spalte_bis && zeile_von <= zeile_bis) {
        Zellen_malen(f, zeile_von, zeile_bis, spalte_von, spalte_bis, bereich);
        Ueberschlaege_malen(f, zeile_von, zeile_bis, spalte_von, spalte_bis, bereich);
    }
}

Blattmaler::Flaeche Blattmaler::Flaeche_von(QImage& bild) {
    return {reinterpret_cast<QRgb*>(bild.bits()),
            static_cast<std::ptrdiff_t>(bild.bytesPerLine() / static_cast<int>(sizeof(QRgb))),
            bild.rect()};
}

bool Blattmaler::Eigenes_Bild(const QImage& bild) const {
    return stand_gueltig_ && !bild.isNull() && bild.constBits() == bild_daten_ &&
           bild.size() == anlage_.groesse;
}

void Blattmaler::bereitstellen(QImage& bild, const QRect& bereich) {
    if (!Eigenes_Bild(bild)) return;
    const QRect r = bereich & bild.rect();
    if (r.isEmpty()) return;
    const Flaeche f = Flaeche_von(bild);
    for (int band = r.top() / Bandhoehe; band <= r.bottom() / Bandhoehe; ++band) {
        if (band_gemalt_[static_cast<std::size_t>(band)]) continue;
        Bereich_malen(f, QRect(0, band * Bandhoehe, bild.width(), Bandhoehe) & bild.rect());
        band_gemalt_[static_cast<std::size_t>(band)] = 1;
    }
}

bool Blattmaler::ganz_gemalt() const {
    return std::all_of(band_gemalt_.begin(), band_gemalt_.end(), [](char b) { return b != 0; });
}

Blattmaler::Anlage Blattmaler::Anlage_von(const QImage& bild, const Zustand& z, qreal dpr) const {
    Anlage a;
    a.groesse = bild.size();
    a.dpr = dpr;
    a.schrift = z.Schriftart;
    a.schriftgroesse = z.Geometrie.Schriftgroesse;
    a.papier = z.Papierfarbe;
    a.rand = z.Randfarbe;
    a.rahmen = z.Blattrahmenfarbe;
    a.markierung = z.Markierungsfarbe;
    a.fuellen = z.Rand_fuellen;
    a.schriftbild = z.Schriftbild_Papier;
    a.teilung = z.Schriftbild_Papier ? z.Geometrie.Spaltenbreite_px * dpr : 0;
    a.spalten_max = z.Spalten_max;
    a.zeilen_max = z.Zeilen_max;
    a.seite = z.akt_Seite;
    a.spalten_x = z.Geometrie.Spalten_X;
    a.zeilen_y = z.Geometrie.Zeilen_Y;
    return a;
}

bool Blattmaler::passt(const QImage& bild, const Zustand& z, qreal dpr) const {
    return Eigenes_Bild(bild) && anlage_ == Anlage_von(bild, z, dpr);
}

void Blattmaler::Bild_bereitstellen(QImage& bild, QSize geraet) {
    const auto bytes = static_cast<std::size_t>(geraet.width()) *
                       static_cast<std::size_t>(geraet.height()) * sizeof(QRgb);
    if (bild.size() == geraet && bild.format() == QImage::Format_RGB32 && bild.isDetached()) {
        return;
    }
    // The picture's memory is kept across size changes: a fresh picture of tens of megabytes
    // costs more in page faults than all the painting. It is given up when the picture needs far
    // less, or when someone else still holds the old picture.
    const bool wiederverwenden = puffer_ && bild.constBits() == puffer_->get() &&
                                 bild.isDetached() && bytes <= puffer_bytes_ &&
                                 bytes >= puffer_bytes_ / 4;
    if (!wiederverwenden) {
        bild = QImage();
        auto* neu = new (std::nothrow) uchar[bytes];
        if (!neu) {
            puffer_.reset();
            puffer_bytes_ = 0;
            return;
        }
        puffer_ = std::make_shared<std::unique_ptr<uchar[]>>(neu);
        puffer_bytes_ = bytes;
    }
    // The picture holds its own share of the memory, so it stays valid when this painter goes.
    auto* anteil = new std::shared_ptr<std::unique_ptr<uchar[]>>(puffer_);
    bild = QImage(
        puffer_->get(), geraet.width(), geraet.height(),
        static_cast<qsizetype>(geraet.width() * sizeof(QRgb)), QImage::Format_RGB32,
        [](void* info) { delete static_cast<std::shared_ptr<std::unique_ptr<uchar[]>>*>(info); },
        anteil);
}

void Blattmaler::zeichnen(QImage& bild, const Zustand& z, QSize blattgroesse, qreal dpr) {
    Kontext_setzen(z, dpr);
    const QSize geraet(std::max(1, Geraet(blattgroesse.width())),
                       std::max(1, Geraet(blattgroesse.height())));
    Bild_bereitstellen(bild, geraet);
    if (bild.isNull()) {
        // No memory for the picture: the sheet stays blank rather than the program ending.
        stand_gueltig_ = false;
        return;
    }
    bild.setDevicePixelRatio(dpr);
    bild_daten_ = bild.constBits();

    // Device positions of the columns and lines and of the writing area, rounded once.
    const Blattgeometrie& g = z.Geometrie;
    for (std::size_t i = 0; i < spalten_x_.size(); ++i) spalten_x_[i] = Geraet(g.Spalten_X[i]);
    for (std::size_t i = 0; i < zeilen_y_.size(); ++i) zeilen_y_[i] = Geraet(g.Zeilen_Y[i]);
    const QRect logisch = Schreibbereich(g, z.Spalten_max, z.Zeilen_max);
    schreibbereich_ =
        QRect(QPoint(Geraet(logisch.left()), Geraet(logisch.top())),
              QPoint(Geraet(logisch.right() + 1) - 1, Geraet(logisch.bottom() + 1) - 1));

    stand_gueltig_ = true;
    anlage_ = Anlage_von(bild, z, dpr);
    zellen_.assign(static_cast<std::size_t>((z.Zeilen_max + 1) * (z.Spalten_max + 1)),
                   TBuchstabe{});
    markierte_ = 0;
    Ueberschlaege_leeren();
    // Nothing is painted yet: each band is painted when it is first asked for.
    band_gemalt_.assign(static_cast<std::size_t>((geraet.height() + Bandhoehe - 1) / Bandhoehe), 0);
}

void Blattmaler::Zelle_merken(TBuchstabe& alt, const TBuchstabe& neu) {
    auto markiert = [](const TBuchstabe& b) {
        return !b.frei() && (b.attribut & Attribut::Markiert) != 0;
    };
    markierte_ += static_cast<int>(markiert(neu)) - static_cast<int>(markiert(alt));
    alt = neu;
}

QRect Blattmaler::buchstaben_zeichnen(QImage& bild, const Zustand& z, qreal dpr, bool& markiert) {
    markiert = false;
    if (!Feld_passt(z) || bild.isNull()) return {};
    if (!passt(bild, z, dpr)) zeichnen(bild, z, bild.deviceIndependentSize().toSize(), dpr);
    if (!stand_gueltig_) return {};
    Kontext_setzen(z, dpr);

    // The cells and overstrikes that differ from what the picture shows. Whole lines are
    // compared as memory first: an unchanged page costs a microsecond.
    // Each change is the area its old and its new character paint. Past a handful of places the
    // page is painted anew, band by band as it is asked for, and the areas are not needed.
    geaendert_.clear();
    const std::size_t hoechstens = zellen_.size() / 16;
    std::size_t anzahl = 0;
    auto aenderung = [&](const QRect& alt, const QRect& neu) {
        if (++anzahl <= hoechstens) geaendert_.push_back(alt | neu);
    };
    const int spalten = z.Spalten_max + 1;
    const auto zeilenbytes = static_cast<std::size_t>(spalten) * sizeof(TBuchstabe);
    const int erste_feldzeile = z.Zeile_im_Feld(z.akt_Seite, 0);
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        const TBuchstabe* neu = z.BuchstabenFeld.Zeile(erste_feldzeile + zeile);
        TBuchstabe* alt = zellen_.data() + static_cast<std::ptrdiff_t>(zeile) * spalten;
        if (std::memcmp(neu, alt, zeilenbytes) == 0) continue;
        for (int spalte = 0; spalte < spalten; ++spalte) {
            const TBuchstabe& b = neu[spalte];
            if (b == alt[spalte]) continue;
            if (!(b.frei() && alt[spalte].frei())) {
                aenderung(Zellbereich(alt[spalte], zeile, spalte), Zellbereich(b, zeile, spalte));
            }
            Zelle_merken(alt[spalte], b);
        }
        // Equal cells may differ in their padding: the record takes the line as it is.
        std::memcpy(alt, neu, zeilenbytes);
    }
    Ueberschlaege_vergleichen(z.XFeld, [&](std::size_t i, const XBuchstabe& neu) {
        aenderung(Ueberschlag_aenderung(i, neu), {});
        Ueberschlag_merken(i, neu);
    });
    markiert = markierte_ > 0;

    if (anzahl > hoechstens) {
        std::fill(band_gemalt_.begin(), band_gemalt_.end(), 0);
        return bild.rect();
    }
    QRect bereich;
    for (const QRect& r : geaendert_) {
        if (!r.isEmpty()) bereich |= Bereich_nachziehen(bild, r);
    }
    return bereich;
}

QRect Blattmaler::zelle_zeichnen(QImage& bild, const Zustand& z, qreal dpr, int zeile, int spalte) {
    Kontext_setzen(z, dpr);
    const TBuchstabe& neu = z.BuchstabenFeld.Zeile(z.Zeile_im_Feld(z.akt_Seite, zeile))[spalte];
    TBuchstabe& alt = zellen_[static_cast<std::size_t>(zeile * (z.Spalten_max + 1) + spalte)];
    // What the old and the new character paint, and the overstrikes that come or go here.
    QRect bereich;
    if (!(alt == neu) && !(alt.frei() && neu.frei())) {
        bereich = Zellbereich(alt, zeile, spalte) | Zellbereich(neu, zeile, spalte);
    }
    Zelle_merken(alt, neu);
    // An overstrike is taken as drawn only when it stood and stands on this cell, or nowhere on
    // the page: one that comes from or goes to another cell is left for buchstaben_zeichnen.
    auto hier_oder_nirgends = [&](const XBuchstabe& x) {
        return !Zeichenbar(x) || (x.Zeile == zeile && x.spalte == spalte);
    };
    Ueberschlaege_vergleichen(z.XFeld, [&](std::size_t i, const XBuchstabe& jetzt) {
        if (!hier_oder_nirgends(ueberschlaege_[i]) || !hier_oder_nirgends(jetzt)) return;
        bereich |= Ueberschlag_aenderung(i, jetzt);
        Ueberschlag_merken(i, jetzt);
    });
    return Bereich_nachziehen(bild, bereich);
}

QRect Blattmaler::Bereich_nachziehen(QImage& bild, const QRect& geaendert) {
    const QRect bereich = geaendert & bild.rect();
    if (bereich.isEmpty()) return bereich;
    // Only the bands already painted: the others are painted from the record when asked for.
    const Flaeche f = Flaeche_von(bild);
    int band = bereich.top() / Bandhoehe;
    const int letztes = bereich.bottom() / Bandhoehe;
    while (band <= letztes) {
        if (!band_gemalt_[static_cast<std::size_t>(band)]) {
            ++band;
            continue;
        }
        const int erstes = band;
        while (band <= letztes && band_gemalt_[static_cast<std::size_t>(band)]) ++band;
        Bereich_malen(
            f, bereich & QRect(0, erstes * Bandhoehe, bild.width(), (band - erstes) * Bandhoehe));
    }
    return bereich;
}
