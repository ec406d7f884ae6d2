// One loader fed with arbitrary files. The file is taken by the same routine the program uses,
// and what the loader accepts is then used as the program would use it: the sheet is laid out for
// a large window and painted, and the state is written and read again. It must never crash,
// leak, read out of bounds, ask for more memory than the limits of the run allow, or change the
// state when it refuses a file; a sheet's picture must stay inside its bound, and what is written
// must load again and give the same bytes.
//
// Most inputs are taken from memory by the routine the loader hands the file's bytes to, and one
// in eight is written to disk and read by the loader itself as well (a document: the two must
// agree on the file and on what it holds); the sheet is painted for one input in eight. Which
// inputs go which way follows from their bytes, so a finding repeats.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Fuzzhilfen.h"
#include "model/Dokument.h"
#include "model/Schrifttabelle.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Einstellungen.h"
#include "storage/logik/Vorlage.h"
#include "window/Blattmaler.h"

namespace {
QTemporaryDir* Ordner = nullptr;

// What is done with an input beyond taking it from memory, picked by a hash of its bytes.
struct Auswahl {
    bool von_platte;  // written to disk and read by the loader (one in eight)
    bool malen;       // the sheet laid out and painted (one in eight)
};

Auswahl Auswahl_von(const std::uint8_t* daten, std::size_t groesse) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (std::size_t i = 0; i < groesse; ++i) h = (h ^ daten[i]) * 16777619u;
    return {h % 8 == 0, (h >> 3) % 8 == 0};
}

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

// The state before loading: an open standard page, as at any time in the program (made once and
// copied, as every input starts from it several times).
const Zustand& Anfang() {
    static const Zustand anfang = [] {
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(z.Schriftindex);
        BuchstabenFeld_neu(z);
        return z;
    }();
    return anfang;
}

Zustand Ausgangszustand() {
    return Anfang();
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
void Pruefen_Eingabe(QByteArrayView eingabe, const QString& datei, Auswahl a) {
    static const QByteArray vorher = Dokument_Bytes(Anfang());
    Zustand z = Ausgangszustand();
    const bool abgelehnt = Dokument_uebernehmen(z, eingabe).has_value();
    if (datei.size() > 0) {
        // The loader reads the file itself, with checks of its own before the bytes: it must
        // take what the bytes give and refuse what they refuse.
        Zustand geladen = Ausgangszustand();
        Pruefen(Laden(geladen, datei).has_value() == abgelehnt);
        Pruefen(Dokument_Bytes(geladen) == Dokument_Bytes(z));
    }
    if (abgelehnt) {
        Pruefen(Dokument_Bytes(z) == vorher);  // a refused file changed the state
        return;
    }
    for (const XBuchstabe& x : z.XFeld) {
        Pruefen(x.frei() || (x.spalte >= 0 && x.spalte <= z.Spalten_max && x.Zeile >= 0 &&
                             x.Zeile <= z.Zeilen_max && x.seite >= 1 && x.seite <= z.Seitenanzahl));
    }
    // What we write must load again.
    Zustand wieder = Ausgangszustand();
    const QByteArray geschrieben = Dokument_Bytes(z);
    Pruefen(!Dokument_uebernehmen(wieder, geschrieben));
    Pruefen(Dokument_Bytes(wieder) == geschrieben);
    if (a.malen) Blatt_zeigen(z);
}
#elif defined(FORMAT_VORLAGE)
void Pruefen_Zustand(Zustand& z, bool abgelehnt, const QByteArray& vorher, bool malen) {
    if (abgelehnt) {
        Pruefen(Vorlage_Bytes(z) == vorher);
        return;
    }
    // A new document from the template, as the typewriter window starts it.
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = 1;
    Zustand wieder = Ausgangszustand();
    Pruefen(!Vorlage_uebernehmen(wieder, Vorlage_Bytes(z)));
    Pruefen(Vorlage_Bytes(wieder) == Vorlage_Bytes(z));
    if (malen) Blatt_zeigen(z);
}

void Pruefen_Eingabe(QByteArrayView eingabe, const QString& datei, Auswahl a) {
    static const QByteArray vorher = Vorlage_Bytes(Anfang());
    Zustand z = Ausgangszustand();
    Pruefen_Zustand(z, Vorlage_uebernehmen(z, eingabe).has_value(), vorher, a.malen);
    if (datei.size() > 0) {
        Zustand geladen = Ausgangszustand();
        Pruefen_Zustand(geladen, Vorlage_Laden(geladen, datei).has_value(), vorher, false);
    }
}
#elif defined(FORMAT_EINSTELLUNGEN)
void Pruefen_Zustand(Zustand& z, bool malen) {
    for (double v :
         {z.Lautstaerke, z.Lautstaerke1, z.Lautstaerke2, z.Lautstaerke3, z.Lautstaerke4}) {
        Pruefen(v >= 0.0 && v <= 1.0);
    }
    Pruefen(z.Speicherintervall >= 0 && z.Register_Index < 4);
    Zustand wieder = Ausgangszustand();
    Einstellungen_uebernehmen(wieder, Einstellungen_Bytes(z));
    Pruefen(Einstellungen_Bytes(wieder) == Einstellungen_Bytes(z));
    if (malen) Blatt_zeigen(z);  // the inset of the settings shapes the sheet
}

void Pruefen_Eingabe(QByteArrayView eingabe, const QString& datei, Auswahl a) {
    Zustand z = Ausgangszustand();
    Einstellungen_uebernehmen(z, eingabe);
    Pruefen_Zustand(z, a.malen);
    if (datei.size() > 0) {
        Zustand geladen = Ausgangszustand();
        Pruefen(Einstellungen_laden(geladen, datei) == std::nullopt);  // a regular file is read
        Pruefen_Zustand(geladen, false);
    }
}
#elif defined(FORMAT_POSITION)
// The tree position has no reader of bytes: every input goes through the file.
void Pruefen_Eingabe(QByteArrayView, const QString& datei, Auswahl) {
    Zustand z;
    Pruefen(Read_Treeposition(z, datei) == std::nullopt);
    Pruefen(!z.Treeposition.contains(u'\r') && !z.Treeposition.contains(u'\n'));
}
#else
#error "FORMAT_DOKUMENT, FORMAT_VORLAGE, FORMAT_EINSTELLUNGEN or FORMAT_POSITION"
#endif
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Qt_ohne_Anzeige(argc, argv);
    // In memory where the system has it: the files come and go with every input.
    Ordner = QDir(QStringLiteral("/dev/shm")).exists()
                 ? new QTemporaryDir(QStringLiteral("/dev/shm/tastrolix-fuzz-XXXXXX"))
                 : new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Auswahl a = Auswahl_von(daten, groesse);
#if defined(FORMAT_POSITION)
    a.von_platte = true;
#endif
    QString datei;
    if (a.von_platte) {
        datei = Pfad("eingabe");
        Ablegen(datei, daten, groesse);
    }
    Pruefen_Eingabe(QByteArrayView(daten, static_cast<qsizetype>(groesse)), datei, a);
    return 0;
}
