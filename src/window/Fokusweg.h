#pragma once
// The keyboard's way between the sheet and the other controls of the typewriter window. On the
// sheet every key is the typewriter's, Tab and Shift+Tab included; Ctrl+Tab and Ctrl+Shift+Tab
// lead from there to the tool buttons and on, as they lead out of every control that types Tab
// itself. On a tool button, Tab and Shift+Tab go on from control to control instead of running
// the typewriter's tab commands, Return presses the button as Space does (on the sheet it is the
// carriage return), and Escape brings the keyboard back to the sheet.
//
// The window installs it as an application event filter after its key path (Tastenweg), so that
// it sees these keys first.

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

class Fokusweg : public QObject {
    Q_OBJECT

  public:
    // `blatt` is the control of `fenster` that types; `weiter(vor)` moves the keyboard to the
    // next (or previous) control of the window, as Tab does.
    Fokusweg(QWidget& fenster, QWidget& blatt, std::function<void(bool vor)> weiter,
             QObject* parent);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    QWidget& fenster_;
    QWidget& blatt_;
    std::function<void(bool)> weiter_;
};
