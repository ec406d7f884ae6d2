#include "Bilddateien.h"

#include <QFileInfo>

QStringList Bildnamen(const QString& dokument, int seitenanzahl) {
    const QFileInfo info(dokument);
    const QString stamm = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const int stellen = static_cast<int>(QString::number(seitenanzahl).size());
    QStringList namen;
    for (int seite = 1; seite <= seitenanzahl; ++seite) {
        namen << QStringLiteral("%1_Seite_%2.png")
                     .arg(stamm)
                     .arg(seite, stellen, 10, QLatin1Char('0'));
    }
    return namen;
}

std::optional<QString> Png_Schluss_pruefen(const QByteArray& schluss) {
    static const QByteArray iend("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    if (schluss.endsWith(iend)) return std::nullopt;
    return QString::fromUtf8("Das Bild wurde nicht vollständig geschrieben.");
}
