/*
 * Draws one number for each value of the track bar, centred under where the style puts the thumb's
 * centre for that value. Every size query and every paint reads the track bar through regler_, so
 * it must outlive the scale.
 */
#include "Skala.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

Skala::Skala(QSlider* regler, QWidget* parent) : QWidget(parent), regler_(regler) {
    QStringList zahlen;
    // The accessible name lists every value, such as "0 1 2 3" for a range of 0 to 3.
    for (int wert = regler->minimum(); wert <= regler->maximum(); ++wert) {
        zahlen << QString::number(wert);
    }
    setAccessibleName(zahlen.join(u' '));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize Skala::sizeHint() const {
    return minimumSizeHint();
}

QSize Skala::minimumSizeHint() const {
    int breite = 0;
    // The width is the sum of each number's advance plus one average character as a gap, so all
    // numbers fit side by side; the height is one line.
    for (int wert = regler_->minimum(); wert <= regler_->maximum(); ++wert) {
        breite += fontMetrics().horizontalAdvance(QString::number(wert)) +
                  fontMetrics().averageCharWidth();
    }
    return {breite, fontMetrics().height()};
}

int Skala::Mitte(int wert) const {
    QStyleOptionSlider option;
    option.initFrom(regler_);
    option.orientation = regler_->orientation();
    option.minimum = regler_->minimum();
    option.maximum = regler_->maximum();
    option.sliderPosition = wert;
    option.sliderValue = wert;
    const QRect daumen = regler_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderHandle, regler_);
    // Mapped through global coordinates, so the track bar and the scale may have different
    // parents.
    return mapFromGlobal(regler_->mapToGlobal(daumen.center())).x();
}

void Skala::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    for (int wert = regler_->minimum(); wert <= regler_->maximum(); ++wert) {
        const QString zahl = QString::number(wert);
        const int breite = fontMetrics().horizontalAdvance(zahl);
        // Keeps the number inside the widget: at a width of 200, a number 10 wide centred at 198
        // would start at 193 and is moved to 190.
        const int x = std::clamp(Mitte(wert) - breite / 2, 0, std::max(0, width() - breite));
        p.drawText(QRect(x, 0, breite, height()), Qt::AlignCenter, zahl);
    }
}
