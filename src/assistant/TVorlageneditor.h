#pragma once
// The assistant's page "Vorlage erstellen": paper, line spacing, the four margins around a
// picture of a page, the font with its preview and the density. "Vorlage speichern" puts the
// new page setup into the state and asks for the name in the template save dialog. The controls
// keep what the user set for the whole run.

#include <QPointer>
#include <QWidget>

#include "assistant/logik/Vorlageneditor.h"
#include "storage/TVorlagen_Dialog.h"

class Assistentrahmen;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
struct Zustand;

class TVorlageneditor : public QWidget {
    Q_OBJECT

  public:
    TVorlageneditor(Zustand& z, Assistentrahmen& rahmen, QWidget* parent);

    // What the controls hold now.
    Vorlagenentwurf Entwurf() const;
    // The template save dialog while it is open; null otherwise.
    TVorlagen_Dialog* Dialog() const { return dialog_; }

  public slots:
    void Schriftart_BoxChange();
    void TrackBar2Change();
    void Vorlage_Speichern_ButtonClick();

  private:
    QWidget* Raender_anlegen();

    Zustand& z_;
    Assistentrahmen& rahmen_;
    QRadioButton* A4_;
    QRadioButton* A3_;
    QRadioButton* Abstand_[4];
    QSpinBox* RandLinks_Spin_;
    QSpinBox* RandOben_Spin_;
    QSpinBox* RandRechts_Spin_;
    QSpinBox* RandUnten_Spin_;
    QComboBox* Schriftart_Box_;
    QSlider* TrackBar2_;
    QLabel* Label13_;
    QPlainTextEdit* Memo3_;
    QPushButton* Vorlage_Speichern_Button_;
    QPointer<TVorlagen_Dialog> dialog_;
};
