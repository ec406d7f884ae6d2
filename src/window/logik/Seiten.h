#pragma once
// The page commands: a blank page inserted after the current one, the current page deleted, and
// turning forward and back. A document has any number of pages of one size, one block of rows
// each in the grid; inserting and deleting move the following pages, and their overstrikes, by
// one page as one block.

#include <QString>

#include "Rueckmeldung.h"
#include "model/Zustand.h"

// Makes a blank page page `a` (the current page + 1), the pages from `a` on one further; it
// becomes the current page, the cursor at its start.
void Abschnitt_einfuegen(Zustand& z, int a);
// Deletes the page before page `a` (the current page + 1): the later pages move up one, the
// deleted page's overstrikes are freed, and the last page becomes the current one, the cursor at
// its start. A single page stays as it is; only the cursor goes to its start.
void Abschnitt_loeschen(Zustand& z, int a);

// "Seite hinzufügen": a blank page after the current one; sound 12.
void aSeite_hinzufuegen(Zustand& z, Rueckmeldung& r);
// "Seite löschen": the current page deleted after an interim save "Seite löschen" (when the
// document has a file name; nothing happens when it cannot be written); sound 13.
void aSeite_loeschen(Zustand& z, Rueckmeldung& r);
// Turning forward and back, to the start of the page; sound 12. On the last (first) page the page
// stays, and the rest happens all the same.
void Seite_vor(Zustand& z, Rueckmeldung& r);
void Seite_zurueck(Zustand& z, Rueckmeldung& r);

// The question before the delete button deletes: "Wollen Sie die komplette Seite <n> löschen?",
// LF CR, "Dieser Befehl kann über das Laden der Zwischenspeicherung rückgängig gemacht werden."
QString Frage_Seite_loeschen(int seite);
