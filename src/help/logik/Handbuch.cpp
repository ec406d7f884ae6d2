/*
 * Finds the manual among candidate paths and gives the fixed German texts shown when it cannot be
 * opened.
 */
#include "Handbuch.h"

#include <QFileInfo>

QString Handbuch_finden(const QStringList& kandidaten) {
    for (const QString& pfad : kandidaten) {
        const QFileInfo datei(pfad);
        // A directory or unreadable file is passed over; the result is absolute, even for a
        // relative candidate.
        if (datei.isFile() && datei.isReadable()) return datei.absoluteFilePath();
    }
    return {};
}

QString Meldung_Handbuch_fehlt() {
    return QStringLiteral("Das Handbuch wurde nicht gefunden!");
}

QString Meldung_Programmstart() {
    return QStringLiteral("Fehler beim Starten des Programms");
}

QString Titel_Programmstart() {
    return QStringLiteral("Programm Starten");
}

QString Hinweis_Handbuchort(const QString& pfad) {
    return QStringLiteral("Das Handbuch liegt hier:\n") + pfad;
}
