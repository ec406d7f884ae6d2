#pragma once
// The entries of the two template choosers.

#include <QString>
#include <QStringList>

// The name of the standard template, which always stands first.
inline const QString Standardvorlage = QStringLiteral("A4 Standard");

// "A4 Standard", then the templates of `ordner` in name order: every file with the extension
// exactly ".qxv", named without it, except "A4 Standard". Subfolders are not looked into, so that
// every entry can be loaded.
QStringList Dateipfade_Finden_Combobox(const QString& ordner);
