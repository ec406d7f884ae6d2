#pragma once
// Interim saves: complete copies of the open document, written into the Temp folder at every tick
// of the interim-save timer and just before each editing command that changes the text in bulk.
// They are the undo of those commands and the rescue after a crash. Each document has a folder of
// its own, named like its file without the extension ("Ungespeichert" while it has none):
//
//   Temp/2013-01-31 14-05-09 Brief/2013-01-31 14-10-09 2013-01-31 14-05-09
//   Brief_Zwischenspeichern.qxt
//
// The date and time part of the moment comes first, then the document part, then "_" and the
// reason ("_Zwischenspeichern" for the timer). A save of the same second and reason replaces the
// earlier one.

#include <QDateTime>
#include <QString>

#include "storage/logik/Dateifehler.h"

struct Zustand;

// The folder part for the document file `dateiname` (empty: not saved yet).
QString Zwischenspeicher_Dokumentteil(const QString& dateiname);

// The folder of the document's interim saves below `temppfad`.
QString Zwischenspeicher_Ordner(const QString& temppfad, const QString& dateiname);

// The interim save's full path; an empty reason is the timer's.
QString Zwischenspeicher_Datei(const QString& temppfad, const QString& dateiname,
                               const QDateTime& jetzt, const QString& grund = {});

// What the restore dialog shows of a chosen interim save: its file name from the 40th character
// on, without the extension; for the save of a saved document that is a blank, the document's
// name, the underscore and the reason, the two date and time parts filling the first 40.
QString Zwischenspeicher_Kurzname(const QString& pfad);

// What the restore dialog says while there is no interim save: that there is none yet, and when
// they are made - every `speicherintervall_ms` milliseconds while a document is open (0: never
// by time), and before each command that changes much text at once when the document has a file.
QString Hinweis_keine_Zwischenspeicherungen(int speicherintervall_ms);

// Writes the open document as an interim save of the moment: the document's folder is made when
// missing, the file written whole (a save of the same name replaced). Nothing of the document
// state changes but the font index, which follows the font as at every save. A failure gives the
// file layer's error and leaves no partial file.
[[nodiscard]] Dateifehler Zwischenspeicher_schreiben(Zustand& z, const QDateTime& jetzt,
                                                     const QString& grund = {});
