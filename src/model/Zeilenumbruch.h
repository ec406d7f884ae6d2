#pragma once
// Texts that keep their line breaks as the program stores them, LF followed by CR, are shown with
// one break: a label would draw the CR as a blank at the start of the next line.

#include <QString>

// The text with every LF CR (and CR LF) as a single LF.
inline QString Zeilenumbrueche_zeigen(QString text) {
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}
