#include "Pdfschluss.h"

std::optional<QString> Pdf_Schluss_pruefen(const QByteArray& schluss) {
    const QByteArray ende = schluss.right(1024);
    const qsizetype marke = ende.lastIndexOf("%%EOF");
    // After the marker nothing but line ends and blanks may follow.
    if (marke >= 0 && ende.mid(marke + 5).trimmed().isEmpty()) return std::nullopt;
    return QString::fromUtf8("Die PDF-Datei ist unvollständig: ihr Schlussvermerk fehlt.");
}
