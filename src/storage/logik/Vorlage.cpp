/*
 * Turns the state's page setup into template bytes and back. Loading reads the file over a copy of
 * the current values, checks the result and only then puts it into the state. Saving and creating
 * the standard template write the file first and change the state only after the write succeeds.
 */
#include "Vorlage.h"

#include "Bytefolge.h"
#include "Seitenwerte.h"
#include "model/Dokument.h"
#include "model/Schrifttabelle.h"

namespace {
constexpr Seitenformat Format = Seitenformat::Vorlage;

QByteArray Bytes_von(const Seitenwerte& w) {
    QByteArray bytes;
    bytes.reserve(Seitenwerte_Bytes(Format));
    Byteschreiber s(bytes);
    Seitenwerte_schreiben(s, w, Format);
    return bytes;
}
}  // namespace

QString Standardvorlage_Datei(const Zustand& z) {
    return z.Vorlagenpfad + u'/' + Standardvorlage_Name;
}

QByteArray Vorlage_Bytes(const Zustand& z) {
    return Bytes_von(Seitenwerte_von(z));
}

std::optional<QString> Vorlage_uebernehmen(Zustand& z, QByteArrayView bytes) {
    // Starting from the current values is what lets a short file keep the fields it lacks.
    Seitenwerte w = Seitenwerte_von(z);
    Byteleser l(bytes);
    Seitenwerte_lesen(l, w, Format);
    // Refused values never reach the state.
    if (auto grund = Seitenwerte_pruefen(w, Format)) return grund;
    Seitenwerte_setzen(z, w, Format);
    z.Schriftart = Schriftart_von(z.Schriftindex);
    return std::nullopt;
}

Dateifehler Vorlage_Speichern(Zustand& z, const QString& datei) {
    Seitenwerte w = Seitenwerte_von(z);
    // The stored index follows Schriftart, not the Schriftindex the state holds.
    w.Seite.Schriftindex = Get_Schriftindex(z.Schriftart);
    w.Bearbeitungszeit_Min = 0;
    w.Bearbeitungszeit_Std = 0;
    if (Dateifehler f = Datei_schreiben(datei, Bytes_von(w))) return f;
    z.Schriftindex = w.Seite.Schriftindex;
    z.Bearbeitungszeit_Min = 0;
    z.Bearbeitungszeit_Std = 0;
    return std::nullopt;
}

Dateifehler Vorlage_Laden(Zustand& z, const QString& datei) {
    QByteArray bytes;
    if (Dateifehler f = Datei_lesen(datei, bytes, Seitenwerte_Bytes(Format))) return f;
    if (auto grund = Vorlage_uebernehmen(z, bytes)) return Fehler_Oeffnen(datei, *grund);
    return std::nullopt;
}

Dateifehler StandardVorlageErzeugen(Zustand& z) {
    if (z.Vorlagenpfad.isEmpty()) {
        return Fehler_Erstellen(Standardvorlage_Name,
                                QString::fromUtf8("Es gibt keinen Ordner für Vorlagen."));
    }
    // A fresh state gives the standard values without touching z before the write succeeds.
    Zustand standard;
    Standardseite_einrichten(standard);
    if (Dateifehler f = Datei_schreiben(Standardvorlage_Datei(z), Vorlage_Bytes(standard)))
        return f;
    // The grid is emptied before the standard page is set, so it keeps the sizes in force before.
    BuchstabenFeld_neu(z);
    Standardseite_einrichten(z);
    return std::nullopt;
}
