#include "Bedienelemente.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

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
    fuer->setAccessibleName(text);
    return label;
}

QLabel* Ueberschrift(const QString& text, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QStringLiteral("Ueberschrift"));
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    return label;
}

QTreeWidget* Ordnerbaum(const QString& zugang, const QString& hinweis, QWidget* eltern) {
    auto* baum = new QTreeWidget(eltern);
    baum->setObjectName(QStringLiteral("Pfad_Liste"));
    baum->setAccessibleName(zugang);
    baum->setToolTip(hinweis);
    baum->setHeaderHidden(true);
    baum->setColumnCount(1);
    baum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    baum->setSelectionMode(QAbstractItemView::SingleSelection);
    return baum;
}

void Zentrieren(QWidget& fenster) {
    if (QScreen* bildschirm = fenster.screen()) {
        fenster.move(bildschirm->availableGeometry().center() - fenster.rect().center());
    }
}
