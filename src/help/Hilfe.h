#pragma once
// The help menu's work: the manual opened in the desktop's PDF viewer, and the about window.

#include <QStringList>

#include "TProgramminformationen.h"

class Oeffner;
class QWidget;

class Hilfe {
  public:
    // `handbuecher`: where the manual may lie, in the order they are looked at.
    Hilfe(QStringList handbuecher, Oeffner& oeffner);

    // Opens the first manual found with the program the desktop associates with PDF files and
    // goes on at once. Says "Das Handbuch wurde nicht gefunden!" when there is none, and
    // "Fehler beim Starten des Programms" when the desktop cannot open it. Boxes belong to
    // `eltern`.
    void Handbuch_oeffnen(QWidget* eltern);

    TProgramminformationen Programminformationen;

  private:
    QStringList handbuecher_;
    Oeffner& oeffner_;
};
