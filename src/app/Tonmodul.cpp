// The sound player as a module of its own (pc-tastrolix-ton.so), which the program loads once its
// first window is on screen (Tonmodul_laden): the SDL library and what it brings (the sound
// servers' clients and their codecs, some thirty libraries) then take no part in the start.

#include "sound/Soundspieler.h"

extern "C" __attribute__((visibility("default"))) Soundausgabe* Tastrolix_Soundspieler_anlegen() {
    return new Soundspieler;
}
