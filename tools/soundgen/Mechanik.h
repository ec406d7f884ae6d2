#pragma once
// The parts of a typewriter that make its noises, as struck impacts (Schlag) to be mixed into
// a sound. Each call draws its own small differences (levels, decays, the exact resonances)
// from the noise source, so two strikes made with different seeds never sound the same.
//
// A real typewriter's noises are impacts of metal on metal, rubber or wood: a sharp burst of
// broadband noise that dies within a few milliseconds, coloured by resonances that are damped
// just as quickly. Nothing rings long enough to be heard as a pitch, except the bell.

#include "Synthese.h"

// A type bar hitting the platen through the ribbon: the sharp clack of the machine, most of it
// between 1 and 6 kHz. `tief` (about 1) shifts its resonances down a little.
Schlag Typenhebel(Zufall& z, double tief = 1.0);

// The rubber platen taking the blow: a short, dull thump, not a tone.
Schlag Walze(Zufall& z);

// A finger pressing a key down until it bottoms, or letting it spring back: a soft, dry tap.
Schlag Taste(Zufall& z);

// The long space bar bottoming out or springing back: a hollow, wooden-sounding clack.
Schlag Leertastenbalken(Zufall& z);

// The escapement letting the carriage on by one step: a small, bright tick.
Schlag Hemmung(Zufall& z);

// A pawl snapping over a ratchet tooth (line feed, platen knob).
Schlag Sperrklinke(Zufall& z);

// One tooth of the carriage rack passing the pawl while the carriage slides.
Schlag Zahn(Zufall& z);

// A heavy part (the carriage, the type basket, a lever) running into its stop: a knock with
// body, broadband, damped within milliseconds. `schwere` (about 1) makes it heavier and lower.
Schlag Anschlag_Stopp(Zufall& z, double schwere = 1.0);

// The machine's frame and desk answering a strike: a faint, diffuse after-sound of noise that
// dies within a few hundredths of a second.
Schlag Gehaeuse(Zufall& z);

// A short crackle of paper.
Schlag Knistern(Zufall& z);
