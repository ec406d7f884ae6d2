#pragma once
// The sound output made after the first window is on screen: opening the audio device and
// decoding the sounds take tens of milliseconds that the start need not wait for. `anlegen`
// makes it on a thread of its own; until it is there, a sound asked for is skipped silently (it
// is there some tens of milliseconds after the first picture, before a person can type).

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "sound/logik/Soundregeln.h"

class Spaete_Soundausgabe : public Soundausgabe {
  public:
    using Hersteller = std::function<std::unique_ptr<Soundausgabe>()>;

    explicit Spaete_Soundausgabe(Hersteller hersteller);
    // Waits for the thread, when it still makes the output.
    ~Spaete_Soundausgabe() override;
    Spaete_Soundausgabe(const Spaete_Soundausgabe&) = delete;
    Spaete_Soundausgabe& operator=(const Spaete_Soundausgabe&) = delete;

    // Starts making the output on its own thread; called again, it does nothing.
    void anlegen();
    // Whether the output is there.
    bool bereit() const { return bereit_.load(std::memory_order_acquire) != nullptr; }

    void abspielen(int n, std::uint16_t stufe) override;
    void Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) override;

  private:
    Hersteller hersteller_;
    std::thread faden_;
    // Set by the thread before it hands the output over through bereit_.
    std::unique_ptr<Soundausgabe> ausgabe_;
    std::atomic<Soundausgabe*> bereit_{nullptr};
};
