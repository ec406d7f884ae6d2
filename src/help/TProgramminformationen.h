#pragma once
// The about window "Programminformationen": the program's name, three lines with the authors,
// the date and the version, and a button styled as a link that opens the product's web page.
// One window for the run; it is not modal and stays open after the link is followed.

#include <QDialog>

class Oeffner;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TProgramminformationen : public QDialog {
    Q_OBJECT
  public:
    explicit TProgramminformationen(Oeffner& oeffner, QWidget* parent = nullptr);

    // Shows the window in the middle of the screen, or raises it when it is open already.
    void Zeigen();

    QLabel* Label1;
    QPlainTextEdit* Programminformationen_Text;
    QPushButton* Hyperlink_Button;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // Fills the three lines afresh and styles the link button: on every showing.
    void FormShow();
    void Hyperlink_ButtonClick();

    Oeffner& oeffner_;
};
