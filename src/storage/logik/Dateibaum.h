#pragma once
// A folder tree as the document manager and the small file dialogs list it: the folders and the
// files of one kind under a folder. Every entry carries a tNodeInfo; a window builds its tree
// view from it. The document manager sorts it newest document first.

#include <QCollator>
#include <QString>
#include <QStringList>
#include <vector>

// The record of one tree entry.
struct tNodeInfo {
    bool Path = false;  // true for a folder, false for a document
    QString Name;       // full path of the folder (no trailing "/") or of the document file

    bool operator==(const tNodeInfo&) const = default;
};

struct Baumeintrag {
    QString Text;  // the shown text: the name without its extension
    tNodeInfo Info;
    std::vector<Baumeintrag> Kinder;
};

// The folders under `ordner` (names beginning with "." left out), each followed by what it holds,
// and with `mit_Dateien` the regular files whose extension is exactly `endung` (letter case
// counts). Entries come in name order, letter case ignored first; symbolic links are left out, so
// the tree never leads out of the folder or round in circles.
//
// A name that is not valid UTF-8 cannot be handed to the program's file commands, so such an
// entry is not listed; its path, with the replacement character where the name cannot be read,
// goes to `unlesbar` so that the user can be told why it is missing.
std::vector<Baumeintrag> Dateipfade_Finden(const QString& ordner, bool mit_Dateien,
                                           const QString& endung = QStringLiteral(".qxt"),
                                           QStringList* unlesbar = nullptr);

// The order of two siblings: the negated locale-aware, case-sensitive comparison of their texts,
// so siblings stand in descending order. Folders and documents mix; since document names begin
// with their date, the newest document comes first, and folders named with letters stand above.
int Pfad_ListeCompare(const QCollator& sortierung, const QString& text1, const QString& text2);

// The collation the tree sorts by: the program's locale, case-sensitive.
QCollator Baumsortierung();

// Sorts every level of the tree by Pfad_ListeCompare; equal texts keep their order.
void Baum_sortieren(std::vector<Baumeintrag>& baum, const QCollator& sortierung);
