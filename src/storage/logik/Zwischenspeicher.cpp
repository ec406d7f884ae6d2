#include "Zwischenspeicher.h"

#include <QDir>
#include <QFileInfo>

#include "Dokumentnamen.h"
#include "model/Zustand.h"
#include "storage/logik/Dokumentdatei.h"

QString Zwischenspeicher_Dokumentteil(const QString& dateiname) {
    if (dateiname.isEmpty()) return QStringLiteral("Ungespeichert");
    return QFileInfo(dateiname).completeBaseName();
}

QString Zwischenspeicher_Ordner(const QString& temppfad, const QString& dateiname) {
    const QString basis = temppfad.endsWith(u'/') ? temppfad.chopped(1) : temppfad;
    return basis + u'/' + Zwischenspeicher_Dokumentteil(dateiname);
}

QString Zwischenspeicher_Datei(const QString& temppfad, const QString& dateiname,
                               const QDateTime& jetzt, const QString& grund) {
    const QString anhang = grund.isEmpty() ? QStringLiteral("_Zwischenspeichern") : u'_' + grund;
    return Zwischenspeicher_Ordner(temppfad, dateiname) + u'/' + Datum_Zeit_Teil(jetzt) +
           Zwischenspeicher_Dokumentteil(dateiname) + anhang + QStringLiteral(".qxt");
}

QString Zwischenspeicher_Kurzname(const QString& pfad) {
    return Ohne_letzte_Endung(QFileInfo(pfad).fileName().mid(39));
}

Dateifehler Zwischenspeicher_schreiben(Zustand& z, const QDateTime& jetzt, const QString& grund) {
    const QString datei = Zwischenspeicher_Datei(z.Temppfad, z.Dateiname, jetzt, grund);
    // Without the program's folders there is no Temp folder: nothing is written elsewhere.
    if (z.Temppfad.isEmpty()) {
        return Fehler_Erstellen(QFileInfo(datei).fileName(),
                                QStringLiteral("Es gibt keinen Ordner für Zwischenspeicherungen."));
    }
    const QString ordner = QFileInfo(datei).absolutePath();
    if (!QDir().mkpath(ordner)) {
        return Fehler_Erstellen(datei, QStringLiteral("Der Ordner \"") +
                                           QDir::toNativeSeparators(ordner) +
                                           QStringLiteral("\" kann nicht angelegt werden."));
    }
    return Speichern(z, datei);
}
