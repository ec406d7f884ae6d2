/*
 * Turns the program's stored colours into screen colours and builds a cell's font. A colour
 * flagged as a system colour is resolved by its low byte through the application palette or one
 * fixed colour; any other colour is split into its red, green and blue parts. Farbbandfarbe
 * reaches the same path through Farbbandtinte.
 */
#include "Farben.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "model/Farbband.h"

namespace {
// Desktop colours by system index, for the few roles a document can name.
QColor Systemfarbe_aufloesen(std::uint8_t index) {
    // Any index other than these four falls back to the palette's window colour.
    switch (index) {
        case 28:
            return QColor(215, 228, 242);  // gradient of inactive captions
        case 15:
            return QGuiApplication::palette().color(QPalette::Button);
        case 5:
            return QGuiApplication::palette().color(QPalette::Base);
        case 8:
            return QGuiApplication::palette().color(QPalette::Text);
        default:
            return QGuiApplication::palette().color(QPalette::Window);
    }
}
}  // namespace

QColor Bildschirmfarbe(Farbe f) {
    // Only the low byte carries the system index.
    if (ist_Systemfarbe(f)) return Systemfarbe_aufloesen(static_cast<std::uint8_t>(f & 0xFF));
    return QColor(Rotanteil(f), Gruenanteil(f), Blauanteil(f));
}

QColor Farbbandfarbe(std::uint8_t attribut) {
    return Bildschirmfarbe(Farbbandtinte(attribut));
}

QFont Zellenschrift(const QString& familie, int pixelgroesse, std::uint8_t attribut) {
    QFont f(familie);
    // A pixel size of 0 or less would be invalid for QFont, so it is raised to 1.
    f.setPixelSize(std::max(1, pixelgroesse));
    f.setBold((attribut & Attribut::Fett) != 0);
    f.setItalic((attribut & Attribut::Kursiv) != 0);
    f.setKerning(false);
    return f;
}
