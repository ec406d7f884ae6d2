#pragma once
// The recipes of the fourteen typewriter sounds and of their further renderings
// (sound/logik/Klangsatz.h says which there are).

#include "Synthese.h"

struct Klangform {
    int frames;   // length in sample frames at 44100 Hz
    int kanaele;  // 1 mono, 2 stereo
};

// Length and channels of rendering f of sound n (1 to 14).
Klangform Klang_Form(int n, int f);

// Rendering f of sound n as a stereo buffer of the length of Klang_Form(n, f); a mono sound
// has the same samples on both sides. Sounds 5 and 6 are one recipe.
Stereopuffer Klang_erzeugen(int n, int f);
