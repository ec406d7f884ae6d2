#pragma once
// The style the desktop chose, with every frame drawn whole at a fractional scale. There the
// style's one-pixel frame lines fall between device pixels, and a line on a control's edge is
// cut off with the edge (the frames of trees, tab pages and panels lose sides at 1.25 and 1.5).
// Such a frame is drawn as the style draws it at scale 1, laid onto the whole device pixels the
// control is shown on.

#include <QProxyStyle>

class Programmstil : public QProxyStyle {
    Q_OBJECT
  public:
    Programmstil();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override;
};
