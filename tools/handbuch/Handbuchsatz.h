#pragma once
// The manual set as a PDF: its Markdown source with the pictures it names, on A4 pages with
// their numbers.

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Sets `markdown` into the PDF file `ziel`. `@VERSION@` in the text becomes the program's version
// text. Every picture the text names must be among `bilder`. The problems found, empty when
// the PDF was written whole.
QStringList Handbuch_setzen(const QString& markdown, const QMap<QString, QImage>& bilder,
                            const QString& ziel);
