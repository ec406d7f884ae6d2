/*
 * Free functions that turn the document manager's selections and typed names into paths and carry
 * out the file steps. Path results are returned as a Benutzerpfad, which holds either a path with
 * no message or an empty path with the German message. Dateifehler results are empty on success.
 * Renaming and copying are refused rather than replacing an existing entry.
 */
#include "Dokumentbefehle.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

#include "Dokumenttexte.h"
#include "storage/logik/Dokumentnamen.h"
#include "storage/logik/Ordner.h"

namespace {
const QString Dokumentendung = QStringLiteral(".qxt");

bool Ist_Trenner(QChar c) {
    return c == u'/' || c == u'\\';
}

bool Vorhanden(const QString& pfad) {
    const QFileInfo info(pfad);
    // exists() follows links, so a link whose target is gone reads as absent; isSymLink still
    // counts it as present, so it is never renamed over.
    return info.exists() || info.isSymLink();
}
}  // namespace

QString Zielordner_von(const tNodeInfo& auswahl) {
    return Ordner_von(auswahl) + u'/';
}

QString Ordner_von(const tNodeInfo& auswahl) {
    // Path marks a folder entry, whose Name is the folder itself; for a document, Name
    // "/d/Briefe/x.qxt" gives "/d/Briefe".
    return auswahl.Path ? auswahl.Name : QFileInfo(auswahl.Name).path();
}

QString Baumtext_von(const QString& pfad) {
    // completeBaseName strips only the last extension: "a.b.qxt" gives "a.b".
    return QFileInfo(pfad).completeBaseName();
}

Benutzerpfad Neuer_Ordner_Pfad(const QString& dokumentenpfad, const QString& eingabe) {
    if (dokumentenpfad.isEmpty()) return {{}, Meldung_Dokumentenordner()};
    const QStringList teile =
        eingabe.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    const bool absolut = !eingabe.isEmpty() && Ist_Trenner(eingabe.front());
    const bool versteckt = std::any_of(teile.begin(), teile.end(),
                                       [](const QString& t) { return t.startsWith(u'.'); });
    // "\A", "A/../B", ".x" and a text of only separators are all refused, and so is the empty
    // text.
    if (absolut || versteckt || teile.isEmpty()) return {{}, Meldung_Ordnername_ungueltig(eingabe)};
    return {dokumentenpfad + u'/' + teile.join(u'/'), std::nullopt};
}

Dateifehler Ordner_anlegen(const QString& pfad) {
    // Only an existing folder counts as this case; if a file has that path, mkpath fails and the
    // second message is returned.
    if (QFileInfo(pfad).isDir()) return Meldung_Name_existiert;
    if (!QDir().mkpath(pfad)) return Meldung_Ordner_nicht_angelegt(pfad);
    return std::nullopt;
}

Benutzerpfad Umbenennen_Ziel(const tNodeInfo& alt, const QString& eingabe) {
    if (std::any_of(eingabe.begin(), eingabe.end(), Ist_Trenner) || eingabe.startsWith(u'.')) {
        return {{}, Meldung_Name_ungueltig(eingabe)};
    }
    const QFileInfo info(alt.Name);
    // A folder is only renamed; it gets no extension and no date and time part.
    if (alt.Path) return {info.path() + u'/' + eingabe, std::nullopt};
    // A name without a date and time part is renamed as a whole.
    const QString datum_zeit =
        Hat_Datum_Zeit_Teil(info.fileName()) ? info.fileName().left(Datum_Zeit_Laenge) : QString();
    // A document keeps its first Datum_Zeit_Laenge characters, so "<those characters>Alt.qxt"
    // renamed "Neu" becomes "<those characters>Neu.qxt".
    return {info.path() + u'/' + datum_zeit + eingabe + Dokumentendung, std::nullopt};
}

Dateifehler Eintrag_umbenennen(const QString& alt, const QString& neu) {
    // Renaming an entry to its own path succeeds without touching the disk.
    if (alt == neu) return std::nullopt;
    if (Vorhanden(neu)) return Meldung_Name_existiert;
    if (!QDir().rename(alt, neu)) return Meldung_nicht_umbenannt(alt, neu);
    return std::nullopt;
}

Benutzerpfad Kopie_einfuegen(const QString& kopierte_datei, const QString& ordner,
                             const QDateTime& jetzt) {
    if (!QFileInfo(kopierte_datei).isFile()) return {{}, Meldung_Kopie_fehlt(kopierte_datei)};
    const QString ziel = Freier_datierter_Pfad(ordner, jetzt, Anzeigename(kopierte_datei));
    // An empty target means no free dated name was found; it is reported like a failed copy.
    if (ziel.isEmpty() || !QFile::copy(kopierte_datei, ziel)) {
        return {{}, Meldung_nicht_kopiert(kopierte_datei)};
    }
    return {ziel, std::nullopt};
}

bool Ordner_hat_Dokumente(const QString& ordner) {
    return !QDir(ordner)
                .entryList({QStringLiteral("*") + Dokumentendung},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

QString Dokument_loeschen(const QString& pfad) {
    QFile datei(pfad);
    if (datei.remove()) return Meldung_geloescht(pfad);
    return Meldung_nicht_geloescht(pfad, datei.errorString());
}

std::optional<QString> Ordner_loeschen(const QString& pfad) {
    const QDir ordner(pfad);
    if (!ordner.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        return Meldung_nicht_geloescht(
            pfad, QString::fromUtf8("Der Ordner enthält noch Ordner oder andere Dateien."));
    }
    // rmdir removes only an empty folder, and errno is read straight after the call so the
    // system's reason reaches the message.
    if (::rmdir(QFile::encodeName(pfad).constData()) != 0) {
        return Meldung_nicht_geloescht(pfad, qt_error_string(errno));
    }
    return std::nullopt;
}
