#pragma once
// The small window "Sound-Einstellungen": the master volume and the four group volumes with a
// test button each. Every movement takes effect at once; there is no cancel. Its owner makes it
// when it is first opened and then only shows and hides it.

#include <QDialog>

#include "model/Zustand.h"
#include "sound/logik/Soundregeln.h"

class Lautstaerkefeld;

class TSoundeinstellungen : public QDialog {
    Q_OBJECT

  public:
    TSoundeinstellungen(Zustand& z, Soundausgabe& ton, QWidget* parent);

    // Opens the window over its parent, not modal: a hidden window is centred over the parent
    // first; a visible one stays where it is and comes to the front.
    void Oeffnen();

    // Opens the sound settings window of `fenster`: its child, made on first use and found
    // again among its children afterwards, so it lives as long as that window.
    static TSoundeinstellungen* Zeigen(Zustand& z, Soundausgabe& ton, QWidget* fenster);

  public slots:
    // "Bestätigen": hides the window; the values are already in the state.
    void SpeedButton1Click();

  protected:
    // Every time the window becomes visible it shows the volumes of the state.
    void showEvent(QShowEvent* event) override;

  private:
    Lautstaerkefeld* zeilen_;
};
