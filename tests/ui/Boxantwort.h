#pragma once
// Answers the real message boxes that a command opens, as a person at the keyboard would: each
// box is noted as it shows itself, then the key is pressed on it.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <vector>

struct Gesehene_Box {
    QMessageBox::Icon art;
    QString titel;
    QString text;
    QString zusatz;
    QMessageBox::StandardButtons knoepfe;
};

class Boxantwort {
  public:
    // Looks for a box every 10 milliseconds while the object lives.
    explicit Boxantwort(Qt::Key taste) {
        uhr_.setInterval(10);
        QObject::connect(&uhr_, &QTimer::timeout, [this, taste] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            gesehen.push_back({box->icon(), box->windowTitle(), box->text(), box->informativeText(),
                               box->standardButtons()});
            QTest::keyClick(box, taste);
        });
        uhr_.start();
    }

    std::vector<Gesehene_Box> gesehen;

  private:
    QTimer uhr_;
};
