// Printing's arithmetic: positions on paper, the job title, the pages of a range, the inks.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "model/Farbband.h"

TEST(Druckgeometrie, RechenbeispielDerStandardseite) {
    const Zustand z = Standardzustand();
    const Druckgeometrie g = Druckgeometrie_berechnen(z, 203, 290, 100, 100);
    // Column positions step by Spaltenbreite from 200, so 200 + 60 × 25.90 = 1754. Rows step
    // downward by Zeilenhoehe from −150, so −150 − 64 × 39.54 ≈ −2680. Schrifthoehe is the whole
    // part of Zeilenhoehe.
    EXPECT_NEAR(g.Spaltenbreite, 25.90, 0.005);
    EXPECT_NEAR(g.Zeilenhoehe, 39.54, 0.005);
    EXPECT_EQ(g.Spalten_X[0], 200);
    EXPECT_EQ(g.Spalten_X[60], 1754);
    EXPECT_EQ(g.Zeilen_Y[0], -150);
    EXPECT_EQ(g.Zeilen_Y[64], -2680);
    EXPECT_EQ(g.Schrifthoehe, 39);
    EXPECT_EQ(g.Spalten_X[61], 0) << "beyond the page nothing is set";
    // An odd offset is halved as a real number: 101 pixels move the origin by 50.5.
    EXPECT_EQ(Druckgeometrie_berechnen(z, 203, 290, 101, 101).Spalten_X[0], 200);
}

TEST(Druckgeometrie, TitelSeitenUndFarben) {
    const struct {
        QString zeile;
        QString titel;
    } titel[] = {
        {"Sehr geehrte Damen", "Sehr"},
        {" Leerzeichen vorn", ""},
        {"OhneLeerzeichenBisWeitHinaus", "OhneLeerzeichenBi"},
    };
    // The title is the first line's text up to its first blank, cut to 17 characters. A blank in
    // column 0 gives an empty title.
    for (const auto& t : titel) {
        Zustand z = Standardzustand();
        Schreibe(z, 0, 0, t.zeile);
        EXPECT_EQ(Drucktitel(z), t.titel);
    }

    Zustand z = Standardzustand();
    z.Seitenanzahl = 5;
    // With the first flag set, every page from 1 to Seitenanzahl is printed whatever the range
    // says. Otherwise the range is clipped to 1..Seitenanzahl, and a reversed range gives no
    // pages.
    EXPECT_EQ(Druckseiten(z, true, 1, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Druckseiten(z, false, 2, 3), (std::vector<int>{2, 3}));
    EXPECT_EQ(Druckseiten(z, false, 4, 9), (std::vector<int>{4, 5}));
    EXPECT_EQ(Druckseiten(z, false, 0, 1), (std::vector<int>{1}));
    EXPECT_TRUE(Druckseiten(z, false, 3, 2).empty());

    // The style bits are ignored, and red's index gives 0x0000FF, which is pure red under RGB's
    // byte order. Indices 5 and 6 return the second argument, the ink in use before.
    EXPECT_EQ(Farbbandtinte(rot | Attribut::Fett, 0), Farbe{0x0000FF});
    EXPECT_EQ(Farbbandtinte(Orange, 0), Farbe{0x0E8EFA});
    EXPECT_EQ(Farbbandtinte(5, 0x0000FF), Farbe{0x0000FF}) << "never typed: the ink before";
    EXPECT_EQ(Farbbandtinte(6, 0x008000), Farbe{0x008000});
}
