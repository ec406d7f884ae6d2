#include "TVorlagenwahl.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "assistant/logik/Vorlagenliste.h"

TVorlagenwahl::TVorlagenwahl(const char* name, QWidget* parent) : QComboBox(parent) {
    setObjectName(QLatin1String(name));
    setEditable(false);
    setMaxVisibleItems(10);
    addItem(Standardvorlage);
}

void TVorlagenwahl::Vorlagen_einlesen(const QString& ordner) {
    const QSignalBlocker still(this);
    clear();
    addItems(Dateipfade_Finden_Combobox(ordner));
    setCurrentIndex(0);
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
