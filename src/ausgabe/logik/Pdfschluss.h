#pragma once
// The check of a written PDF's end: a PDF that was cut short (a full disk, a writer that stopped)
// lacks the end marker "%%EOF" that a reader looks for in its last 1024 bytes.

#include <QByteArray>
#include <QString>
#include <optional>

// Why the last bytes of a PDF (at most its last 1024) do not end it; nothing when they do.
std::optional<QString> Pdf_Schluss_pruefen(const QByteArray& schluss);
