#pragma once
// The file layer: its two error texts and the reasons of the system in German, writing a file
// whole or not at all, reading a file, and the check that keeps a name typed by the user inside
// its folder.
//
// The core shows nothing itself. Every operation that touches a file returns a Dateifehler:
// empty on success, otherwise the German text the window shows in an error box.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

using Dateifehler = std::optional<QString>;

// "Datei "<pfad>" kann nicht erstellt werden. <grund>"
QString Fehler_Erstellen(const QString& pfad, const QString& grund);
// "Datei <pfad> kann nicht geöffnet werden. <grund>"
QString Fehler_Oeffnen(const QString& pfad, const QString& grund);

// The reason of a failed system call (an errno) as a German sentence: those a file on a disk
// meets (no space, no quota left, a file too large, a read-only disk, a failing disk, no right to
// it, ...) in words of our own, any other as the system words it.
QString Systemgrund(int fehler);

// Writes the bytes as the file's whole new content through a Zieldatei: beside the target, and
// put in its place only when everything has been written and synced to the disk, so that a crash
// or a full disk leaves the previous file as it was. A symbolic link, a folder or any other
// non-regular file in the target's place is refused, never written through. A failure gives the
// creation error with the reason.
[[nodiscard]] Dateifehler Datei_schreiben(const QString& pfad, const QByteArray& inhalt);

// Why nothing may be written at `pfad`: a symbolic link, a folder or anything else but a regular
// file in its place. Nothing when a regular file or nothing is there.
std::optional<QString> Schreibziel_pruefen(const QString& pfad);

// Opens a regular file for reading (through a link to one, too). A folder, a named pipe, a
// device or a socket is refused at once, without waiting for a writer; a failure gives the
// opening error with the reason.
[[nodiscard]] Dateifehler Datei_oeffnen(const QString& pfad, QFile& datei);

// Reads a regular file into `inhalt`, at most its first `hoechstens` bytes (a negative limit:
// all of it). A failure gives the opening error with the reason.
[[nodiscard]] Dateifehler Datei_lesen(const QString& pfad, QByteArray& inhalt,
                                      qint64 hoechstens = -1);

// A name the user typed for a file or folder inside one of the program's folders must not lead
// out of it: a slash, a backslash (a separator too, wherever the file came from) or ".." are
// refused. The error names the path the name would have given.
[[nodiscard]] Dateifehler Name_pruefen(const QString& ordner, const QString& name,
                                       const QString& endung = {});

// ordner + "/" + name + endung, or the error of Name_pruefen.
struct Benutzerpfad {
    QString Pfad;  // empty when the name is refused
    Dateifehler Fehler;
};
[[nodiscard]] Benutzerpfad Pfad_im_Ordner(const QString& ordner, const QString& name,
                                          const QString& endung = {});
