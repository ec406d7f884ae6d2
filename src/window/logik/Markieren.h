#pragma once
// Marking and formatting: a mark is one bit of a cell's attribute, so any set of cells can be
// marked and the marks of several commands add up. Word, line, paragraph and page marking of the
// current page, the mark carried over to the overstrikes on marked cells, and the three commands
// on the mark: reset, format with the selected ribbon and style, delete in place.

#include "Rueckmeldung.h"
#include "model/Zustand.h"

// The 22 characters that end a word for marking: blank ! " ( ) * + , - . / : ; < = > ? [ \ ] _ ~
bool Worttrenner(char16_t zeichen);

// The word at the cursor with the separators that end it on either side; a blank cell marks
// nothing. The mark of the page is reset first.
void aMarkieren_Wort(Zustand& z, Rueckmeldung& r);
// Every cell of the cursor line, blank or not.
void aMarkieren_Zeile(Zustand& z, Rueckmeldung& r);
// The run of lines around the cursor line that each hold a character, within the page; nothing
// on an empty line.
void aMarkieren_Absatz(Zustand& z, Rueckmeldung& r);
// Every cell of the current page.
void aMarkieren_Seite(Zustand& z, Rueckmeldung& r);

// Every overstrike standing on a marked cell of the current page is marked too.
void markieresonderbuchstaben(Zustand& z);

// Clears the mark of the current page's cells and overstrikes; other pages keep theirs.
void aMarkierung_ausschalten(Zustand& z, Rueckmeldung& r);
// Marked cells and overstrikes of the current page take `attribut` as their whole attribute (the
// mark is thereby gone), after an interim save "Markierung-formatieren". Other pages keep theirs.
void aMarkierung_formatieren(Zustand& z, Rueckmeldung& r, std::uint8_t attribut);
// Marked cells and overstrikes of the current page are emptied in place, after an interim save
// "Markierung-löschen"; nothing moves. The page's character count is taken anew and shown.
void aMarkierung_loeschen(Zustand& z, Rueckmeldung& r);
