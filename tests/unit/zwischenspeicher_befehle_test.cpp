// The editing commands that take an interim save first: when it cannot be written, the command
// does not run, so nothing is changed that could not be undone.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Rekorder.h"
#include "Zeilentext.h"
#include "window/logik/Loeschen_Einfuegen.h"

TEST(ZwischenspeichernVorDemBefehl, OhneSicherungLaeuftKeinBefehl) {
    struct Fall {
        const char* grund;
        void (*befehl)(Zustand&, Rueckmeldung&);
    };
    const Fall faelle[] = {{"Zeichen loeschen", Zeichen_loeschen},
                           {"Zeile loeschen", Zeile_loeschen},
                           {"Zeile einfuegen", Leerzeile_einfuegen}};
    for (const Fall& f : faelle) {
        Zustand z = Standardzustand();
        Schreibe(z, 2, 0, "Hallo Welt");
        Schreibe(z, 3, 0, "unten");
        Zeichen_zaehlen(z);
        z.akt_Zeile = 2;
        z.akt_Spalte = 1;
        z.Dateiname = "/tmp/Brief.qxt";
        const int zahl = z.Zeichenzahl;
        Rekorder r(z);
        r.Zwischenspeichern_gelingt = false;
        f.befehl(z, r);
        EXPECT_EQ(r.Protokoll,
                  std::vector<std::string>{std::string("Zwischenspeichern: ") + f.grund})
            << f.grund;
        EXPECT_EQ(Zeilentext(z, 2), "Hallo Welt") << f.grund;
        EXPECT_EQ(Zeilentext(z, 3), "unten") << f.grund;
        EXPECT_EQ(z.Zeichenzahl, zahl) << f.grund;
        EXPECT_EQ(z.akt_Spalte, 1) << f.grund;

        // Written, the command runs.
        r.Zwischenspeichern_gelingt = true;
        f.befehl(z, r);
        EXPECT_NE(Zeilentext(z, 2) + Zeilentext(z, 3), "Hallo Weltunten") << f.grund;
    }
}
