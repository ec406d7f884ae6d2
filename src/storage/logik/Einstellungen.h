#pragma once
// The settings file "Einstellungen.ini" (a 58-byte binary record despite its name: the 57 bytes
// of the original record and the typed look appended) and the tree-position file "Position.ini"
// (one text line), both in the template folder.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "Dateifehler.h"
#include "model/Zustand.h"

inline const QString Einstellungen_Name = QStringLiteral("Einstellungen.ini");
inline const QString Position_Name = QStringLiteral("Position.ini");

// Writes the 14 settings: Blatt_Abstand, Einstellung_Reserve, Sound_an, Tastenwiederholungston,
// SM_Modus, Lautstaerke to Lautstaerke4, Speicherintervall, AutoZeilenUmbruch, Register_Index,
// Schriftbild_Papier (byte 57, after the original record, so older files read as off).
[[nodiscard]] Dateifehler Einstellungen_speichern(const Zustand& z, const QString& datei);

// Reads the settings. A file shorter than 58 bytes sets the fields it holds whole; the others
// keep their values. Each field is taken on its own: one the program cannot work with (an inset
// outside 0 to 1000, a negative interval, an assistant page that does not exist) takes its
// default, a volume outside 0 to 1 the nearest end; the other fields keep the file's values.
// Only a file that cannot be read at all gives the opening error.
[[nodiscard]] Dateifehler Einstellungen_laden(Zustand& z, const QString& datei);

// With an entry of the document tree selected, Treeposition becomes its display text and is
// written as the file's only line (CR LF, the system's 8-bit encoding); without one nothing
// happens and an existing file keeps its line.
[[nodiscard]] Dateifehler Save_Treeposition(Zustand& z, const QString& datei,
                                            const std::optional<QString>& ausgewaehlt);

// Treeposition := the file's first line; empty for a file without any line.
[[nodiscard]] Dateifehler Read_Treeposition(Zustand& z, const QString& datei);

// The stored form of the settings, and taking them from bytes as Einstellungen_laden does.
QByteArray Einstellungen_Bytes(const Zustand& z);
void Einstellungen_uebernehmen(Zustand& z, QByteArrayView bytes);
