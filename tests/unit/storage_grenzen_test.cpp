// The limits a stored document or template may use: every bounded field is accepted on its
// bound and refused one beyond, so that a file a user made on the edge keeps loading and a
// damaged one never gets in.

#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Vorlage.h"
#include "storage_Hilfen.h"

namespace {
// A standard page with margins small enough for the smallest paper.
Zustand Grundseite() {
    Zustand z = Standardzustand();
    z.Rand_links = z.Rand_rechts = z.Rand_oben = z.Rand_unten = 10;
    z.Schriftart = QStringLiteral("Courier New");
    return z;
}

// The grid follows the page size, as a template editor or the program would make it.
void Raster_anpassen(Zustand& z) {
    z.BuchstabenFeld.neu(z.Seitenanzahl * (z.Zeilen_max + 1), z.Spalten_max + 1);
}

struct Grenze {
    const char* feld;
    std::function<void(Zustand&, int)> setzen;
    int unten;  // the lowest value a file may hold
    int oben;   // the highest
};

const std::vector<Grenze>& Grenzen() {
    static const std::vector<Grenze> g = {
        {"Blattbreite_mm", [](Zustand& z, int w) { z.Blattbreite_mm = w; }, 50, 1000},
        {"Blatthoehe_mm", [](Zustand& z, int w) { z.Blatthoehe_mm = w; }, 50, 1000},
        {"Zeilen_max", [](Zustand& z, int w) { z.Zeilen_max = w; }, 1, 300},
        {"Spalten_max", [](Zustand& z, int w) { z.Spalten_max = w; }, 1, 300},
        {"Zeichendichte", [](Zustand& z, int w) { z.Zeichendichte = w; }, 1, 1000},
        {"Zeilenabstand", [](Zustand& z, int w) { z.Zeilenabstand = w; }, 1, 1000},
        {"Tabulatorweite", [](Zustand& z, int w) { z.Tabulatorweite = w; }, 1, 300},
        {"Klingelabstand", [](Zustand& z, int w) { z.Klingelabstand = w; }, 0, 300},
        {"Rand_links bis an den rechten Rand", [](Zustand& z, int w) { z.Rand_links = w; }, 0,
         210 - 10 - 1},
        {"Rand_oben bis an den unteren Rand", [](Zustand& z, int w) { z.Rand_oben = w; }, 0,
         297 - 10 - 1},
        {"akt_Zeile", [](Zustand& z, int w) { z.akt_Zeile = w; }, 0, 64},
        {"akt_Spalte", [](Zustand& z, int w) { z.akt_Spalte = w; }, 0, 60},
        {"Bearbeitungszeit_Min", [](Zustand& z, int w) { z.Bearbeitungszeit_Min = w; }, 0, 59},
        {"Bearbeitungszeit_Std", [](Zustand& z, int w) { z.Bearbeitungszeit_Std = w; }, 0, 1000000},
    };
    return g;
}

// Whether a document, respectively a template, of the base page with one field set is taken.
bool Dokument_genommen(const Grenze& g, int wert) {
    Zustand z = Grundseite();
    g.setzen(z, wert);
    Raster_anpassen(z);
    Zustand ziel = Standardzustand();
    return !Dokument_uebernehmen(ziel, Dokument_Bytes(z));
}

bool Vorlage_genommen(const Grenze& g, int wert) {
    Zustand z = Grundseite();
    g.setzen(z, wert);
    Zustand ziel = Standardzustand();
    return !Vorlage_uebernehmen(ziel, Vorlage_Bytes(z));
}
}  // namespace

TEST(Dateigrenzen, JedesFeldGiltAufSeinerGrenzeUndEinsDarueberNicht) {
    for (const Grenze& g : Grenzen()) {
        for (const auto& [format, genommen] :
             {std::pair{"Dokument", &Dokument_genommen}, std::pair{"Vorlage", &Vorlage_genommen}}) {
            EXPECT_TRUE(genommen(g, g.unten)) << format << " " << g.feld << " " << g.unten;
            EXPECT_TRUE(genommen(g, g.oben)) << format << " " << g.feld << " " << g.oben;
            EXPECT_FALSE(genommen(g, g.unten - 1)) << format << " " << g.feld << " " << g.unten - 1;
            EXPECT_FALSE(genommen(g, g.oben + 1)) << format << " " << g.feld << " " << g.oben + 1;
        }
    }
}

// The largest page the limits allow, on several pages: a document of it is written and read.
TEST(Dateigrenzen, DasGroessteRasterKommtGanzZurueck) {
    Zustand z = Grundseite();
    z.Blattbreite_mm = z.Blatthoehe_mm = 1000;
    z.Zeilen_max = z.Spalten_max = 300;
    z.Seitenanzahl = 3;
    z.akt_Seite = 3;
    Raster_anpassen(z);
    z.BuchstabenFeld(3 * 301 - 1, 300) = {u'Z', 5};
    Zustand ziel = Standardzustand();
    ASSERT_EQ(Dokument_uebernehmen(ziel, Dokument_Bytes(z)), std::nullopt);
    EXPECT_EQ(ziel.BuchstabenFeld.Zeilen(), 903);
    EXPECT_EQ(ziel.BuchstabenFeld(902, 300), (TBuchstabe{u'Z', 5}));
}
