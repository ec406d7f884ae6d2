#pragma once
// What the whole application needs before any window exists: German texts for Qt's own
// dialogs, substitutes for the type faces a document names, and the mouse wheel as cursor keys.

class QApplication;

void Anwendung_einrichten(QApplication& app);

// The program's symbol for all its windows. Drawn in every size the desktop may ask for, which
// takes some milliseconds: the program sets it once its first window is on screen.
void Programmsymbol_setzen();
