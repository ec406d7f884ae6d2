#pragma once
// Drawing on whole device pixels at any scale. At a fractional device-pixel ratio the edges of a
// control fall between pixels; Qt shows the control on the pixels its rect covers with each edge
// rounded to the nearest, and a line drawn on the edge itself may fall outside them and vanish.

#include <QRect>

class QPainter;

// How many device pixels one unit of the painter's coordinates spans: the device-pixel ratio of
// what it paints on (a window or a picture drawn at another ratio), with any scaling of its own.
qreal Geraeteverhaeltnis(const QPainter& p);

// The device pixels of the rect `logisch` (in the painter's coordinates) that the painter's device
// shows: each edge mapped to the device and rounded to the nearest pixel.
QRect Geraetepixel(const QPainter& p, const QRect& logisch);

// While it lives, the painter draws in device pixels, without antialiasing: one unit is one
// pixel of its device.
class In_Geraetepixeln {
  public:
    explicit In_Geraetepixeln(QPainter& p);
    ~In_Geraetepixeln();
    In_Geraetepixeln(const In_Geraetepixeln&) = delete;
    In_Geraetepixeln& operator=(const In_Geraetepixeln&) = delete;

  private:
    QPainter& p_;
};
