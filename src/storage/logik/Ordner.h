#pragma once
// The program's folder tree under the user's documents folder:
//   PC-Tastrolix/Dokumente  documents (".qxt"), in folders of the user's choosing
//   PC-Tastrolix/Vorlagen   templates (".qxv"), "Einstellungen.ini", "Position.ini"
//   PC-Tastrolix/Temp       interim saves; deleted at a normal end, so finding interim saves
//                           in it at start means that the previous run ended with a document
//                           open and did not end normally
// and the three file operations the storage and the assistant use on it.

#include <QString>
#include <QStringList>
#include <optional>

#include "model/Zustand.h"

// The folder every new documents folder holds ("Meine Dokumente"); the assistant chooses it when
// no entry is remembered, so that a new user can start a document at once, and a new document
// that was started without a folder is saved there.
inline const QString Starterordner_Name = QStringLiteral("Meine Dokumente");

// Where the folders come from. The program takes them from the system
// (Ordnerquellen_des_Systems); tests put a temporary folder in.
struct Ordnerquellen {
    // The user's documents folder; empty when none can be had.
    QString Dokumente;
    // Where the installation's "UserFiles/PC-Tastrolix" may be; the first that exists is used.
    QStringList Benutzerdateien;
    // Where the installation's manual "Handbuch.pdf" may be; the first that is a file is used.
    QStringList Handbuecher{};
};

// The folders where the installation's files may be, in the order they are looked at: beside the
// program (a build), its data folder (<prefix>/share/pc-tastrolix beside <prefix>/bin), then the
// system's data folders (XDG_DATA_DIRS).
QStringList Installationsordner(const QString& programmordner);

// The template folder in the documents folder of `q`, where OrdnerPfadeFestlegen puts it, without
// making or copying anything; empty without a documents folder.
QString Vorlagenordner_von(const Ordnerquellen& q);

// The desktop's documents folder (XDG user dirs) and the installation's user files and manual in
// the installation's folders.
Ordnerquellen Ordnerquellen_des_Systems(const QString& programmordner);

// "Bitte entfernen Sie den Schreibschutz des Ordners "C:\Benutzer\Dokumente" bevor Sie
// fortfahren." - shown when there is no documents folder to work in.
QString Meldung_Dokumentenordner();

struct Ordnerstart {
    // The documents-folder message, when the documents folder cannot be had or made.
    std::optional<QString> Meldung;
    // The Temp folder was there already with interim saves in it: the previous run did not end
    // normally while a document was open, and its interim saves can be restored
    // ("Fehlerbehandlung"). A Temp folder without any is a start cut short and means nothing.
    bool Temp_vorgefunden = false;
};

// Sets Basispfad (with a trailing "/"), Dokumentenpfad, Vorlagenpfad and Temppfad, copies the
// installation's "UserFiles/PC-Tastrolix" over the user's tree (files of the same name are
// replaced), creates the document and template folders, and creates Temppfad unless it was
// there already. Every file is written whole or not at all and the copy is made afresh at every
// start, so a start cut short at any moment is completed by the next one. Without a documents
// folder Basispfad is empty and the other paths stay as they were.
[[nodiscard]] Ordnerstart OrdnerPfadeFestlegen(Zustand& z, const Ordnerquellen& q);

// Creates whichever of the three folders is missing (setting the paths first when one of them is
// empty). The documents-folder message when there is no documents folder.
[[nodiscard]] std::optional<QString> OrdnerAnlegen(Zustand& z, const Ordnerquellen& q);

// Deletes a folder with everything in it, or a single file, permanently. A symbolic link is
// removed itself, never what it points to. An empty path, a path that does not exist and the
// root folder give false.
bool DelDir(const QString& pfad);

// DelDir, then the folder is made again, empty, whether or not the deletion succeeded. True when
// the deletion did.
bool ClearDir(const QString& pfad);

// Copies the folder `quelle` into the folder `ziel`: `ziel` gets a folder named like `quelle`
// holding all its files and folders; files already there are replaced whole, files only in the
// target stay. Names starting with a dot are left out, and symbolic links are neither followed
// nor copied (the result is then false). True when everything was copied.
bool CopyDir(const QString& quelle, const QString& ziel);
