// The editing commands that take an interim save first: when it cannot be written, the command
// does not run, so nothing is changed that could not be undone.

#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "Rekorder.h"
#include "window/logik/Loeschen_Einfuegen.h"
#include "window/logik/Markieren.h"
#include "window/logik/Seiten.h"
#include "window/logik/Zwischenablage.h"

// Each case runs its command twice on the same state: first with the interim save failing, where
// the recorder must log only the save request named by the case's reason and every checked field
// must still equal the copy taken before; then with the save succeeding, where the letters, the X
// field or the page count must differ.
TEST(ZwischenspeichernVorDemBefehl, OhneSicherungLaeuftKeinBefehl) {
    struct Fall {
        const char* grund;
        // This signature lets plain command functions and lambdas that bind extra arguments sit in
        // one table.
        std::function<void(Zustand&, Rueckmeldung&)> befehl;
    };
    const Fall faelle[] = {
        {"Zeichen loeschen", Zeichen_loeschen},
        {"Zeile loeschen", Zeile_loeschen},
        {"Zeile einfuegen", Leerzeile_einfuegen},
        {"Ausschneiden", [](Zustand& z, Rueckmeldung& r) { Markierung_ausschneiden(z, r); }},
        {"Einfuegen",
         [](Zustand& z, Rueckmeldung& r) { Text_einfuegen(z, r, QStringLiteral("neu dazu")); }},
        {"Markierung-formatieren",
         [](Zustand& z, Rueckmeldung& r) { aMarkierung_formatieren(z, r, blau); }},
        {"Markierung-löschen", aMarkierung_loeschen},
        {"Seite löschen", aSeite_loeschen},
    };
    for (const Fall& f : faelle) {
        Zustand z = Standardzustand();
        z.Seitenanzahl = 2;
        z.BuchstabenFeld.neu(2 * 65, 61);
        Schreibe(z, 2, 0, "Hallo Welt");
        Schreibe(z, 3, 0, "unten");
        z.XFeld[1] = {u'/', 0, 1, 2, 1};
        // Marks columns 0 to 4 of row 2, the word "Hallo", so the commands that act on a marking
        // have one to work on.
        for (int c = 0; c < 5; ++c) z.BuchstabenFeld(2, c).attribut = Attribut::Markiert;
        z.akt_Zeile = 2;
        z.akt_Spalte = 5;  // the blank between the words
        Rekorder r(z);
        Zeichen_zaehlen(z);
        z.Dateiname = "/tmp/Brief.qxt";
        const Zustand vorher = z;
        // Drops what the recorder logged while the state was set up, so the protocol compared
        // below holds only the first command's entries.
        r.leeren();
        r.Zwischenspeichern_gelingt = false;
        f.befehl(z, r);
        EXPECT_EQ(r.Protokoll,
                  std::vector<std::string>{std::string("Zwischenspeichern: ") + f.grund})
            << f.grund;
        EXPECT_EQ(z.BuchstabenFeld, vorher.BuchstabenFeld) << f.grund;
        EXPECT_EQ(z.XFeld, vorher.XFeld) << f.grund;
        EXPECT_EQ(z.Zeichenzahl, vorher.Zeichenzahl) << f.grund;
        EXPECT_EQ(z.Seitenanzahl, vorher.Seitenanzahl) << f.grund;
        EXPECT_EQ(z.akt_Zeile, vorher.akt_Zeile) << f.grund;
        EXPECT_EQ(z.akt_Spalte, vorher.akt_Spalte) << f.grund;

        // Written, the command runs.
        r.Zwischenspeichern_gelingt = true;
        // The failed first call left the state as it was, so any difference from the copy comes
        // from this run alone.
        f.befehl(z, r);
        EXPECT_TRUE(z.BuchstabenFeld != vorher.BuchstabenFeld || z.XFeld != vorher.XFeld ||
                    z.Seitenanzahl != vorher.Seitenanzahl)
            << f.grund;
    }
}
