#include "TVorlagenwahl.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "assistant/logik/Vorlagenliste.h"

TVorlagenwahl::TVorlagenwahl(const char* name, QWidget* parent) : QComboBox(parent) {
    setObjectName(QLatin1String(name));
    setEditable(false);
    setMaxVisibleItems(10);
    // A long name does not widen the window: the box shows its start, its tool tip the whole name,
    // and the opened list is as wide as the longest name.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(Sichtbare_Zeichen);
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
    addItem(Standardvorlage);
}

void TVorlagenwahl::showPopup() {
    view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                            view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void TVorlagenwahl::Vorlagen_einlesen(const QString& ordner) {
    const QSignalBlocker still(this);
    clear();
    addItems(Dateipfade_Finden_Combobox(ordner));
    setCurrentIndex(0);
    setToolTip(currentText());
}

void TVorlagenwahl::keyPressEvent(QKeyEvent* taste) {
    if (!view()->isVisible() && !taste->text().isEmpty() && taste->text().front().isPrint()) {
        showPopup();
        // The typed character already searches the opened list.
        view()->keyboardSearch(taste->text());
        return;
    }
    QComboBox::keyPressEvent(taste);
}
