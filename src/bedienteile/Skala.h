#pragma once
// The scale under a track bar: each number centred under the tick of its value, in the track
// bar's font, so that it stays under its tick at every size of font and window.

#include <QStringList>
#include <QWidget>

class QSlider;

class Skala : public QWidget {
    Q_OBJECT
  public:
    // Under `regler`, one number for each of its values from the lowest up.
    Skala(QSlider* regler, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    // The centre of the tick of `wert`, in this widget's coordinates.
    int Mitte(int wert) const;

    QSlider* regler_;
};
