/*
 * Gives each track bar an object name and a range of 0 to maximum, and shows its position in a
 * tooltip below the thumb while the thumb is held.
 */
#include "Schieberegler.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

Schieberegler::Schieberegler(const QString& name, int maximum, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setRange(0, maximum);
    setTickPosition(QSlider::NoTicks);
    connect(this, &QSlider::sliderMoved, this, &Schieberegler::Position_zeigen);
    // On press the thumb has not moved yet, so the current position is shown; sliderMoved covers
    // dragging, and release hides the tooltip.
    connect(this, &QSlider::sliderPressed, this, [this] { Position_zeigen(sliderPosition()); });
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

void Schieberegler::Position_zeigen(int position) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The option is given the position passed in, so the style places the thumb there when the
    // tooltip's place is worked out.
    option.sliderPosition = position;
    const QRect daumen =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(daumen.bottomLeft() + QPoint(0, 4)), QString::number(position),
                       this);
}
