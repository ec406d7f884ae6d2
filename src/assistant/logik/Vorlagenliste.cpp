#include "Vorlagenliste.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Vorlagenendung = QStringLiteral(".qxv");
}  // namespace

QStringList Dateipfade_Finden_Combobox(const QString& ordner) {
    QStringList liste{Standardvorlage};
    // Only the folder itself: a template is loaded from the template folder by its name, so one
    // in a subfolder could be listed but never loaded.
    const QFileInfoList eintraege = QDir(ordner).entryInfoList(
        QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& e : eintraege) {
        const QString name = e.fileName();
        if (!name.endsWith(Vorlagenendung, Qt::CaseSensitive)) continue;
        const QString vorlage = name.chopped(Vorlagenendung.size());
        if (vorlage != Standardvorlage) liste << vorlage;
    }
    return liste;
}
