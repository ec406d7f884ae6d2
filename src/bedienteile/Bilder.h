#pragma once
// The window's own pictures: carriage, guide bar and the tool area's background drawn in code,
// the tool buttons' pictures as SVG files in the resources (bedienteile/knoepfe), drawn by QtSvg
// at the screen's device-pixel ratio. Where the desktop's icon theme has a fitting icon it is
// used instead.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <cstdint>

// A carriage picture: a vertical gradient in the ribbon colour, dark at top and bottom and
// white in the middle; the bold one has a broad dark border left and right (25 x 27 pixels).
QPixmap Schlittenbild(const QColor& farbe, bool fett);

// The guide bar: grey through white to grey (18 x 27 pixels, stretched over the bar).
QPixmap Schienenbild();

// The tool area's background, drawn over the given size.
QPixmap Werkzeughintergrund(QSize groesse);

// The tool buttons' pictures, one for each button that shows a picture, named as the button.
namespace Knopfbild {
QIcon Farbband(std::uint8_t farbindex);
QIcon Markieren_Wort();
QIcon Markieren_zeile();
QIcon Markieren_Absatz();
QIcon Markieren_Seite();
QIcon Markierung_ausschalten();
QIcon Markierung_formatieren();
QIcon Markierung_loeschen();
QIcon Drucken_Button();
QIcon Kopieren_Button();
QIcon Ausschneiden_Button();
QIcon Einfuegen_Button();
QIcon SpeedButton2();
QIcon SpeedButton5();
QIcon SpeedButton7();
QIcon SpeedButton8();
QIcon Seiten_plus_Button();
QIcon Seiten_minus_Button();
QIcon Seitenwechsel_minus();
QIcon Seitenwechsel_plus();
QIcon SpeicherButton();
QIcon ZS_Laden_Button();
QIcon soundan();
QIcon Soundaus();
}  // namespace Knopfbild
