#pragma once
// The progress of printing in the window: after each page "Seite n von m ist gedruckt.", and
// "Abbrechen" to stop after the page being printed. It shows itself only when printing takes
// longer than half a second.

#include <QProgressDialog>

#include "ausgabe/Drucken.h"

class Druckanzeige : public QProgressDialog {
    Q_OBJECT
  public:
    explicit Druckanzeige(QWidget* eltern);

    // For Seiten_drucken: shows the pages done, and stops once "Abbrechen" was pressed.
    Druckfortschritt Fortschritt();
};
