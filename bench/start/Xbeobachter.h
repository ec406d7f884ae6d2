#pragma once
// A private X server (Xvfb) and a client of it that watches, from outside, for a program's first
// window: it asks the server for every top-level window created (CreateNotify on the root),
// follows its drawing with the DAMAGE extension, and notes when the window is mapped and when
// the first drawing reaches it once mapped. Qt's windows have no background the server would
// paint, so the first damage is the program's own first picture.

#include <xcb/xcb.h>

#include <optional>
#include <set>
#include <string>

#include "Programmstart.h"

class Xbeobachter {
  public:
    // Starts Xvfb on a free display; `gestartet()` says whether it runs and answers.
    Xbeobachter();
    ~Xbeobachter();
    Xbeobachter(const Xbeobachter&) = delete;
    Xbeobachter& operator=(const Xbeobachter&) = delete;

    bool gestartet() const { return verbindung_ != nullptr; }
    const std::string& anzeige() const { return anzeige_; }

    // Forgets the windows of earlier runs and what is still queued of them.
    void vergessen();

    struct Erstes_Fenster {
        Uhr::time_point abgebildet;  // mapped
        Uhr::time_point bemalt;      // its first drawing after that
    };
    // Follows the server's events until a top-level window has been mapped and painted, the
    // program ends or `bis` passes.
    std::optional<Erstes_Fenster> erstes_Fenster(const Laufendes_Programm& programm,
                                                 Uhr::time_point bis);

  private:
    // Handles one event; true once the first mapped window has been painted.
    bool behandeln(const xcb_generic_event_t& ereignis, Erstes_Fenster& ergebnis);

    pid_t server_ = -1;
    std::string anzeige_;
    xcb_connection_t* verbindung_ = nullptr;
    xcb_window_t wurzel_ = 0;
    std::uint8_t damage_ereignis_ = 0;
    std::set<xcb_window_t> abgebildet_;
    bool eins_abgebildet_ = false;
};
