#pragma once
// Files that replace their namesakes in a folder together or not at all: the pictures of a
// document's pages. Each file is written whole through a Zieldatei into a hidden folder of our
// own inside the target folder (".PC-Tastrolix-Bilder-XXXXXX", so on the same file system); only
// when every one is whole are they moved into the target folder, each by an atomic rename. A
// failure, a cancel or the end of the object removes the hidden folder with what it holds, and
// the target folder keeps every file as it was.
//
// The hidden folder holds a locked file while it is in use; one that a killed process left behind
// is removed by the next Zielordner in the same folder.

#include <QString>
#include <QStringList>

#include "Dateifehler.h"

class Zielordner {
  public:
    explicit Zielordner(QString ordner);
    ~Zielordner();
    Zielordner(const Zielordner&) = delete;
    Zielordner& operator=(const Zielordner&) = delete;

    // Creates the target folder when it is missing (its parent must exist), refuses anything but
    // a folder there, and refuses a name whose place holds a link or anything but a regular file.
    // Then removes the leftovers of killed writers and creates the hidden folder.
    [[nodiscard]] Dateifehler Anlegen(const QStringList& namen);

    // Where the file `name` is to be written (with a Zieldatei) until it is moved into place.
    QString Zwischenpfad(const QString& name) const;

    // Moves every named file into the target folder and syncs the folder, after looking once more
    // that no link or folder has come into a file's place since Anlegen (then nothing moves).
    [[nodiscard]] Dateifehler Einsetzen();

    // Throws away what was written; the target folder stays as it was.
    void Verwerfen();

    // The path of a file in the target folder.
    QString Pfad(const QString& name) const;

  private:
    QString ordner_;
    QString zwischen_;
    QStringList namen_;
    int sperre_ = -1;
};

// Removes the hidden folders of this user in `ordner` that no living writer holds. Gives how many.
int Zwischenordner_entfernen(const QString& ordner);
