// What a screen reader says of the sheet at a glance: a page put in, the line's end, the bell.

#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "window/logik/Blattansage.h"

// The cases show one announcement or none per command, in this order. A new sheet gives "Seite n
// von m", even when the carriage also reaches the line's end. Reaching or striking at column 60
// gives "Zeilenende", even when muted. Crossing column 50 from below, on the same page and line,
// rings the bell with 61 minus the column left: 11 at 50, or 8 after a tab to 53.
TEST(Blattansage, HoechstensEineJeBefehl) {
    struct Fall {
        const char* was;
        // This is where the carriage stood before the command: page, line, column.
        Wagenstand vorher;
        int spalte;  // where the carriage stands now, on line 4 of page 2
        // The first flag marks a new sheet and the second a keystroke; {} is neither.
        Blattgeschehen geschehen;
        std::function<void(Zustand&)> einrichten;
        const char* ansage;
    };
    const auto nichts = [](Zustand&) {};
    // The bell is announced only when it can be heard. With sound off or a bell volume of 0 it
    // stays silent, while the line's end is still announced.
    const auto stumm = [](Zustand& z) { z.Sound_an = false; };
    const auto glocke_leise = [](Zustand& z) { z.Lautstaerke4 = 0.0; };
    // Spalten_max 60 and Klingelabstand 10: the bell at column 50.
    const Fall faelle[] = {
        {"ein Anschlag mitten in der Zeile", {2, 4, 20}, 21, {false, true}, nichts, ""},
        {"in die Klingelzone", {2, 4, 49}, 50, {false, true}, nichts, "Klingel, noch 11 Zeichen"},
        {"mit dem Tabulator über die Klingel",
         {2, 4, 40},
         53,
         {},
         nichts,
         "Klingel, noch 8 Zeichen"},
        {"in der Klingelzone weiter", {2, 4, 50}, 51, {false, true}, nichts, ""},
        {"zurück in die Klingelzone", {2, 4, 58}, 55, {}, nichts, ""},
        {"Klingel bei ausgeschaltetem Ton", {2, 4, 49}, 50, {false, true}, stumm, ""},
        {"Klingel bei leiser Glocke", {2, 4, 49}, 50, {false, true}, glocke_leise, ""},
        {"in die Klingelzone einer anderen Zeile", {2, 3, 10}, 50, {}, nichts, ""},
        {"ans Zeilenende", {2, 4, 59}, 60, {false, true}, nichts, "Zeilenende"},
        {"ans Zeilenende auch stumm", {2, 4, 59}, 60, {false, true}, stumm, "Zeilenende"},
        {"am Zeilenende angeschlagen", {2, 4, 60}, 60, {false, true}, nichts, "Zeilenende"},
        {"am Zeilenende nichts geschehen", {2, 4, 60}, 60, {}, nichts, ""},
        {"Ende gedrückt", {2, 4, 0}, 60, {}, nichts, "Zeilenende"},
        {"umgeblättert", {1, 4, 59}, 60, {true, false}, nichts, "Seite 2 von 3"},
        {"eine andere Seite ohne neues Blatt", {1, 4, 49}, 50, {}, nichts, ""},
    };
    for (const Fall& f : faelle) {
        Zustand z = Standardzustand();
        z.Seitenanzahl = 3;
        z.akt_Seite = 2;
        z.akt_Zeile = 4;
        z.akt_Spalte = f.spalte;
        f.einrichten(z);
        EXPECT_EQ(Blattansage(z, f.vorher, f.geschehen).toStdString(), f.ansage) << f.was;
    }
}
