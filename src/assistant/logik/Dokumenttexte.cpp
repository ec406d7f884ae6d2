/*
 * Builds the German captions, prompts and messages of the commands on documents and folders, each
 * as a fresh string with no shared state. Paths that appear in messages go through Gezeigt, so
 * they show with the platform's own separators. Names in questions and copy messages are cut down
 * to a short form: for a folder its last name component, and for a document either the name after
 * its date and time part or the name without folder and extension.
 */
#include "Dokumenttexte.h"

#include <QDir>
#include <QFileInfo>

#include "storage/logik/Dokumentnamen.h"

namespace {
// QDir::toNativeSeparators turns "Briefe/alt" into "Briefe\alt" on Windows and leaves it as it is
// elsewhere.
QString Gezeigt(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}
}  // namespace

Eingabefrage Frage_Neuer_Ordner() {
    return {QStringLiteral("Ordner benennen"),
            QStringLiteral("Bitte geben Sie den Ordnernamen ein"), QString()};
}

Eingabefrage Frage_Umbenennen(const tNodeInfo& alt) {
    // A node with Path set keeps its whole last component, dots and all, since fileName drops only
    // the folders.
    if (alt.Path) {
        const QString name = QFileInfo(alt.Name).fileName();
        return {QStringLiteral("Ordner Umbenennen"),
                QStringLiteral("Bitte geben Sie einen neuen Namen für den Ordner ") + name +
                    QStringLiteral(" ein."),
                name};
    }
    // Without a date and time part, completeBaseName drops only the last extension:
    // "bericht.v2.txt" becomes "bericht.v2", both as prompt part and as preset.
    const QString name = Hat_Datum_Zeit_Teil(alt.Name) ? Anzeigename(alt.Name)
                                                       : QFileInfo(alt.Name).completeBaseName();
    return {QStringLiteral("Datei Umbenennen"),
            QStringLiteral("Bitte geben Sie einen neuen Namen für die Datei ") + name +
                QStringLiteral(" ein."),
            name};
}

QString Kopiervermerk(const QString& kopierte_datei) {
    // The breaks are LF then CR, in that order, around the quoted name.
    return QStringLiteral("Sie haben das Dokument\n\r\"") + Anzeigename(kopierte_datei) +
           QStringLiteral("\"\n\rzum Kopieren ausgewählt.");
}

QString Meldung_Kopie_fehlt(const QString& kopierte_datei) {
    // completeBaseName shows "Briefe/brief.txt" as "brief".
    return QStringLiteral("Die Datei \"") + QFileInfo(kopierte_datei).completeBaseName() +
           QStringLiteral("\" existiert nicht mehr und kann nicht kopiert werden.");
}

QString Meldung_nicht_kopiert(const QString& kopierte_datei) {
    return QStringLiteral("Die Datei \"") + QFileInfo(kopierte_datei).completeBaseName() +
           QStringLiteral("\" konnte nicht kopiert werden.");
}

QString Meldung_geloescht(const QString& pfad) {
    return Gezeigt(pfad) + QStringLiteral(" wurde erfolgreich gelöscht");
}

QString Meldung_nicht_geloescht(const QString& pfad, const QString& grund) {
    QString text = Gezeigt(pfad) + QStringLiteral(" konnte nicht gelöscht werden");
    // An empty reason adds nothing, so the message stays on one line.
    if (!grund.isEmpty()) text += u'\n' + grund;
    return text;
}

QString Meldung_nicht_umbenannt(const QString& alt, const QString& neu) {
    // The old entry is named by its full path, the new one only by its last component.
    return Gezeigt(alt) + QStringLiteral(" konnte nicht in \"") + QFileInfo(neu).fileName() +
           QStringLiteral("\" umbenannt werden.");
}

QString Meldung_Ordner_nicht_angelegt(const QString& pfad) {
    return QStringLiteral("Der Ordner ") + Gezeigt(pfad) +
           QStringLiteral(" konnte nicht angelegt werden.");
}

QString Meldung_Ordnername_ungueltig(const QString& eingabe) {
    return QStringLiteral("Der Ordnername \"") + eingabe +
           QStringLiteral(
               "\" ist nicht erlaubt. Neue Ordner entstehen im Dokumentenordner: Der Name darf "
               "nicht mit \"\\\" oder \"/\" beginnen, und kein Teil des Namens darf mit \".\" "
               "beginnen (auch nicht \"..\").");
}

QString Meldung_Name_ungueltig(const QString& eingabe) {
    return QStringLiteral("Der Name \"") + eingabe +
           QStringLiteral(
               "\" ist nicht erlaubt. Ein neuer Name darf weder \"\\\" noch \"/\" enthalten und "
               "nicht mit \".\" beginnen, damit der Eintrag in seinem Ordner bleibt.");
}

QString Meldung_Namen_unlesbar(const QStringList& pfade) {
    // With 13 paths, 10 are listed, then "und 3 weitere".
    constexpr qsizetype hoechstens = 10;
    QString text = QStringLiteral(
        "Diese Einträge werden nicht angezeigt, weil ihre Namen Zeichen enthalten, die "
        "PC-Tastrolix nicht lesen kann:");
    // std::min stops the loop at the list's end when there are fewer than ten paths.
    for (qsizetype i = 0; i < std::min(pfade.size(), hoechstens); ++i) {
        text += u'\n' + Gezeigt(pfade[i]);
    }
    if (pfade.size() > hoechstens) {
        text += QStringLiteral("\nund %1 weitere").arg(pfade.size() - hoechstens);
    }
    return text + QStringLiteral(
                      "\nBitte benennen Sie sie mit der Dateiverwaltung Ihres "
                      "Systems um.");
}
