#pragma once
// The character clipboard: copying and cutting the marked cells of the current page in reading
// order (line by line, no line breaks between), and pasting text into blank cells from the
// cursor on. The desktop's clipboard itself is the window's business; these work on its text.

#include <QString>

#include "Rueckmeldung.h"
#include "model/Zustand.h"

// Every marked cell of the current page, blanks included.
QString Markierung_kopieren(const Zustand& z);
// Every marked cell of the current page that holds a character, which is then emptied in place,
// after an interim save "Ausschneiden"; marked blanks stay as they are. The page's character
// count is taken anew and shown. Empty when the interim save could not be written (nothing is cut
// then).
QString Markierung_ausschneiden(Zustand& z, Rueckmeldung& r);
// Writes the text into the blank cells from the cursor on, each character taking the cell's
// attribute, after an interim save "Einfuegen". Writing stops for good at the first occupied
// cell or the page's last cell, while the cursor still moves on for every character (to the
// page's last cell at most); when it stopped, "Es wurden n von m Zeichen eingefügt." is told.
void Text_einfuegen(Zustand& z, Rueckmeldung& r, const QString& text);

// "Es wurden <n> von <m> Zeichen eingefügt."
QString Meldung_eingefuegt(int eingefuegt, int laenge);
