#pragma once
// Opening a file or a web address the desktop's way: a file with the program the desktop
// associates with its type, a web address in the user's browser. Nothing waits for the program
// that is started; the user interface goes on at once.

#include <QUrl>

class Oeffner {
  public:
    virtual ~Oeffner() = default;
    // False when the desktop could not start anything to open it.
    virtual bool Oeffnen(const QUrl& adresse) = 0;
};

// Through the desktop's services (QDesktopServices).
class Desktopoeffner final : public Oeffner {
  public:
    bool Oeffnen(const QUrl& adresse) override;
};
