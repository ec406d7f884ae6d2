#pragma once
// The typewriter's keyboard. A key reaches the handlers in this order: FormShortCut (before any
// focus handling, so Tab never moves the focus); the shortcuts of the menus and actions (Shift+Tab
// runs ShiftTabExecute); FormKeyDown; FormKeyPress (Anschlag.h) with the key's character, if it
// makes one; FormKeyUp on release.

#include <QString>

#include "Rueckmeldung.h"
#include "model/Zustand.h"

enum class Taste {
    Tab,
    Bild_hoch,
    Bild_runter,
    Ende,
    Pos1,
    Rueck,
    Entf,
    Eingabe,
    Umschalt,
    Feststell,
    Escape,
    Links,
    Rechts,
    Hoch,
    Runter,
    Leertaste,
    Andere
};

// The modifier keys held with a key.
struct Modifikatoren {
    bool Umschalt = false;
    bool Strg = false;
    bool Alt = false;

    bool keine() const { return !Umschalt && !Strg && !Alt; }
    bool nur_Strg() const { return Strg && !Umschalt && !Alt; }
};

// Tab, Page Up, Page Down, End and Home without modifier; true when the key was handled and must
// go no further.
bool FormShortCut(Zustand& z, Rueckmeldung& r, Taste taste, Modifikatoren mod);

// Shift+Tab: back to the previous tab stop.
void ShiftTabExecute(Zustand& z, Rueckmeldung& r);

// Every key-down that no shortcut took, with its automatic repeats.
void FormKeyDown(Zustand& z, Rueckmeldung& r, Taste taste, Modifikatoren mod);

// Enter: the carriage returns to column 0 of the next line; on the page's last line only the bell
// sounds. The status line is refreshed by the caller.
void Wagenruecklauf(Zustand& z, Rueckmeldung& r);

// A key's release. A release the platform sends between the automatic repeats of a held key
// (`automatisch`) is no release and changes nothing.
void FormKeyUp(Zustand& z, Rueckmeldung& r, Taste taste, bool automatisch = false);

// The toggle button "M": switches insert mode and gives the text of the status line's mode label.
QString Modus_Einfuegen_ButtonClick(Zustand& z, bool unten);

// Whether a key with these modifiers types its character. Alt belongs to the menus' mnemonics and
// Ctrl to the commands, so a key held with either never types (AltGr is neither).
bool Tippt_Zeichen(Modifikatoren mod);
