#pragma once
// The two pictures of the folder trees, a folder and a document, drawn in code at the size and
// device-pixel ratio they are shown at. Taking them from the style read and decoded several
// picture files and loaded Qt's picture plugins: milliseconds of every start, as the assistant
// shows its tree first.

#include <QIcon>

// Shared by every entry of every tree: an icon of its own for each entry costs a lookup and a
// picture cache per entry.
struct Baumbilder {
    QIcon Ordner;
    QIcon Dokument;
};

// The pictures, made on the first call.
const Baumbilder& Baumbilder_zeichnen();
