#pragma once
// The pictures of the manual, taken from the program's own windows: the assistant's pages, the
// typewriter window with a few typed lines, its dialogs, and each tool button.

#include <QImage>
#include <QMap>
#include <QString>

// Makes the windows in a temporary documents folder (with the starter tree `benutzerdateien`),
// brings each into the state its picture shows and takes the pictures, named as the manual
// asks for them: "bild:assistent", ..., "knopf:<the button's name>". Each picture carries the
// screen's device-pixel ratio.
QMap<QString, QImage> Fensterbilder_aufnehmen(const QString& benutzerdateien);
