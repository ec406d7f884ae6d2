/*
 * Builds and takes apart document file names: a 20-character date and time prefix, then the user's
 * name, then ".qxt". Freier_datierter_Pfad puts these parts together, trying later seconds until a
 * path is free.
 */
#include "Dokumentnamen.h"

#include <QFileInfo>

namespace {
// A folder holds far fewer files of one name than an hour has seconds.
constexpr int Sekunden_hoechstens = 3600;
}  // namespace

QString Datum_Zeit_Teil(const QDateTime& zeitpunkt) {
    return zeitpunkt.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss "));
}

bool Hat_Datum_Zeit_Teil(const QString& dateiname) {
    const QString name = QFileInfo(dateiname).fileName();
    if (name.size() < Datum_Zeit_Laenge) return false;
    for (int i = 0; i < Datum_Zeit_Laenge; ++i) {
        const QChar c = name[i];
        // The pattern has one character per prefix position: 'd' accepts any digit, and any other
        // character must match exactly, so position 4 must be '-'.
        const char form = "dddd-dd-dd dd-dd-dd "[i];
        const bool passt = form == 'd' ? (c >= u'0' && c <= u'9') : c == QLatin1Char(form);
        if (!passt) return false;
    }
    return true;
}

QString Anzeigename(const QString& dateiname) {
    // completeBaseName drops only the text from the last dot on; mid then skips the 20-character
    // prefix.
    return QFileInfo(dateiname).completeBaseName().mid(Datum_Zeit_Laenge);
}

QString Ohne_letzte_Endung(const QString& name) {
    const qsizetype punkt = name.lastIndexOf(u'.');
    return punkt < 0 ? name : name.left(punkt);
}

QString Mit_Endung_qxt(const QString& name) {
    return Ohne_letzte_Endung(name) + QStringLiteral(".qxt");
}

bool Zeichen_abgelehnt(QChar zeichen) {
    return QStringView(u"\"*/:<>?\\|").contains(zeichen);
}

QString Ohne_abgelehnte_Zeichen(QString text) {
    text.removeIf(Zeichen_abgelehnt);
    return text;
}

QString Freier_datierter_Pfad(const QString& ordner, const QDateTime& jetzt, const QString& rest) {
    // Adds a slash only when the folder lacks one, so exactly one separates the parts.
    const QString vorne = ordner.endsWith(u'/') ? ordner : ordner + u'/';
    // Each pass moves one second on: if "14-05-09" is taken, "14-05-10" is tried next.
    for (int s = 0; s < Sekunden_hoechstens; ++s) {
        const QString pfad =
            vorne + Datum_Zeit_Teil(jetzt.addSecs(s)) + rest + QStringLiteral(".qxt");
        // A dangling symbolic link counts as taken: writing would follow it.
        const QFileInfo info(pfad);
        if (!info.exists() && !info.isSymLink()) return pfad;
    }
    return {};
}
