#pragma once
// The program ends in order when it is asked to from outside: SIGTERM (a desktop's logout,
// `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal went away). The signal handler
// only writes one byte into a socket; the event loop reads it and emits Ende_angefordert, so
// that the ending runs as any other event, never inside the handler.

#include <QObject>

class QSocketNotifier;

class Signalende : public QObject {
    Q_OBJECT
  public:
    // Takes the three signals for as long as the object lives (one object at a time).
    explicit Signalende(QObject* parent = nullptr);
    ~Signalende() override;

  signals:
    // Once per signal that arrived; several signals close together may come as one.
    void Ende_angefordert();

  private:
    void Lesen();
    QSocketNotifier* melder_ = nullptr;
};
