// One loader fed with arbitrary files. The file is written to disk and read by the same routine
// the program uses, and what the loader accepts is then used as the program would use it: the
// sheet is laid out for a large window and painted, and the state is written and read again.
// It must never crash, leak, read out of bounds, ask for more memory than the limits of the run
// allow, or change the state when it refuses a file; a sheet's picture must stay inside its
// bound, and what is written must load again and give the same bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/Dokument.h"
#include "model/Schrifttabelle.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Einstellungen.h"
#include "storage/logik/Vorlage.h"
#include "window/Blattmaler.h"

namespace {
QTemporaryDir* Ordner = nullptr;

QString Pfad(const char* name) {
    return Ordner->path() + u'/' + QLatin1String(name);
}

void Pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

void Ablegen(const QString& pfad, const std::uint8_t* daten, std::size_t groesse) {
    QFile f(pfad);
    Pruefen(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Pruefen(f.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse)) ==
            static_cast<qint64>(groesse));
}

// The state before loading: an open standard page, as at any time in the program.
Zustand Ausgangszustand() {
    Zustand z;
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(z.Schriftindex);
    BuchstabenFeld_neu(z);
    return z;
}

// What the window does with a loaded page setup: lays the sheet out in a maximized window and
// paints the current page into the sheet's picture (a small screen keeps the run fast).
void Blatt_zeigen(Zustand& z) {
    if (!Feld_passt(z)) BuchstabenFeld_neu(z);
    const std::int64_t grenze = Blattflaeche_max(800, 600);
    blatt_berechnen(z, 800, 520, grenze);
    const QRect& blatt = z.Geometrie.Blatt;
    Pruefen(blatt.width() >= 1 && blatt.height() >= 1);
    Pruefen(std::int64_t{blatt.width()} * blatt.height() <= grenze);
    // Kept from one input to the next, as the window keeps them: a new layout repaints the
    // picture, the same layout only the cells that changed.
    static Blattmaler maler;
    static QImage bild;
    maler.zeichnen(bild, z, blatt.size(), 1.0);
    bool markiert = false;
    maler.buchstaben_zeichnen(bild, z, 1.0, markiert);
    // The window paints the bands it shows; here every band is painted.
    maler.bereitstellen(bild, bild.rect());
    Pruefen(bild.sizeInBytes() <= 4 * grenze);
}

#if defined(FORMAT_DOKUMENT)
void Pruefen_Datei(const QString& datei) {
    Zustand z = Ausgangszustand();
    const QByteArray vorher = Dokument_Bytes(z);
    if (Laden(z, datei)) {
        Pruefen(Dokument_Bytes(z) == vorher);  // a refused file changed the state
        return;
    }
    for (const XBuchstabe& x : z.XFeld) {
        Pruefen(x.frei() || (x.spalte >= 0 && x.spalte <= z.Spalten_max && x.Zeile >= 0 &&
                             x.Zeile <= z.Zeilen_max && x.seite >= 1 && x.seite <= z.Seitenanzahl));
    }
    // What we write must load again (in memory: a sync to disk per input would slow the run).
    Zustand wieder = Ausgangszustand();
    Pruefen(!Dokument_uebernehmen(wieder, Dokument_Bytes(z)));
    Pruefen(Dokument_Bytes(wieder) == Dokument_Bytes(z));
    Blatt_zeigen(z);
}
#elif defined(FORMAT_VORLAGE)
void Pruefen_Datei(const QString& datei) {
    Zustand z = Ausgangszustand();
    const QByteArray vorher = Vorlage_Bytes(z);
    if (Vorlage_Laden(z, datei)) {
        Pruefen(Vorlage_Bytes(z) == vorher);
        return;
    }
    // A new document from the template, as the typewriter window starts it.
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = 1;
    Zustand wieder = Ausgangszustand();
    Pruefen(!Vorlage_uebernehmen(wieder, Vorlage_Bytes(z)));
    Pruefen(Vorlage_Bytes(wieder) == Vorlage_Bytes(z));
    Blatt_zeigen(z);
}
#elif defined(FORMAT_EINSTELLUNGEN)
void Pruefen_Datei(const QString& datei) {
    Zustand z = Ausgangszustand();
    Pruefen(Einstellungen_laden(z, datei) == std::nullopt);  // a regular file is always read
    for (double v :
         {z.Lautstaerke, z.Lautstaerke1, z.Lautstaerke2, z.Lautstaerke3, z.Lautstaerke4}) {
        Pruefen(v >= 0.0 && v <= 1.0);
    }
    Pruefen(z.Speicherintervall >= 0 && z.Register_Index < 4);
    Zustand wieder = Ausgangszustand();
    Einstellungen_uebernehmen(wieder, Einstellungen_Bytes(z));
    Pruefen(Einstellungen_Bytes(wieder) == Einstellungen_Bytes(z));
    Blatt_zeigen(z);  // the inset of the settings shapes the sheet
}
#elif defined(FORMAT_POSITION)
void Pruefen_Datei(const QString& datei) {
    Zustand z;
    Pruefen(Read_Treeposition(z, datei) == std::nullopt);
    Pruefen(!z.Treeposition.contains(u'\r') && !z.Treeposition.contains(u'\n'));
}
#else
#error "FORMAT_DOKUMENT, FORMAT_VORLAGE, FORMAT_EINSTELLUNGEN or FORMAT_POSITION"
#endif
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    Ordner = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QString datei = Pfad("eingabe");
    Ablegen(datei, daten, groesse);
    Pruefen_Datei(datei);
    return 0;
}
