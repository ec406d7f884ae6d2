#pragma once
// Announcements to a screen reader: a few words said once, as a desktop says a notification
// (AT-SPI: an object of the role notification that comes to show, in a status bar, so that it is
// said without its role). Two hidden widgets carry them, a status bar "Ansagen" and in it the
// notification, whose name is the last announcement. Nothing is drawn, nothing takes the
// keyboard, and while no screen reader listens an announcement costs a check.

#include <QWidget>

class Ansage : public QWidget {
    Q_OBJECT
  public:
    // Puts the status bar with the notification into `fenster`, hidden.
    explicit Ansage(QWidget* fenster);

    // Says `text` through the screen reader, if one listens; an empty text says nothing.
    void sagen(const QString& text);
    // The last announcement.
    const QString& Text() const { return text_; }

  private:
    QString text_;
};

// The hidden status bar that holds the announcements.
class Ansageleiste : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};
