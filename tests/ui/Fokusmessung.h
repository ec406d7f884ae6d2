#pragma once
// The focus frame of a control as the window shows it, measured from the window's pixels drawn
// at a device-pixel ratio: at the middle of each side, how far the frame's colour runs inward
// from the edge, and how it stands out from the pixel just outside the control and from the
// pixel just inside the frame (the contrast of their relative luminance, as WCAG defines it).

#include <QImage>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace fokusmessung {

inline double Leuchtdichte(QRgb farbe) {
    const auto linear = [](int kanal) {
        const double c = kanal / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) +
           0.0722 * linear(qBlue(farbe));
}

inline double Kontrast(QRgb a, QRgb b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of `w` its frame goes round: the chosen tab of a tab bar, else the whole control.
inline QRect Gerahmt(const QWidget* w) {
    if (const auto* reiter = qobject_cast<const QTabBar*>(w); reiter && reiter->currentIndex() >= 0)
        return reiter->tabRect(reiter->currentIndex());
    return w->rect();
}
}  // namespace fokusmessung

// The faults of the focus frame of `w` (which has the keyboard) at the ratio `verhaeltnis`: a
// side where it is narrower than `breite` device-independent pixels, or stands out from its
// surroundings by less than `kontrast`.
inline QStringList Fokusrahmen_Fehler(QWidget* w, int verhaeltnis, double breite = 2,
                                      double kontrast = 3) {
    using namespace fokusmessung;
    QWidget* fenster = w->window();
    const QRect teil(w->mapTo(fenster, Gerahmt(w).topLeft()), Gerahmt(w).size());
    // The part and a margin around it, drawn as the window draws it.
    const QRect ausschnitt = teil.adjusted(-4, -4, 4, 4).intersected(fenster->rect());
    QImage bild(ausschnitt.size() * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::black);
    fenster->render(&bild, QPoint(), QRegion(ausschnitt));
    const QRect r = teil.translated(-ausschnitt.topLeft());
    const QRect innen(r.topLeft() * verhaeltnis, r.size() * verhaeltnis);

    QStringList fehler;
    const QString name = QStringLiteral("%1 %2 at ratio %3")
                             .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                             .arg(verhaeltnis);
    struct Seite {
        const char* name;
        QPoint rand, schritt;  // the pixel on the edge, the step inward
    };
    const Seite seiten[] = {
        {"left", QPoint(innen.left(), innen.center().y()), QPoint(1, 0)},
        {"right", QPoint(innen.right(), innen.center().y()), QPoint(-1, 0)},
        {"top", QPoint(innen.center().x(), innen.top()), QPoint(0, 1)},
        {"bottom", QPoint(innen.center().x(), innen.bottom()), QPoint(0, -1)},
    };
    for (const Seite& s : seiten) {
        const QRgb farbe = bild.pixel(s.rand);
        int lauf = 0;
        QPoint p = s.rand;
        while (innen.contains(p) && bild.pixel(p) == farbe) {
            ++lauf;
            p += s.schritt;
        }
        const double dip = static_cast<double>(lauf) / verhaeltnis;
        if (dip < breite) {
            fehler << QStringLiteral("%1: the frame's %2 side is %3 px wide")
                          .arg(name, QLatin1String(s.name))
                          .arg(dip);
        }
        if (innen.contains(p) && Kontrast(farbe, bild.pixel(p)) < kontrast) {
            fehler << QStringLiteral("%1: the frame's %2 side stands out %3:1 from the inside")
                          .arg(name, QLatin1String(s.name))
                          .arg(Kontrast(farbe, bild.pixel(p)), 0, 'f', 2);
        }
        const QPoint aussen = s.rand - s.schritt;
        // A control on the window's edge has nothing outside it there.
        if (bild.rect().contains(aussen) && Kontrast(farbe, bild.pixel(aussen)) < kontrast) {
            fehler << QStringLiteral("%1: the frame's %2 side stands out %3:1 from around it")
                          .arg(name, QLatin1String(s.name))
                          .arg(Kontrast(farbe, bild.pixel(aussen)), 0, 'f', 2);
        }
    }
    return fehler;
}
