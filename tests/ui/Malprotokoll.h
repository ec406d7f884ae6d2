#pragma once
// A sheet of paper that records what lands on it instead of drawing: every filled box and every
// line of a glyph's outline with its colour, in device pixels. Text reaches it as the outlines of
// its glyphs, placed where the glyphs stand, so two ways of printing that put every glyph at the
// same place in the same ink and fill the same boxes leave the same record, whatever calls they
// made.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

struct Malstueck {
    bool kasten;  // a filled box (a background), or one closed line of a glyph's outline
    QRgb farbe;
    std::vector<QPointF> punkte;  // the outline's points, or the box's top-left and bottom-right

    // In order of kind, colour, where it starts (the first point is on the line itself, where
    // the glyph was placed), how many points it has and then the points themselves: two lines
    // that start at one point (a character and an overstrike on it) keep their order whichever
    // was drawn first.
    bool operator<(const Malstueck& b) const {
        const QPointF p = punkte.front(), q = b.punkte.front();
        const auto schluessel = std::tuple(kasten, farbe, p.y(), p.x(), punkte.size());
        const auto anderer = std::tuple(b.kasten, b.farbe, q.y(), q.x(), b.punkte.size());
        if (schluessel != anderer) return schluessel < anderer;
        return std::lexicographical_compare(punkte.begin(), punkte.end(), b.punkte.begin(),
                                            b.punkte.end(), [](const QPointF& u, const QPointF& v) {
                                                return std::pair(u.y(), u.x()) <
                                                       std::pair(v.y(), v.x());
                                            });
    }
    // The same piece: placed at the very same point, in the same colour, the same shape. The
    // curves' control points are computed from the placed points, so the last bits of the
    // arithmetic may differ with the order of the additions.
    bool gleich(const Malstueck& b) const {
        if (kasten != b.kasten || farbe != b.farbe || punkte.size() != b.punkte.size() ||
            punkte.front() != b.punkte.front()) {
            return false;
        }
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            const QPointF d = punkte[i] - b.punkte[i];
            if (std::abs(d.x()) > 1e-9 || std::abs(d.y()) > 1e-9) return false;
        }
        return true;
    }
};

class Protokollmaler : public QPaintEngine {
  public:
    std::vector<Malstueck> stuecke;

    Protokollmaler() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    // One piece for every closed line of an outline: glyphs drawn one call each or many in one
    // give the same pieces.
    void drawPath(const QPainterPath& pfad) override {
        if (state->brush().style() == Qt::NoBrush) return;
        const QTransform t = state->transform();
        for (int i = 0; i < pfad.elementCount(); ++i) {
            if (pfad.elementAt(i).isMoveTo())
                stuecke.push_back({false, state->brush().color().rgba(), {}});
            stuecke.back().punkte.push_back(t.map(QPointF(pfad.elementAt(i))));
        }
    }
    void drawRects(const QRectF* kaesten, int anzahl) override {
        const QTransform t = state->transform();
        for (int i = 0; i < anzahl; ++i) {
            const QRectF k = t.mapRect(kaesten[i]);
            stuecke.push_back(
                {true, state->brush().color().rgba(), {k.topLeft(), k.bottomRight()}});
        }
    }
    void drawRects(const QRect* kaesten, int anzahl) override {
        for (int i = 0; i < anzahl; ++i) {
            const QRectF k(kaesten[i]);
            drawRects(&k, 1);
        }
    }
    void drawPolygon(const QPointF* punkte, int anzahl, PolygonDrawMode) override {
        QPainterPath pfad;
        pfad.addPolygon(QPolygonF(QList<QPointF>(punkte, punkte + anzahl)));
        drawPath(pfad);
    }

    // The record in an order of its own, with boxes of one colour that touch on one line taken
    // as one (how the boxes were split into calls does not show on paper) and without white
    // boxes, which show nothing on white paper, nor boxes without width or height.
    std::vector<Malstueck> Ergebnis() const {
        std::vector<Malstueck> kaesten, rest;
        for (const Malstueck& s : stuecke) {
            // A line of fewer than three points encloses nothing.
            if (s.kasten && s.farbe != qRgb(255, 255, 255) && s.punkte[0].x() < s.punkte[1].x() &&
                s.punkte[0].y() < s.punkte[1].y()) {
                kaesten.push_back(s);
            }
            if (!s.kasten && s.punkte.size() >= 3) rest.push_back(s);
        }
        std::sort(kaesten.begin(), kaesten.end());
        std::vector<Malstueck> ergebnis;
        for (const Malstueck& k : kaesten) {
            if (!ergebnis.empty()) {
                Malstueck& v = ergebnis.back();
                if (v.farbe == k.farbe && v.punkte[0].y() == k.punkte[0].y() &&
                    v.punkte[1].y() == k.punkte[1].y() && k.punkte[0].x() <= v.punkte[1].x()) {
                    v.punkte[1].setX(std::max(v.punkte[1].x(), k.punkte[1].x()));
                    continue;
                }
            }
            ergebnis.push_back(k);
        }
        std::sort(rest.begin(), rest.end());
        ergebnis.insert(ergebnis.end(), rest.begin(), rest.end());
        return ergebnis;
    }
};

// A sheet of A4 at 1200 dots per inch, its printable area 5 mm in from every edge.
class Protokollblatt : public QPaintDevice {
  public:
    Protokollmaler maler;
    QPaintEngine* paintEngine() const override { return const_cast<Protokollmaler*>(&maler); }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return 9449;  // 200 mm
            case PdmHeight:
                return 13559;  // 287 mm
            case PdmWidthMM:
                return 200;
            case PdmHeightMM:
                return 287;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1200;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(m);
        }
    }
};
