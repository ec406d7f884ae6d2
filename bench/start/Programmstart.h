#pragma once
// One start of a program for the start benchmark: in a home folder of its own, on a given Qt
// platform, with a pipe on which the program reports its first painted window
// (TASTROLIX_ERSTES_BILD_FD, src/app/Erstes_Bild.h), and its end by SIGTERM.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

using Uhr = std::chrono::steady_clock;

struct Startumgebung {
    std::string heim;
    std::string plattform;  // QT_QPA_PLATFORM
    std::string anzeige;    // DISPLAY, empty for none
    std::string protokoll;  // the file that receives the program's standard error
};

class Laufendes_Programm {
  public:
    // Starts `programm` without arguments; `beginn` is the moment just before it was started.
    Laufendes_Programm(const std::string& programm, const Startumgebung& umgebung);
    ~Laufendes_Programm();
    Laufendes_Programm(const Laufendes_Programm&) = delete;
    Laufendes_Programm& operator=(const Laufendes_Programm&) = delete;

    bool gestartet() const { return pid_ > 0; }
    Uhr::time_point beginn() const { return beginn_; }
    // The descriptor that becomes readable when the program reports its first painted window.
    int meldung_fd() const { return meldung_lesen_; }
    // The descriptor that becomes readable when the program has ended.
    int ende_fd() const { return pidfd_; }
    // Reads the report once it has come; false when the pipe was closed without it.
    bool meldung_lesen();
    // Asks the program to end (SIGTERM) and waits for it, SIGKILL after 20 s.
    void beenden();

  private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int meldung_lesen_ = -1;
    Uhr::time_point beginn_;
};

// A fresh folder under the system's temporary folder; removed with everything in it by
// Ordner_entfernen.
std::string Neuer_Ordner(const char* name);
void Ordner_entfernen(const std::string& ordner);

// Waits until `fd` is readable or `bis` has passed; false on the time-out.
bool Warten_auf(int fd, Uhr::time_point bis);
