#pragma once
// Plays the fourteen typewriter sounds through one SDL audio device.
//
// The sounds, with all their renderings (sound/logik/Klangsatz.h), are decoded from the
// program's resources once, at construction, and kept in memory. abspielen() never touches the
// device: it picks the rendering (Klangwahl) and hands the request to the mixer, which the audio
// callback runs at its next period (about 3 ms); the sound still playing fades out within
// 2.5 ms under the new one. Without an audio device the player stays silent.
//
// The device is asked for a callback period of 128 frames (2.9 ms) and, on PulseAudio, for a
// queue of 9 ms (Tonpuffer): SDL by itself asks PulseAudio to queue no more than one period,
// which runs dry whenever the computer is busy for a few milliseconds. The callback's thread
// asks for real-time scheduling.

#include <atomic>
#include <cstdint>
#include <memory>

#include "sound/logik/Aussetzerzaehler.h"
#include "sound/logik/Klangmischer.h"
#include "sound/logik/Klangwahl.h"
#include "sound/logik/Soundregeln.h"

// How the player asks for its audio device.
struct Tonpuffer {
    int frames;     // one callback period, in frames at 44100 Hz
    int latenz_ms;  // the queue asked of PulseAudio; 0: what SDL asks by itself (one period)
    bool echtzeit;  // whether the callback's thread asks for real-time scheduling
};

class Soundspieler : public Soundausgabe {
  public:
    static constexpr Tonpuffer Standardpuffer{128, 9, true};

    explicit Soundspieler(Tonpuffer puffer = Standardpuffer);
    ~Soundspieler() override;
    Soundspieler(const Soundspieler&) = delete;
    Soundspieler& operator=(const Soundspieler&) = delete;

    // Starts sound n (1 to 14) scaled by stufe / 65535 and stops the one still playing. A key
    // sound (1, 2, 11) plays another rendering than it did last time. Returns at once; other
    // numbers are ignored.
    void abspielen(int n, std::uint16_t stufe) override;
    // The carriage return in the rendering of travel stage `wegstufe`.
    void Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) override;

    // Whether an audio device is open; false means every call stays silent.
    bool Geraet_offen() const { return geraet_ != 0; }

    // For measurements. The number of the last request (counted from 1), and when (steady
    // clock, nanoseconds) the audio callback handed the device the period in which the request
    // it began last starts.
    struct Uebergabe {
        std::uint32_t auftrag = 0;
        std::int64_t zeit_ns = 0;
    };
    std::uint32_t Letzter_Auftrag() const;
    Uebergabe Letzte_Uebergabe() const;
    // Callback periods so far, and the dropouts among them (Aussetzerzaehler): periods that
    // came after the device's queue had run dry.
    std::uint64_t Perioden() const { return perioden_.load(std::memory_order_relaxed); }
    std::uint64_t Aussetzer() const { return aussetzer_.load(std::memory_order_relaxed); }

  private:
    static void Rueckruf(void* selbst, std::uint8_t* ziel, int bytes);

    std::unique_ptr<Klangmischer> mischer_;
    std::unique_ptr<Aussetzerzaehler> aussetzerzaehler_;  // the callback's alone
    std::uint32_t uebergeben_ = 0;                        // the callback's alone
    std::atomic<std::int64_t> uebergabe_ns_{0};
    std::atomic<std::uint32_t> uebergabe_auftrag_{0};
    std::atomic<std::uint64_t> perioden_{0};
    std::atomic<std::uint64_t> aussetzer_{0};
    Klangwahl wahl_;
    std::uint32_t geraet_ = 0;  // SDL_AudioDeviceID, 0 when none is open
    bool sdl_bereit_ = false;
    bool echtzeit_ = false;
};
