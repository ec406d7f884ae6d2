#pragma once
// Plays the fourteen typewriter sounds through one SDL audio device.
//
// The sounds, with all their renderings (sound/logik/Klangsatz.h), are decoded from the
// program's resources once, at construction, and kept in memory. abspielen() never touches the
// device: it picks the rendering (Klangwahl) and hands the request to the mixer, which the audio
// callback runs at its next period (about 6 ms); the sound still playing fades out within
// 2.5 ms under the new one. Without an audio device the player stays silent.

#include <cstdint>
#include <memory>

#include "sound/logik/Klangmischer.h"
#include "sound/logik/Klangwahl.h"
#include "sound/logik/Soundregeln.h"

class Soundspieler : public Soundausgabe {
  public:
    Soundspieler();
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

  private:
    static void Rueckruf(void* selbst, std::uint8_t* ziel, int bytes);

    std::unique_ptr<Klangmischer> mischer_;
    Klangwahl wahl_;
    std::uint32_t geraet_ = 0;  // SDL_AudioDeviceID, 0 when none is open
    bool sdl_bereit_ = false;
};
