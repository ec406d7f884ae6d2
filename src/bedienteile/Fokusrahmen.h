#pragma once
// The frame that shows which control has the keyboard: two pixels wide (at every scale), on the
// control's edge, in a colour that stands out from the control's face and from the window
// around it. The style's own sign of the focus is a faint tint on a tool button and a thin
// outline elsewhere; this one is seen at a glance, and it shows where Return and Space go.

#include <QColor>
#include <QObject>
#include <QPointer>

class QPalette;
class QWidget;
class Rahmenbild;

// The frame's width in device-independent pixels.
constexpr int Fokusrahmen_Breite = 2;

// The frame's colour on a control of the palette `farben`: the palette's highlight, darkened on
// light faces and lightened on dark ones until it stands out from the window, button and base
// colours and from the outlines (mid) by a contrast of at least 4.5 to 1. A seam of one pixel
// in the face colour that stands out most from it lies inside the frame.
QColor Fokusfarbe(const QPalette& farben);

// The control `w` shows no focus frame: the typewriter's sheet, which shows its own carriage.
void Ohne_Fokusrahmen(QWidget* w);

// Follows the keyboard through the application's windows and frames the control that has it.
class Fokusrahmen : public QObject {
    Q_OBJECT
  public:
    explicit Fokusrahmen(QObject* parent);
    ~Fokusrahmen() override;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Fokus_gewechselt(QWidget* neu);
    void Anpassen();

    QPointer<QWidget> ziel_;
    QPointer<Rahmenbild> bild_;
};
