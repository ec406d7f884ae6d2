#pragma once
// Loads the sound player's module (Tonmodul.cpp), which lies beside the program proper, and
// makes the player. Without the module the program stays silent and says why on its standard
// error.

#include <memory>

#include "sound/logik/Soundregeln.h"

std::unique_ptr<Soundausgabe> Tonmodul_laden();
