// Writes a document of the largest page, 301 lines of 301 cells, every cell typed (a German
// sentence over and over, a line's characters shifted against the line before), for a screen
// reader to ask about:
//   volle_seite DATEI
// Status 0 when the file is written, else 1 with the reason on the standard error.

#include <cstdio>

#include "model/Dokument.h"
#include "model/Schrifttabelle.h"
#include "model/Zustand.h"
#include "storage/logik/Dokumentdatei.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Aufruf: volle_seite DATEI\n", stderr);
        return 1;
    }
    Zustand z;
    Standardseite_einrichten(z);
    z.Spalten_max = Positionen_max - 1;
    z.Zeilen_max = Positionen_max - 1;
    z.Rand_links = z.Rand_rechts = z.Rand_oben = z.Rand_unten = 5;
    z.akt_Zeile = z.akt_Spalte = 0;
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    const QString satz = QStringLiteral("Der Wagen läuft, die Glocke klingt: ÄÖÜ ß 0123456789 ");
    for (int zeile = 0; zeile < z.BuchstabenFeld.Zeilen(); ++zeile) {
        for (int spalte = 0; spalte < z.BuchstabenFeld.Spalten(); ++spalte) {
            // No blank at a line's end: every line is as long as the page is wide.
            const QChar c = satz[(zeile * 7 + spalte) % satz.size()];
            z.BuchstabenFeld(zeile, spalte).Zeichen = c == QLatin1Char(' ') ? u'_' : c.unicode();
        }
    }
    Zeichen_zaehlen(z);
    if (const Dateifehler fehler = Speichern(z, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(*fehler));
        return 1;
    }
    return 0;
}
