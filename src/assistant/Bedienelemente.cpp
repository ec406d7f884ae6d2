/*
 * Builds the assistant's buttons and captions, giving each its text as the accessible name a
 * screen reader announces.
 */
#include "Bedienelemente.h"

#include <QLabel>
#include <QPushButton>

QPushButton* Knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setAccessibleName(text);
    knopf->setToolTip(hinweis);
    return knopf;
}

QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setAccessibleName(text);
    label->setBuddy(fuer);
    // The control itself carries the caption's text too, so focusing it announces that text.
    fuer->setAccessibleName(text);
    return label;
}
