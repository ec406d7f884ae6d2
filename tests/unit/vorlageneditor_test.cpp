// The template editor: a draft turned into a template's page setup with its grid, typed margins,
// and the editor's texts.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "assistant/logik/Vorlageneditor.h"
#include "storage/logik/Vorlagennamen.h"

// Each draft must yield the sheet size and grid limits in the table. The last two drafts differ
// only in line spacing, 200 against 150, and get 31 against 42 rows with the same 60 columns: the
// spacing changes only the row count.
TEST(Vorlageneditor, EntwurfGibtSeiteUndRaster) {
    const struct {
        Vorlagenentwurf entwurf;
        int breite, hoehe, spalten_max, zeilen_max;
    } faelle[] = {
        {{}, 210, 297, 61, 65},  // the editor's initial values
        {{.A3 = true,
          .Rand_links = 6,
          .Rand_oben = 6,
          .Rand_rechts = 6,
          .Rand_unten = 6,
          .Zeichendichte = 12},
         297,
         420,
         133,
         125},
        {{.Zeilenabstand = 200,
          .Rand_links = 25,
          .Rand_oben = 20,
          .Rand_rechts = 30,
          .Rand_unten = 23},
         210,
         297,
         60,
         31},
        {{.Zeilenabstand = 150,
          .Rand_links = 25,
          .Rand_oben = 20,
          .Rand_rechts = 30,
          .Rand_unten = 23},
         210,
         297,
         60,
         42},
    };
    // Each case starts from a fresh three-page state with a character, overstrikes and a cursor
    // far from home, so each assertion shows something Vorlage_aus_Entwurf resets.
    for (const auto& f : faelle) {
        // Right after a document of three pages with the cursor on its last.
        Zustand z = Standardzustand();
        z.Seitenanzahl = 3;
        // The grid is sized for three pages of 65 rows, and row 70 lies past the first page, so
        // the character there must be gone once the page count drops to one.
        z.BuchstabenFeld.neu(3 * 65, 61);
        z.BuchstabenFeld(70, 3) = {u'Q', 0};
        z.XFeld.assign(4, XBuchstabe{u'x', 0, 1, 1, 3});
        z.akt_Seite = 3;
        z.akt_Zeile = 9;
        z.akt_Spalte = 12;
        Vorlage_aus_Entwurf(z, f.entwurf);
        EXPECT_EQ(z.Blattbreite_mm, f.breite);
        EXPECT_EQ(z.Blatthoehe_mm, f.hoehe);
        EXPECT_EQ(z.Spalten_max, f.spalten_max);
        EXPECT_EQ(z.Zeilen_max, f.zeilen_max) << f.entwurf.Zeilenabstand;
        EXPECT_EQ(z.Zeilenabstand, f.entwurf.Zeilenabstand);
        EXPECT_EQ(z.Zeichendichte, f.entwurf.Zeichendichte);
        EXPECT_EQ(z.Rand_links, f.entwurf.Rand_links);
        EXPECT_EQ(z.Rand_unten, f.entwurf.Rand_unten);
        // The font is not part of the draft and comes out the same for every case.
        EXPECT_EQ(z.Schriftart, QStringLiteral("Courier New"));
        EXPECT_EQ(z.Seitenanzahl, 1);
        // The grid ends up one row and one column larger than the limits, e.g. 66 by 62 for the
        // initial values.
        EXPECT_EQ(z.BuchstabenFeld.Zeilen(), f.zeilen_max + 1);
        EXPECT_EQ(z.BuchstabenFeld.Spalten(), f.spalten_max + 1);
        // Only the entries' characters are checked: every overstrike left behind must be a blank.
        EXPECT_TRUE(std::all_of(z.XFeld.begin(), z.XFeld.end(),
                                [](const XBuchstabe& x) { return x.Zeichen == u' '; }));
        EXPECT_EQ(z.akt_Seite, 1);
        EXPECT_EQ(z.akt_Zeile, 0);
        EXPECT_EQ(z.akt_Spalte, 0);
    }
}

TEST(Vorlageneditor, GetippteRaenderUndTexte) {
    // Typed margins end up between 6 and 40. Values below the range, text that is not a whole
    // number, and empty text give 6; values above give 40; blanks around a number are ignored.
    const std::pair<const char*, int> raender[] = {{"20", 20}, {"6", 6},   {"40", 40},  {"5", 6},
                                                   {"41", 40}, {"55", 40}, {"-3", 6},   {"", 6},
                                                   {"abc", 6}, {"1.5", 6}, {" 12 ", 12}};
    for (const auto& [text, rand] : raender) EXPECT_EQ(Rand_aus_Text(text), rand) << text;

    EXPECT_EQ(Dichtetext(11), QStringLiteral("11 Zeichen auf 25,4 mm"));
    EXPECT_EQ(Editorvorschau("Pookie"),
              (QStringList{"Dieser Text wurde mit", "dem Zeichensatz", "\"Pookie\" geschrieben"}));
    EXPECT_EQ(Frage_Vorlage_loeschen("Brief"),
              QString::fromUtf8("Möchten Sie die Vorlage \"Brief\" löschen?"));
    // A single blank is not accepted as a template name, two blanks are.
    EXPECT_FALSE(Ist_Vorlagenname(""));
    EXPECT_FALSE(Ist_Vorlagenname(" "));
    EXPECT_TRUE(Ist_Vorlagenname("  "));
    EXPECT_TRUE(Ist_Vorlagenname("Brief"));
}
