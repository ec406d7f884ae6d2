#pragma once
// The pages of the document as PNG pictures, one file a page, at `Bildaufloesung`: drawn as the
// PDF draws them (`Seitenmaler` on a whole sheet of paper of the PDF's page layout, laid out at
// the PDF's resolution, since the print geometry counts the printable area's offsets in device
// pixels), only scaled to the picture's.

#include <QString>
#include <QStringList>
#include <functional>

#include "ausgabe/Drucken.h"

class QPageLayout;

// Writes page i + 1 of the document as `namen[i]` into `ordner` (made when it is missing), drawn
// as a PDF on paper of `layout` at `druckaufloesung` dots per inch draws it. The pictures take the
// places of their namesakes together, once all are whole (`Zielordner`); a failure or a stop
// through the progress leaves the folder as it was. So does `weiter` turning false while a page is
// drawn or written: it is asked so often that a page stops within some milliseconds.
Druckergebnis Png_schreiben(const Zustand& z, const QString& ordner, const QStringList& namen,
                            const QPageLayout& layout, int druckaufloesung,
                            const Druckfortschritt& fortschritt = {},
                            const std::function<bool()>& weiter = {});
