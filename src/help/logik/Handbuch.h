#pragma once
// Where the user manual "Handbuch.pdf" lies, and what the user is told when it cannot be shown.

#include <QString>
#include <QStringList>

// The first of the candidate paths that is a readable file (a link to one counts: the manual is
// only ever read, by the viewer); empty when none is.
QString Handbuch_finden(const QStringList& kandidaten);

// "Das Handbuch wurde nicht gefunden!"
QString Meldung_Handbuch_fehlt();

// The error box when the desktop cannot open the manual: its text and its caption.
QString Meldung_Programmstart();
QString Titel_Programmstart();

// "Das Handbuch liegt hier:" and the path on the next line: the detail of that error box.
QString Hinweis_Handbuchort(const QString& pfad);
