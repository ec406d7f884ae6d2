#pragma once
// The sound output made after the first window is on screen: opening the audio device and
// decoding the sounds take tens of milliseconds that the start need not wait for. `anlegen`
// makes it on a thread of its own; until it is there, a sound asked for is skipped silently (it
// is there some tens of milliseconds after the first picture, before a person can type).
//
// Nothing here ever waits on the sound library without a limit: a sound server that accepts the
// connection and never answers keeps the library inside its connect, or inside closing the
// device, for ever. Making and closing therefore run on threads of their own, which own what
// they work on; `schliessen` waits for them at most a given time and otherwise leaves them to
// themselves, and the program then ends without them.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "sound/logik/Soundregeln.h"

class Spaete_Soundausgabe : public Soundausgabe {
  public:
    using Hersteller = std::function<std::unique_ptr<Soundausgabe>()>;

    // How long the end of a run waits for the sound library to let go of the device.
    static constexpr std::chrono::milliseconds Schlussfrist{500};

    explicit Spaete_Soundausgabe(Hersteller hersteller);
    // Closes the output as `schliessen(Schlussfrist)` does.
    ~Spaete_Soundausgabe() override;
    Spaete_Soundausgabe(const Spaete_Soundausgabe&) = delete;
    Spaete_Soundausgabe& operator=(const Spaete_Soundausgabe&) = delete;

    // Starts making the output on its own thread; called again, or after `schliessen`, it does
    // nothing.
    void anlegen();
    // Whether the output is there.
    bool bereit() const;

    // Plays nothing from now on and closes the output on a thread of its own (once it has been
    // made, when that is still going on). True when all of that was done within `frist`; false
    // when the sound library still holds on to it, which may never end: the process must then
    // end without running the library's clean-up (std::_Exit), for that would wait on it.
    // Called again, it tells whether the closing has finished since.
    bool schliessen(std::chrono::milliseconds frist);

    void abspielen(int n, std::uint16_t stufe) override;
    void Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) override;

  private:
    struct Werkstatt;
    // Shared with the threads that make and close the output, so that it outlives this object
    // when they do.
    std::shared_ptr<Werkstatt> werkstatt_;
};
