#pragma once
// Return and Enter press the push button that has the keyboard, in every window: in a dialog as
// in the assistant, which is no dialog and where Qt leaves Return to Space alone. Installed on
// the application, it sees the key before the button and the window's shortcuts.

#include <QObject>

class Eingabetaste : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
