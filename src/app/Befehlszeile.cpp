#include "Befehlszeile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <cstdio>
#include <new>

#include "app/Signalende.h"
#include "ausgabe/Bildausgabe.h"
#include "ausgabe/Drucken.h"
#include "ausgabe/logik/Bilddateien.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "ausgabe/logik/Textexport.h"
#include "help/logik/Handbuch.h"
#include "help/logik/Programmversion.h"
#include "model/Dokument.h"
#include "model/Zustand.h"
#include "storage/logik/Dateifehler.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Einstellungen.h"
#include "storage/logik/Ordner.h"
#include "storage/logik/Zieldatei.h"

namespace {
const char* const Hilfe =
    "Aufruf: pc-tastrolix [--pdf AUSGABE.pdf DOKUMENT.qxt | --png ORDNER DOKUMENT.qxt |\n"
    "                      --txt AUSGABE.txt DOKUMENT.qxt]\n"
    "Ohne Angaben startet PC-Tastrolix mit seinem Assistenten.\n"
    "  --pdf AUSGABE.pdf DOKUMENT.qxt  schreibt alle Seiten des Dokuments als PDF, so wie sie\n"
    "                                  gedruckt würden.\n"
    "  --png ORDNER DOKUMENT.qxt       schreibt jede Seite als PNG-Bild in den Ordner\n"
    "                                  (DOKUMENT_Seite_1.png, ...), gezeichnet wie im PDF.\n"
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

// Whether the bytes come back unchanged through the name Qt makes of them: Qt reads names as
// UTF-8 and puts U+FFFD for every byte that is none, so such a name would lead to another file.
bool Ist_Utf8(const QByteArray& bytes) {
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

// The name for a message: the bytes that are no UTF-8 as "\xFF", the rest as it reads.
QString Lesbar(const QByteArray& bytes) {
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        // The shortest piece from here that is UTF-8 is one character.
        qsizetype n = 1;
        while (n <= 4 && !Ist_Utf8(bytes.mid(i, n))) ++n;
        if (n <= 4) {
            text += QFile::decodeName(bytes.mid(i, n));
            i += n;
        } else {
            text += QStringLiteral("\\x") +
                    QString::number(static_cast<unsigned char>(bytes[i]), 16).toUpper();
            ++i;
        }
    }
    return text;
}

QString Kein_Utf8() {
    return QString::fromUtf8(
        "Der Name ist kein gültiges UTF-8 (vielleicht Latin-1); PC-Tastrolix liest und schreibt "
        "nur Dateien, deren Namen UTF-8 sind. Bitte wählen Sie einen anderen Namen oder benennen "
        "Sie die Datei um.");
}

int Fehler(const QString& text) {
    std::fprintf(stderr, "PC-Tastrolix: %s\n", text.toUtf8().constData());
    return 2;
}

QString Abgebrochen(const QString& ziel) {
    return QString::fromUtf8("Abgebrochen; \"%1\" ist unverändert.")
        .arg(QDir::toNativeSeparators(ziel));
}

// After each page: one line on the standard error for every ten pages; a signal to end stops the
// work after the page just done.
bool Fortschritt_melden(int fertig, int gesamt) {
    if (fertig % 10 == 0) {
        std::fprintf(stderr, "PC-Tastrolix: %d von %d Seiten geschrieben.\n", fertig, gesamt);
    }
    return !Ende_verlangt();
}

// The paper of a printer that writes PDF files, and its resolution.
struct Pdfpapier {
    QPageLayout layout;
    int aufloesung;
};
Pdfpapier Pdf_Papier() {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    return {drucker.pageLayout(), drucker.resolution()};
}

// All pages as one PDF on the pages a printer that writes PDF files has, beside the target and put
// in its place only when it is whole.
Dateifehler Pdf_ausgeben(const Zustand& z, const QString& ziel) {
    const Pdfpapier papier = Pdf_Papier();
    const Druckergebnis ergebnis =
        Pdf_schreiben(z, ziel, Druckseiten(z, true, 1, z.Seitenanzahl), papier.layout,
                      papier.aufloesung, Fortschritt_melden);
    if (ergebnis.abgebrochen) return Abgebrochen(ziel);
    return ergebnis.fehler;
}

// Every page as a picture of the PDF's paper in `ordner`, the pictures taking their places
// together once all are whole. None may be the document itself.
Dateifehler Png_ausgeben(const Zustand& z, const QString& ordner, const QString& dokument) {
    const QStringList namen = Bildnamen(dokument, z.Seitenanzahl);
    for (const QString& name : namen) {
        const QString pfad = ordner + QLatin1Char('/') + name;
        if (Dieselbe_Datei(pfad, dokument)) return Fehler_Erstellen(pfad, Grund_Dokument_selbst());
    }
    const Pdfpapier papier = Pdf_Papier();
    const Druckergebnis ergebnis =
        Png_schreiben(z, ordner, namen, papier.layout, papier.aufloesung, Fortschritt_melden,
                      [] { return !Ende_verlangt(); });
    if (ergebnis.abgebrochen) return Abgebrochen(ordner);
    return ergebnis.fehler;
}

// The user's stored settings, so that the pages look as they do in the window. Without them
// (no documents folder, no settings yet) the defaults hold; a file that cannot be read is said.
void Gespeicherte_Einstellungen(Zustand& z) {
    const QString vorlagen =
        Vorlagenordner_von(Ordnerquellen_des_Systems(QCoreApplication::applicationDirPath()));
    if (vorlagen.isEmpty()) return;
    const QString datei = vorlagen + QLatin1Char('/') + Einstellungen_Name;
    if (!QFileInfo::exists(datei)) return;
    if (const Dateifehler f = Einstellungen_laden(z, datei)) {
        std::fprintf(stderr, "PC-Tastrolix: %s\n", f->toUtf8().constData());
    }
}

// The text of all pages, written as the PDF is: beside the target, a signal to end stopping it
// after the page being written.
Dateifehler Text_ausgeben(const Zustand& z, const QString& ziel) {
    const Textergebnis ergebnis = Textdatei_schreiben(z, ziel, [] { return !Ende_verlangt(); });
    if (ergebnis.abgebrochen) return Abgebrochen(ziel);
    return ergebnis.fehler;
}
}  // namespace

std::optional<int> Befehlszeile_ausfuehren(const QList<QByteArray>& argumente) {
    if (argumente.size() < 2) return std::nullopt;
    const QString befehl = QFile::decodeName(argumente[1]);
    if (befehl == QStringLiteral("--help") || befehl == QStringLiteral("-h")) {
        std::fputs(Hilfe, stdout);
        std::printf("\n%s\n", Handbuchzeile().toUtf8().constData());
        return 0;
    }
    if (befehl == QStringLiteral("--version")) {
        std::printf("PC-Tastrolix %s\n", GetCurrentVersion().toUtf8().constData());
        return 0;
    }
    if (befehl != QStringLiteral("--pdf") && befehl != QStringLiteral("--png") &&
        befehl != QStringLiteral("--txt")) {
        std::fputs(Hilfe, stderr);
        return Fehler(QStringLiteral("Unbekannte Angabe \"%1\".").arg(befehl));
    }
    if (argumente.size() != 4) {
        std::fputs(Hilfe, stderr);
        const QString ausgabe = befehl == QStringLiteral("--png")
                                    ? QStringLiteral("einen Ausgabeordner")
                                    : QStringLiteral("eine Ausgabedatei");
        return Fehler(QStringLiteral("%1 braucht %2 und ein Dokument.").arg(befehl, ausgabe));
    }
    // Never another file than the one named.
    if (!Ist_Utf8(argumente[2])) return Fehler(Fehler_Erstellen(Lesbar(argumente[2]), Kein_Utf8()));
    if (!Ist_Utf8(argumente[3])) return Fehler(Fehler_Oeffnen(Lesbar(argumente[3]), Kein_Utf8()));
    const QString ziel = QFile::decodeName(argumente[2]);
    const QString dokument = QFile::decodeName(argumente[3]);
    // Links and other spellings of the same file count too.
    if (Dieselbe_Datei(ziel, dokument))
        return Fehler(Fehler_Erstellen(ziel, Grund_Dokument_selbst()));
    try {
        Zustand z;
        Standardseite_einrichten(z);
        BuchstabenFeld_neu(z);
        if (befehl != QStringLiteral("--txt")) Gespeicherte_Einstellungen(z);
        if (const Dateifehler f = Laden(z, dokument)) return Fehler(*f);
        const Dateifehler f = befehl == QStringLiteral("--pdf")   ? Pdf_ausgeben(z, ziel)
                              : befehl == QStringLiteral("--png") ? Png_ausgeben(z, ziel, dokument)
                                                                  : Text_ausgeben(z, ziel);
        if (f) return Fehler(*f);
    } catch (const std::bad_alloc&) {
        // Whatever was begun is gone with the objects that held it; the target is untouched.
        return Fehler(Meldung_Speicher_zu_knapp(ziel));
    }
    return 0;
}
