#pragma once
// What a sighted typist notices on the sheet at a glance, said in a few words to one who cannot
// see it: the page that was put in, the carriage at the line's end, the bell before it. One
// announcement at most for what one command did.

#include <QString>

#include "model/Zustand.h"

// Where the carriage stood when the sheet was last reported.
struct Wagenstand {
    int seite = 1, zeile = 0, spalte = 0;
};

// What happened since the carriage stood at `vorher`.
struct Blattgeschehen {
    bool neues_blatt = false;   // a page was put in: turned, added, deleted
    bool angeschlagen = false;  // a cell changed: a stroke, also onto an occupied cell
};

// The announcement for what happened, empty for none, by the first rule that holds:
// - a page put in: "Seite 2 von 3";
// - the carriage came to the last column of its line, or a stroke there left it standing:
//   "Zeilenende";
// - the carriage came into the bell zone on its line, `Klingelabstand` columns before the end
//   (only when the bell is heard: sound on and the bell's volume above 0): "Klingel, noch 11
//   Zeichen", counting the cells from the carriage to the line's end.
QString Blattansage(const Zustand& z, const Wagenstand& vorher, const Blattgeschehen& geschehen);

// Said when an interim save could not be written.
inline const QString Ansage_Zwischenspeicherung_fehlgeschlagen =
    QStringLiteral("Zwischenspeicherung fehlgeschlagen");
