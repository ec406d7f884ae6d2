#pragma once
// The page pictures of the command line: their names, their resolution and the check of a
// written picture's end.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A printer's usual resolution, in dots per inch: a whole A4 page is 2480 × 3508 pixels, sharp
// enough to read and small enough to send.
inline constexpr int Bildaufloesung = 300;

// "<document>_Seite_<n>.png" for the pages 1 to `seitenanzahl` of the document at `dokument` (its
// name without folder and the last extension); the numbers are padded with zeros to the width of
// the largest, so that the pictures sort in page order.
QStringList Bildnamen(const QString& dokument, int seitenanzahl);

// Why the last bytes of a PNG file (at most its last 1024) do not end it: a picture cut short
// lacks its closing IEND chunk. Nothing when they do.
std::optional<QString> Png_Schluss_pruefen(const QByteArray& schluss);
