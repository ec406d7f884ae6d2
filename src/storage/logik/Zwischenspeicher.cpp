/*
 * Builds the names and messages of interim saves and writes one. The path functions build on each
 * other: Dokumentteil names the document's folder, Ordner puts it below the temp path, Datei adds
 * the date and time part, the document part and the reason. Zwischenspeicher_schreiben makes that
 * folder and hands the path to Speichern.
 */
#include "Zwischenspeicher.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "Dokumentnamen.h"
#include "model/Zustand.h"
#include "storage/logik/Dokumentdatei.h"

QString Zwischenspeicher_Dokumentteil(const QString& dateiname) {
    if (dateiname.isEmpty()) return QStringLiteral("Ungespeichert");
    // completeBaseName drops the folders and only the last suffix: "/a/Brief.alt.qxt" gives
    // "Brief.alt".
    return QFileInfo(dateiname).completeBaseName();
}

QString Zwischenspeicher_Ordner(const QString& temppfad, const QString& dateiname) {
    // Exactly one trailing slash is cut, so "Temp/" and "Temp" give the same folder.
    const QString basis = temppfad.endsWith(u'/') ? temppfad.chopped(1) : temppfad;
    return basis + u'/' + Zwischenspeicher_Dokumentteil(dateiname);
}

QString Zwischenspeicher_Datei(const QString& temppfad, const QString& dateiname,
                               const QDateTime& jetzt, const QString& grund) {
    // The reason "Zeile" gives "_Zeile"; an empty reason gives the timer's "_Zwischenspeichern".
    const QString anhang = grund.isEmpty() ? QStringLiteral("_Zwischenspeichern") : u'_' + grund;
    return Zwischenspeicher_Ordner(temppfad, dateiname) + u'/' + Datum_Zeit_Teil(jetzt) +
           Zwischenspeicher_Dokumentteil(dateiname) + anhang + QStringLiteral(".qxt");
}

QString Zwischenspeicher_Kurzname(const QString& pfad) {
    // mid(39) keeps the name from its 40th character on; a name of 39 characters or fewer leaves
    // an empty string.
    return Ohne_letzte_Endung(QFileInfo(pfad).fileName().mid(39));
}

QString Hinweis_keine_Zwischenspeicherungen(int speicherintervall_ms) {
    const QString keine = QStringLiteral("Es gibt noch keine Zwischenspeicherungen. ");
    const QString befehle = QStringLiteral(
        "vor jedem Befehl, der viel Text auf einmal ändert (etwa Zeile löschen oder Einfügen)");
    if (speicherintervall_ms <= 0) {
        return keine +
               QStringLiteral(
                   "Das Speichern nach Zeit ist in den Einstellungen ausgeschaltet; "
                   "bei einem gespeicherten Dokument legt das Programm aber ") +
               befehle + QStringLiteral(" eine an.");
    }
    QString takt;
    // Whole minutes are said in minutes: 60000 gives "jede Minute" and 120000 "alle 2 Minuten".
    // Anything else is said in whole seconds, rounded down: 90000 gives "alle 90 Sekunden", and
    // 500 gives "jede Sekunde" through the floor of 1.
    if (speicherintervall_ms % 60000 == 0) {
        const int minuten = speicherintervall_ms / 60000;
        takt = minuten == 1 ? QStringLiteral("jede Minute")
                            : QStringLiteral("alle %1 Minuten").arg(minuten);
    } else {
        const int sekunden = std::max(1, speicherintervall_ms / 1000);
        takt = sekunden == 1 ? QStringLiteral("jede Sekunde")
                             : QStringLiteral("alle %1 Sekunden").arg(sekunden);
    }
    return keine + QStringLiteral("Das Programm legt ") + takt +
           QStringLiteral(
               " eine an, solange ein Dokument offen ist, und bei einem gespeicherten "
               "Dokument auch ") +
           befehle + QStringLiteral(".");
}

Dateifehler Zwischenspeicher_schreiben(Zustand& z, const QDateTime& jetzt, const QString& grund) {
    // The path is built first so that even the missing-folder error can name the file.
    const QString datei = Zwischenspeicher_Datei(z.Temppfad, z.Dateiname, jetzt, grund);
    // Without the program's folders there is no Temp folder: nothing is written elsewhere.
    if (z.Temppfad.isEmpty()) {
        return Fehler_Erstellen(QFileInfo(datei).fileName(),
                                QStringLiteral("Es gibt keinen Ordner für Zwischenspeicherungen."));
    }
    const QString ordner = QFileInfo(datei).absolutePath();
    // mkpath also makes missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(ordner)) {
        return Fehler_Erstellen(datei, QStringLiteral("Der Ordner \"") +
                                           QDir::toNativeSeparators(ordner) +
                                           QStringLiteral("\" kann nicht angelegt werden."));
    }
    return Speichern(z, datei);
}
