#pragma once
// The program ends in order when it is asked to from outside: SIGTERM (a desktop's logout,
// `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal went away).
//
// Signale_abfangen, the first thing main does, takes the three signals for the whole run, so that
// none of them can end the program by its default action halfway through a start. The handler
// only notes the signal and writes one byte into a socket. Work that runs without an event loop
// (the command line's conversions) asks Ende_verlangt between its steps; the windows read the
// socket through a Signalende object, which emits Ende_angefordert from the event loop, so that
// the ending runs as any other event, never inside the handler. A signal that came before the
// object existed is waiting in the socket and is reported as soon as an event loop runs.

#include <QObject>

class QSocketNotifier;

// Takes SIGTERM, SIGINT and SIGHUP from now on; calling it again changes nothing.
void Signale_abfangen();

// Whether one of the three signals has arrived since Signale_abfangen.
bool Ende_verlangt();

// The time the program's own run gives an ending in order after a signal.
inline constexpr std::chrono::milliseconds Spaetestes_Ende{1500};

// From now on the first signal ends the process at the latest `frist` after it arrived, with
// status 2 and a German line on the standard error, if it has not ended by itself by then. Called
// before Signale_abfangen (a signal that came before is then counted from the moment it is
// taken); only the first call counts. Returns false when the watch could not be set up, and says
// so on the standard error.
bool Spaetestes_Ende_festlegen(std::chrono::milliseconds frist);

class Signalende : public QObject {
    Q_OBJECT
  public:
    // Reports the signals for as long as the object lives (one object at a time); takes them
    // first if that has not happened yet. Afterwards the signals end the program by their default
    // action again.
    explicit Signalende(QObject* parent = nullptr);
    ~Signalende() override;

  signals:
    // Once per signal that arrived; several signals close together may come as one.
    void Ende_angefordert();

  private:
    void Lesen();
    QSocketNotifier* melder_ = nullptr;
};
