#pragma once
// The typewriter window's save commands and its close request, as far as they reach into
// saving: the save without asking or through the small save dialog, and the dialog shown on
// closing.

#include "storage/logik/Speichervorgang.h"

class QWidget;
class TSpeicherdialog_klein;
struct Zustand;

using Speicherausgang = Befehlsergebnis::Ausgang;

// Fills the name field with the display name of Dateiname (unless the dialog is open already: its
// text stays), then saves without asking when the document has a file and tells the user the
// result in a box over `eltern` - "Das Dokument "…" wurde erfolgreich gespeichert." or
// "Speichern fehlgeschlagen." with the reason - or shows the dialog.
Speicherausgang Speichern_mit_Dialog(Zustand& z, TSpeicherdialog_klein& dialog, QWidget* eltern);

// The close request: sets Schliessen_angefordert and Schliessen_nach_Speichern, puts Dokumentname
// into the name field (unless the dialog is open already: what was typed there stays) and shows
// the dialog (the question panel for a document with a file).
void Schliessen_anfordern(Zustand& z, TSpeicherdialog_klein& dialog);
