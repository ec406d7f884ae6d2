/*
 * Draws the carriage, guide-bar and tool-area pictures in code as vertical gradients, and hands
 * out the tool buttons' icons. Each Knopfbild function wraps a loader in Spaetes_Bild: the loader
 * reads an SVG from the resources, or for some buttons asks the desktop theme first and falls back
 * to that SVG. Every call returns a new icon object, so a caller that wants to share one keeps it.
 */
#include "Bilder.h"

#include <QLinearGradient>
#include <QPainter>

#include "bedienteile/Spaetes_Bild.h"
#include "model/Strukturen.h"

namespace {
QIcon Svg_laden(const char* name) {
    // The resource path is ":/knoepfe/<name>.svg", so each button name must match a file there.
    return QIcon(QStringLiteral(":/knoepfe/") + QLatin1String(name) + QStringLiteral(".svg"));
}

// A tool button's picture from the SVG file of that name in the resources, drawn by QtSvg at the
// size and device-pixel ratio it is asked for, so it stays sharp at every scale. Like every
// button picture it is made when first drawn.
QIcon Svg(const char* name) {
    // The lambda keeps only the pointer; every name passed in this file is a string literal, which
    // lives as long as the program.
    return Spaetes_Bild([name] { return Svg_laden(name); });
}

// The desktop theme's icon where it has one, else the program's own picture.
QIcon Thema_oder(const char* thema, const char* name) {
    return Spaetes_Bild(
        [thema, name] { return QIcon::fromTheme(QLatin1String(thema), Svg_laden(name)); });
}
}  // namespace

QPixmap Schlittenbild(const QColor& farbe, bool fett) {
    QPixmap bild(25, 27);
    // The pixmap starts uninitialised; the gradient below covers every pixel of it.
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, 27);
    // Stops at 0, 0.5 and 1 over the 27-pixel height: dark edges at the top and bottom rows, white
    // in row 13 or so.
    verlauf.setColorAt(0.0, farbe.darker(160));
    verlauf.setColorAt(0.5, Qt::white);
    verlauf.setColorAt(1.0, farbe.darker(160));
    p.fillRect(bild.rect(), verlauf);
    if (fett) {
        // Two 6-pixel bands, columns 0 to 5 and 19 to 24, leave 13 columns of the gradient in the
        // middle.
        p.fillRect(QRect(0, 0, 6, 27), farbe.darker(200));
        p.fillRect(QRect(19, 0, 6, 27), farbe.darker(200));
    }
    return bild;
}

QPixmap Schienenbild() {
    QPixmap bild(18, 27);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, 27);
    verlauf.setColorAt(0.0, QColor(150, 150, 150));
    verlauf.setColorAt(0.5, Qt::white);
    verlauf.setColorAt(1.0, QColor(150, 150, 150));
    p.fillRect(bild.rect(), verlauf);
    return bild;
}

QPixmap Werkzeughintergrund(QSize groesse) {
    // An empty size would give a null pixmap that cannot be painted on, so it is replaced by 1 x
    // 1.
    QPixmap bild(groesse.isEmpty() ? QSize(1, 1) : groesse);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, bild.height());
    verlauf.setColorAt(0.0, QColor(236, 236, 236));
    verlauf.setColorAt(1.0, QColor(196, 196, 196));
    p.fillRect(bild.rect(), verlauf);
    // Fine horizontal grain, like the lacquered body of a machine.
    p.setPen(QColor(255, 255, 255, 40));
    // A white line with alpha 40 on every third row (0, 3, 6, …) over the full width.
    for (int y = 0; y < bild.height(); y += 3) p.drawLine(0, y, bild.width(), y);
    return bild;
}

namespace Knopfbild {
QIcon Farbband(std::uint8_t farbindex) {
    // Five ribbon colours have their own picture; any other index shows the black ribbon.
    switch (farbindex) {
        case Farbindex::blau:
            return Svg("Farbband_blau");
        case Farbindex::rot:
            return Svg("Farbband_rot");
        case Farbindex::gruen:
            return Svg("Farbband_gruen");
        case Farbindex::grau:
            return Svg("Farbband_grau");
        case Farbindex::Orange:
            return Svg("Farbband_Orange");
        default:
            return Svg("Farbband_schwarz");
    }
}

QIcon Markieren_Wort() {
    return Svg("Markieren_Wort");
}
QIcon Markieren_zeile() {
    return Svg("Markieren_zeile");
}
QIcon Markieren_Absatz() {
    return Svg("Markieren_Absatz");
}
QIcon Markieren_Seite() {
    return Svg("Markieren_Seite");
}
QIcon Markierung_ausschalten() {
    return Svg("Markierung_ausschalten");
}
QIcon Markierung_formatieren() {
    return Svg("Markierung_formatieren");
}
QIcon Markierung_loeschen() {
    return Svg("Markierung_loeschen");
}
// These buttons take the theme's icon of the given freedesktop name first and the program's SVG
// otherwise.
QIcon Drucken_Button() {
    return Thema_oder("document-print", "Drucken_Button");
}
QIcon Kopieren_Button() {
    return Thema_oder("edit-copy", "Kopieren_Button");
}
QIcon Ausschneiden_Button() {
    return Thema_oder("edit-cut", "Ausschneiden_Button");
}
QIcon Einfuegen_Button() {
    return Thema_oder("edit-paste", "Einfuegen_Button");
}
QIcon SpeedButton2() {
    return Svg("SpeedButton2");
}
QIcon SpeedButton5() {
    return Svg("SpeedButton5");
}
QIcon SpeedButton7() {
    return Svg("SpeedButton7");
}
QIcon SpeedButton8() {
    return Svg("SpeedButton8");
}
QIcon Seiten_plus_Button() {
    return Svg("Seiten_plus_Button");
}
QIcon Seiten_minus_Button() {
    return Svg("Seiten_minus_Button");
}
QIcon Seitenwechsel_minus() {
    return Thema_oder("go-previous", "Seitenwechsel_minus");
}
QIcon Seitenwechsel_plus() {
    return Thema_oder("go-next", "Seitenwechsel_plus");
}
QIcon SpeicherButton() {
    return Thema_oder("document-save", "SpeicherButton");
}
QIcon ZS_Laden_Button() {
    return Thema_oder("document-revert", "ZS_Laden_Button");
}
QIcon soundan() {
    return Thema_oder("audio-volume-high", "soundan");
}
QIcon Soundaus() {
    return Thema_oder("audio-volume-muted", "Soundaus");
}
}  // namespace Knopfbild
