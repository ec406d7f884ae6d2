#include "Befehlszeile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

#include "ausgabe/Drucken.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "ausgabe/logik/Textexport.h"
#include "help/logik/Handbuch.h"
#include "help/logik/Programmversion.h"
#include "model/Dokument.h"
#include "model/Zustand.h"
#include "storage/logik/Dateifehler.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Ordner.h"

namespace {
const char* const Hilfe =
    "Aufruf: pc-tastrolix [--pdf AUSGABE.pdf DOKUMENT.qxt | --txt AUSGABE.txt DOKUMENT.qxt]\n"
    "Ohne Angaben startet PC-Tastrolix mit seinem Assistenten.\n"
    "  --pdf AUSGABE.pdf DOKUMENT.qxt  schreibt alle Seiten des Dokuments als PDF, so wie sie\n"
    "                                  gedruckt würden.\n"
    "  --txt AUSGABE.txt DOKUMENT.qxt  schreibt den Text aller Seiten in eine Textdatei\n"
    "                                  (Windows-1252, Zeilenende CR LF).\n"
    "  --version                       zeigt die Version.\n"
    "  --help                          zeigt diese Hilfe und wo das Handbuch liegt.\n";

// Where the manual of this installation lies, for the end of the help text.
QString Handbuchzeile() {
    const QString handbuch = Handbuch_finden(
        Ordnerquellen_des_Systems(QCoreApplication::applicationDirPath()).Handbuecher);
    return handbuch.isEmpty() ? Meldung_Handbuch_fehlt() : QStringLiteral("Handbuch: ") + handbuch;
}

int Fehler(const QString& text) {
    std::fprintf(stderr, "PC-Tastrolix: %s\n", text.toUtf8().constData());
    return 2;
}

// The whole PDF, made in a folder of its own and then written through the file layer, so that a
// link or a folder at the target is refused as for every other file.
Dateifehler Pdf_schreiben(Zustand& z, const QString& ziel) {
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        return Fehler_Erstellen(ziel,
                                QStringLiteral("Es gibt keinen Platz für die Zwischendatei."));
    }
    const QString zwischen = ordner.filePath(QStringLiteral("seiten.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen);
    QString fehler;
    if (!Seiten_drucken(z, drucker, Druckseiten(z, true, 1, z.Seitenanzahl), fehler)) {
        return Fehler_Erstellen(ziel, fehler);
    }
    QByteArray pdf;
    if (const Dateifehler f = Datei_lesen(zwischen, pdf)) return f;
    return Datei_schreiben(ziel, pdf);
}
}  // namespace

void Bildschirm_fuer_Befehlszeile(int argc) {
    if (argc >= 2 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

std::optional<int> Befehlszeile_ausfuehren(const QStringList& argumente) {
    if (argumente.size() < 2) return std::nullopt;
    const QString befehl = argumente[1];
    if (befehl == QStringLiteral("--help") || befehl == QStringLiteral("-h")) {
        std::fputs(Hilfe, stdout);
        std::printf("\n%s\n", Handbuchzeile().toUtf8().constData());
        return 0;
    }
    if (befehl == QStringLiteral("--version")) {
        std::printf("PC-Tastrolix %s\n", GetCurrentVersion().toUtf8().constData());
        return 0;
    }
    if (befehl != QStringLiteral("--pdf") && befehl != QStringLiteral("--txt")) {
        std::fputs(Hilfe, stderr);
        return Fehler(QStringLiteral("Unbekannte Angabe \"%1\".").arg(befehl));
    }
    if (argumente.size() != 4) {
        std::fputs(Hilfe, stderr);
        return Fehler(QStringLiteral("%1 braucht eine Ausgabedatei und ein Dokument.").arg(befehl));
    }
    const QString ziel = argumente[2];
    const QString dokument = argumente[3];
    Zustand z;
    Standardseite_einrichten(z);
    BuchstabenFeld_neu(z);
    if (const Dateifehler f = Laden(z, dokument)) return Fehler(*f);

    const Dateifehler f =
        befehl == QStringLiteral("--pdf")
            ? Pdf_schreiben(z, ziel)
            : Datei_schreiben(
                  ziel, Als_Windows1252(Exporttext(Exportzeilen(z, Exportumfang::Alle_Seiten))));
    if (f) return Fehler(*f);
    return 0;
}
