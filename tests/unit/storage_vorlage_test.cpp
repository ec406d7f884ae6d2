/*
 * Tests how page templates are stored: creating the standard template in the template folder, a
 * full save and load of the page settings, mapping font names to indexes, and how short, unusable,
 * two-page or unreachable templates are handled. Each test builds a state with `Standardzustand`,
 * changes it, writes or loads a file in the fixture's temporary folder, and checks both the
 * returned error and the state afterwards. Malformed files start from `Standardvorlage_Bild` or an
 * all-zero image from `Bild`, with `Felder_setzen` patching values at given byte offsets and
 * widths.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Fixtures.h"
#include "model/Schrifttabelle.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Vorlage.h"
#include "storage_Hilfen.h"

namespace {
// Each test gets a new temporary folder, removed with the fixture, so no test sees another's
// files.
struct Vorlagenordner : ::testing::Test {
    QTemporaryDir tmp;
    QString Datei(const QString& name) const { return tmp.path() + u'/' + name; }
};
}  // namespace

TEST_F(Vorlagenordner, StandardvorlageHatDieDokumentiertenBytesUndSetztDenZustand) {
    Zustand z = Standardzustand();
    // The template path points at the test folder so the standard template is written there. The
    // fields set below differ from the standard so that a reset shows.
    z.Vorlagenpfad = tmp.path();
    z.Zeilen_max = 9;
    z.Spalten_max = 19;
    z.Schriftart = QStringLiteral("Pookie");
    z.Schriftindex = 2;
    z.Bearbeitungszeit_Std = 3;
    z.BuchstabenFeld(0, 0) = {u'x', 0};
    z.XFeld[4] = {u'/', 0, 1, 1, 1};

    ASSERT_EQ(StandardVorlageErzeugen(z), std::nullopt);

    EXPECT_EQ(Lesen(Datei("A4 Standard.qxv")), Standardvorlage_Bild());
    EXPECT_EQ(Standardvorlage_Datei(z), Datei("A4 Standard.qxv"));
    // The grid is emptied at the sizes in force before the call.
    EXPECT_EQ(z.BuchstabenFeld.Zeilen(), 10);
    EXPECT_EQ(z.BuchstabenFeld.Spalten(), 20);
    EXPECT_TRUE(z.BuchstabenFeld(0, 0).frei());
    EXPECT_TRUE(z.XFeld[4].frei());
    // The grid keeps the earlier 10 × 20 cells (9 + 1, 19 + 1), while the limits switch to the
    // template's 64 and 60.
    EXPECT_EQ(z.Zeilen_max, 64);
    EXPECT_EQ(z.Spalten_max, 60);
    EXPECT_EQ(z.Rand_unten, 23);
    EXPECT_EQ(z.Bearbeitungszeit_Std, 0);
    EXPECT_EQ(z.Schriftindex, 0);
    EXPECT_EQ(z.Schriftart, "Pookie") << "only the index is set";
}

// Without a template path the error names only the bare file name. `Zeilen_max` stays 9, so the
// failed call changed nothing.
TEST_F(Vorlagenordner, StandardvorlageOhneVorlagenordnerSchreibtNirgendwohin) {
    Zustand z = Standardzustand();
    z.Zeilen_max = 9;
    const auto fehler = StandardVorlageErzeugen(z);
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->startsWith("Datei \"A4 Standard.qxv\" kann nicht erstellt werden. "));
    EXPECT_EQ(z.Zeilen_max, 9);
}

TEST_F(Vorlagenordner, SpeichernUndLadenGebenAlle22WerteZurueckMitBearbeitungszeitNull) {
    // Every value differs from the standard state, so any value that is not stored or not read
    // back fails the comparison.
    Seitenangaben werte{.Blattbreite_mm = 297,
                        .Blatthoehe_mm = 420,
                        .Rand_links = 6,
                        .Rand_rechts = 7,
                        .Rand_oben = 8,
                        .Rand_unten = 9,
                        .Schriftart = QString::fromUtf8("Dislexiæ"),
                        .Schriftindex = 3,
                        .Zeichendichte = 12,
                        .Zeilenabstand = 150,
                        .Tabulatorweite = 8,
                        .Randfarbe = RGB(1, 2, 3),
                        .Rand_fuellen = false,
                        .Blattrahmenfarbe = Systemfarbe(28),
                        .Papierfarbe = RGB(250, 240, 230),
                        .Klingelabstand = 5,
                        .akt_Zeile = 11,
                        .akt_Spalte = 12,
                        .akt_Seite = 1,  // not stored in a template
                        .Bearbeitungszeit_Min = 42,
                        .Bearbeitungszeit_Std = 7,
                        .Seitenanzahl = 1,
                        .Zeilen_max = 126,
                        .Spalten_max = 133};
    Zustand z = Standardzustand();
    Seitenangaben_setzen(z, werte);

    ASSERT_EQ(Vorlage_Speichern(z, Datei("Brief.qxv")), std::nullopt);
    EXPECT_EQ(z.Schriftindex, 3);
    // A successful save clears the editing time in the state as well as in the file.
    EXPECT_EQ(z.Bearbeitungszeit_Min, 0);
    EXPECT_EQ(z.Bearbeitungszeit_Std, 0);
    const QByteArray bytes = Lesen(Datei("Brief.qxv"));
    ASSERT_EQ(bytes.size(), 82);
    // Colours take 4 bytes each. RGB(1,2,3) is stored as 01 02 03 00 at offset 37, and system
    // colour 28 as 1c 00 00 ff at offset 42.
    EXPECT_EQ(bytes.mid(37, 4), QByteArray("\x01\x02\x03\x00", 4));
    EXPECT_EQ(bytes.mid(42, 4), QByteArray("\x1c\x00\x00\xff", 4));

    Zustand g = Standardzustand();
    // A non-zero value set beforehand shows that loading overwrites it with the stored 0.
    g.Bearbeitungszeit_Min = 5;
    ASSERT_EQ(Vorlage_Laden(g, Datei("Brief.qxv")), std::nullopt);
    werte.Bearbeitungszeit_Min = 0;
    werte.Bearbeitungszeit_Std = 0;
    Seitenangaben_pruefen(g, werte);
    // 65 rows come from the standard state, not from the template's 126 + 1.
    EXPECT_EQ(g.BuchstabenFeld.Zeilen(), 65) << "a template leaves the grid alone";
}

// The table's order fixes the indexes 0 to 5, and the lookup must work both ways.
TEST(Schrifttabelle, JederNameFuehrtZuSeinemIndexUndZurueck) {
    const char* namen[] = {"Courier New",   "Erika Ormig",     "Pookie",
                           "Dislexi\u00e6", "GF Halda Normal", "GF Halda Smashed"};
    for (std::uint8_t i = 0; i < 6; ++i) {
        const QString name = QString::fromUtf8(namen[i]);
        EXPECT_EQ(Get_Schriftindex(name), i) << namen[i];
        EXPECT_EQ(Schriftart_von(i), name);
    }
    // Index 3 must keep 'æ' (U+00E6) at position 7 of "Dislexiæ", not its two UTF-8 bytes.
    EXPECT_EQ(Schriftart_von(3).at(7), QChar(0x00E6));
}

// A font outside the table is stored as index 6, in documents and templates alike; loading it
// leaves the font name empty.
TEST_F(Vorlagenordner, EinSchriftindexAusserhalbDerTabelleLaesstDieSchriftartLeer) {
    struct Format {
        const char* name;
        Dateifehler (*speichern)(Zustand&, const QString&);
        Dateifehler (*laden)(Zustand&, const QString&);
        // For a document: 12 header bytes + 65 × 61 cells × 4 + 500 overstrikes × 16 + 24 = 23896.
        // In a template the page data starts at 0, so the index byte is at 24.
        qsizetype index_byte;  // where the font index stands in the file
    };
    const Format formate[] = {
        {"a.qxt", Speichern, Laden, 12 + 65 * 61 * 4 + 500 * 16 + 24},
        {"a.qxv", Vorlage_Speichern, Vorlage_Laden, 24},
    };
    for (const Format& f : formate) {
        Zustand z = Standardzustand();
        // "Arial" is not in the table, so saving stores 6.
        z.Schriftart = QStringLiteral("Arial");
        ASSERT_EQ(f.speichern(z, Datei(f.name)), std::nullopt) << f.name;
        EXPECT_EQ(z.Schriftindex, 6) << f.name;
        EXPECT_EQ(Lesen(Datei(f.name)).at(f.index_byte), 6) << f.name;

        Zustand g = Standardzustand();
        // A font name from the table is set first, so that loading index 6 must clear it.
        g.Schriftart = QStringLiteral("Courier New");
        ASSERT_EQ(f.laden(g, Datei(f.name)), std::nullopt) << f.name;
        EXPECT_EQ(g.Schriftindex, 6) << f.name;
        EXPECT_TRUE(g.Schriftart.isEmpty()) << f.name;
    }
}

// A short template sets the fields it holds whole; a field cut off, and every field after it,
// keeps its value.
TEST_F(Vorlagenordner, EineKurzeVorlageSetztNurIhreGanzenFelder) {
    // `laenge` is how many bytes of the full image the file keeps. The other members are the
    // values expected after loading.
    struct Fall {
        int laenge;
        int blattbreite, schriftindex, zeichendichte, zeilenabstand;
        bool rand_fuellen;
        int spalten_max;
    };
    // Before loading: width 210, index 0, density 10, spacing 100, margins not filled, 60 columns.
    const Fall faelle[] = {
        {0, 210, 0, 10, 100, false, 60},  {3, 210, 0, 10, 100, false, 60},
        {4, 297, 0, 10, 100, false, 60},  {25, 297, 5, 10, 100, false, 60},
        {27, 297, 5, 10, 100, false, 60}, {29, 297, 5, 12, 100, false, 60},
        {33, 297, 5, 12, 125, false, 60}, {42, 297, 5, 12, 125, true, 60},
        {81, 297, 5, 12, 125, true, 60},  {82, 297, 5, 12, 125, true, 99},
    };
    // Fields are (offset, width, value). Width is at 0, the 1-byte font index at 24, density at
    // 25, spacing at 29 and the 1-byte fill flag at 41. Page count (70), rows (74) and columns
    // (78) are set to values the loader accepts.
    const QByteArray voll = Bild(82, {{0, 4, 297},
                                      {4, 4, 420},
                                      {8, 4, 10},
                                      {12, 4, 10},
                                      {16, 4, 10},
                                      {20, 4, 10},
                                      {24, 1, 5},
                                      {25, 4, 12},
                                      {29, 4, 125},
                                      {33, 4, 10},
                                      {41, 1, 1},
                                      {50, 4, 10},
                                      {70, 4, 1},
                                      {74, 4, 64},
                                      {78, 4, 99}});
    for (const Fall& f : faelle) {
        // A field counts only when all of its bytes are present. With 3 bytes the width stays 210,
        // with 4 it becomes 297; the flag at 41 needs 42 bytes, the columns at 78 need all 82. A
        // 0-byte file loads without error and changes nothing.
        Schreiben(Datei("kurz.qxv"), voll.first(f.laenge));
        Zustand z = Standardzustand();
        // The flag is set false so that reading 1 from the file shows.
        z.Rand_fuellen = false;
        ASSERT_EQ(Vorlage_Laden(z, Datei("kurz.qxv")), std::nullopt) << f.laenge;
        EXPECT_EQ(z.Blattbreite_mm, f.blattbreite) << f.laenge;
        EXPECT_EQ(z.Schriftindex, f.schriftindex) << f.laenge;
        EXPECT_EQ(z.Zeichendichte, f.zeichendichte) << f.laenge;
        EXPECT_EQ(z.Zeilenabstand, f.zeilenabstand) << f.laenge;
        EXPECT_EQ(z.Rand_fuellen, f.rand_fuellen) << f.laenge;
        EXPECT_EQ(z.Spalten_max, f.spalten_max) << f.laenge;
    }
}

// A template whose values the typewriter could not work with is refused, naming the file, and
// nothing of it is taken.
TEST_F(Vorlagenordner, EineUnbrauchbareVorlageWirdAbgelehntUndDerZustandBleibt) {
    struct Fall {
        const char* was;
        std::vector<Feld> felder;
        const char* grund;
    };
    // Each case expects one of three reasons: grid size, page and position, or page setup.
    const char* raster = "Die Zeilen- oder Spaltenzahl liegt außerhalb von 1 bis 300.";
    const char* position = "Die Seitenzahl oder die Schreibposition ist ungültig.";
    const char* seite = "Die Seiteneinrichtung ist ungültig.";
    const Fall faelle[] = {
        {"keine Zeilen", {{74, 4, 0}}, raster},
        {"301 Spalten", {{78, 4, 301}}, raster},
        {"negative Spalten", {{78, 4, s32(-1)}}, raster},
        {"keine Seite", {{70, 4, 0}}, position},
        {"Zeile hinter der Seite", {{54, 4, 65}}, position},
        {"Spalte vor der Seite", {{58, 4, s32(-1)}}, position},
        {"Blatt ohne Breite", {{0, 4, 0}}, seite},
        {"Raender breiter als das Blatt", {{8, 4, 105}, {12, 4, 105}}, seite},
        {"negativer Rand", {{16, 4, s32(-5)}}, seite},
        {"riesiger Rand", {{20, 4, s32(INT32_MAX)}}, seite},
        {"Tabulatorweite 0", {{33, 4, 0}}, seite},
        {"Zeilenabstand 0", {{29, 4, 0}}, seite},
        {"Klingelabstand negativ", {{50, 4, s32(INT32_MIN)}}, seite},
        {"60 Minuten", {{62, 4, 60}}, seite},
    };
    // Each case patches a valid standard image, so only the listed fields make it unusable. `s32`
    // stores negative values as their 32-bit pattern.
    for (const Fall& f : faelle) {
        QByteArray bild = Standardvorlage_Bild();
        Felder_setzen(bild, 0, f.felder);
        Schreiben(Datei("kaputt.qxv"), bild);
        Zustand z = Standardzustand();
        // A width and font the template does not hold, so taking any part of a refused file would
        // show.
        z.Blattbreite_mm = 111;
        z.Schriftart = QStringLiteral("Pookie");
        const auto fehler = Vorlage_Laden(z, Datei("kaputt.qxv"));
        EXPECT_EQ(fehler, QString::fromUtf8("Datei %1 kann nicht geöffnet werden. %2")
                              .arg(Datei("kaputt.qxv"), QString::fromUtf8(f.grund)))
            << f.was;
        EXPECT_EQ(z.Blattbreite_mm, 111) << f.was;
        EXPECT_EQ(z.Schriftart, "Pookie") << f.was;
        // `Zeilen_max` keeps the standard 64 even though several cases change the rows field.
        EXPECT_EQ(z.Zeilen_max, 64) << f.was;
    }
}

TEST_F(Vorlagenordner, EineVorlageMitZweiSeitenWirdGelesen) {
    QByteArray bild = Standardvorlage_Bild();
    // A page count of 2 is accepted, while the case above with 0 pages is refused.
    Felder_setzen(bild, 0, {{70, 4, 2}});
    Schreiben(Datei("zwei.qxv"), bild);
    Zustand z = Standardzustand();
    ASSERT_EQ(Vorlage_Laden(z, Datei("zwei.qxv")), std::nullopt);
    EXPECT_EQ(z.Seitenanzahl, 2);
}

TEST_F(Vorlagenordner, DateifehlerNennenPfadUndGrundUndAendernNichts) {
    Zustand z = Standardzustand();
    // Values set before the failing calls, to show that neither error changes the state.
    z.Bearbeitungszeit_Min = 17;
    z.Schriftart = QStringLiteral("Pookie");
    z.Schriftindex = 0;

    // The parent folder does not exist, so the file cannot be created.
    const QString fehlt = Datei("gibt es nicht/Brief.qxv");
    const auto beim_schreiben = Vorlage_Speichern(z, fehlt);
    ASSERT_TRUE(beim_schreiben);
    EXPECT_TRUE(beim_schreiben->startsWith("Datei \"" + fehlt + "\" kann nicht erstellt werden. "))
        << beim_schreiben->toStdString();
    // A non-empty reason from the system must follow the fixed prefix.
    EXPECT_GT(beim_schreiben->size(),
              QString("Datei \"" + fehlt + "\" kann nicht erstellt werden. ").size())
        << "the system's reason follows";
    EXPECT_EQ(z.Bearbeitungszeit_Min, 17) << "a failed save resets nothing";
    EXPECT_EQ(z.Schriftindex, 0);

    // A file that does not exist must give the open error naming its path.
    const auto beim_lesen = Vorlage_Laden(z, Datei("fehlt.qxv"));
    ASSERT_TRUE(beim_lesen);
    EXPECT_TRUE(beim_lesen->startsWith(
        QString::fromUtf8("Datei %1 kann nicht geöffnet werden. ").arg(Datei("fehlt.qxv"))));
    EXPECT_EQ(z.Bearbeitungszeit_Min, 17);
}
