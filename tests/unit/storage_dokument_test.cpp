/*
 * Checks the document file written by Speichern and read by Laden. The tests pin down its exact
 * byte layout: a 12-byte header of three counts, a grid of 4-byte cells, a list of 16-byte
 * overstrike entries and an 86-byte trailer of 23 page values. They check that loading restores
 * every value and resizes the grid to the file, and that each malformed file is refused with its
 * reason while the open document keeps its state. They also check that a failed or killed save
 * leaves the earlier file whole. Briefzustand and Briefbild describe the same one-page document
 * twice, once as state and once as the expected bytes, so the tests can compare them byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>

#include "Fixtures.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage_Hilfen.h"

namespace {
// Header size: three 4-byte counts, with rows at offset 0, columns at 4 and overstrike entries at
// 8. The first cell starts right after it.
constexpr int Kopf = 12;

// A one-page standard document with a few cells, overstrikes, colours and the cursor set.
Zustand Briefzustand() {
    Zustand z = Standardzustand();
    Schreibe(z, 0, 0, "H");
    // Traced against Briefbild: blau is 1 and Fett is 8, so this cell's attribute byte at cell
    // offset 2 holds 1 | 8.
    z.BuchstabenFeld(3, 5) = {u'\u00e4', blau | Attribut::Fett};
    // Row 64, column 60 is the last cell of the 65 × 61 grid. Orange | Kursiv | Markiert appears
    // in the file as 7 | 16 | 32.
    z.BuchstabenFeld(64, 60) = {u'\u20ac', Orange | Attribut::Kursiv | Attribut::Markiert};
    z.BuchstabenFeld(10, 10) = {u' ', rot};  // a coloured blank stays as it is
    // Entry fields in order: the character, the colour, then three 32-bit numbers stored at entry
    // offsets 4, 8 and 12.
    z.XFeld[1] = {u'/', rot, 5, 3, 1};
    // Entry 499 is the last of the 500 entries the standard state carries, so the end of the list
    // is covered too.
    z.XFeld[499] = {u'_', 0, 60, 64, 1};
    z.Schriftart = QStringLiteral("Pookie");
    z.Randfarbe = RGB(1, 2, 3);
    z.Rand_fuellen = false;
    // Stored in the trailer as 0xFF00001C. The RGB colours below appear with their first argument
    // in the lowest byte, e.g. RGB(1, 2, 3) as 0x030201.
    z.Blattrahmenfarbe = Systemfarbe(28);
    z.Papierfarbe = RGB(0xCC, 0xDD, 0xEE);
    z.akt_Zeile = 3;
    z.akt_Spalte = 6;
    z.Bearbeitungszeit_Std = 2;
    z.Bearbeitungszeit_Min = 35;
    return z;
}

// The same document laid out by the format tables: header, 65 × 61 cells, 500 entries, trailer.
QByteArray Briefbild() {
    // T is the trailer's offset: 12 + 15860 grid bytes + 8000 list bytes = 23872, so the whole
    // file is 23872 + 86 = 23958 bytes.
    const std::int64_t T = Kopf + 65 * 61 * 4 + 500 * 16;
    // Bild gets the total size and the three header counts. Each triple is an offset, a byte width
    // and a value, stored little-endian, as the R = 195 check in the three-page test shows.
    QByteArray b = Bild(T + 86, {{0, 4, 65}, {4, 4, 61}, {8, 4, 500}});
    // Every cell starts as a blank, with character 0x20 in its first two bytes.
    for (int i = 0; i < 65 * 61; ++i) Felder_setzen(b, Kopf + 4 * i, {{0, 2, 0x20}});
    // Cells are stored row by row, 61 to a row and 4 bytes each. For example, zelle(3, 5) = 12 + 4
    // × (3 × 61 + 5) = 764.
    const auto zelle = [](int zeile, int spalte) { return Kopf + 4 * (zeile * 61 + spalte); };
    Felder_setzen(b, zelle(0, 0), {{0, 2, 'H'}});
    Felder_setzen(b, zelle(3, 5), {{0, 2, 0x00E4}, {2, 1, 1 | 8}});
    Felder_setzen(b, zelle(64, 60), {{0, 2, 0x20AC}, {2, 1, 7 | 16 | 32}});
    // Only the colour byte is set here. The character stays the 0x20 written above, matching the
    // coloured blank in Briefzustand.
    Felder_setzen(b, zelle(10, 10), {{2, 1, 2}});
    const std::int64_t X = Kopf + 65 * 61 * 4;
    // Unused entries also hold a blank character and zero numbers.
    for (int i = 0; i < 500; ++i) Felder_setzen(b, X + 16 * i, {{0, 2, 0x20}});
    Felder_setzen(b, X + 16 * 1, {{0, 2, '/'}, {2, 1, 2}, {4, 4, 5}, {8, 4, 3}, {12, 4, 1}});
    Felder_setzen(b, X + 16 * 499, {{0, 2, '_'}, {4, 4, 60}, {8, 4, 64}, {12, 4, 1}});
    // The 23 trailer values in file order: sheet width and height, four margins, the font index
    // byte, character density, line spacing, tab width, border colour, the fill flag byte,
    // sheet-frame and paper colours, bell distance, cursor row, column and page, minutes, hours,
    // page count, Zeilen_max and Spalten_max. Offsets 24 and 41 are single bytes, so the later
    // fields sit at odd offsets.
    Felder_setzen(
        b, T, {{0, 4, 210},       {4, 4, 297}, {8, 4, 25},          {12, 4, 30},       {16, 4, 20},
               {20, 4, 23},       {24, 1, 2},  {25, 4, 10},         {29, 4, 100},      {33, 4, 10},
               {37, 4, 0x030201}, {41, 1, 0},  {42, 4, 0xFF00001C}, {46, 4, 0xEEDDCC}, {50, 4, 10},
               {54, 4, 3},        {58, 4, 6},  {62, 4, 1},          {66, 4, 35},       {70, 4, 2},
               {74, 4, 1},        {78, 4, 64}, {82, 4, 60}});
    return b;
}

// Each test gets a fresh temporary folder, removed with the fixture; Datei names a file inside it.
struct Dokumentordner : ::testing::Test {
    QTemporaryDir tmp;
    QString Datei(const QString& name) const { return tmp.path() + u'/' + name; }
};

// Saves with the process allowed to write files of 20000 bytes at most, in a child process of a
// death test: the kernel kills it at the limit (SIGXFSZ) or, with that signal ignored, the write
// fails. Ends the process with 0 when the failure was reported.
void Speichern_mit_Groessengrenze(Zustand& z, const QString& ziel) {
    // The 20000-byte limit lies below the 55678 bytes of the three-page document, so the write
    // must cross it.
    const rlimit grenze{20000, 20000};
    setrlimit(RLIMIT_FSIZE, &grenze);
    const auto fehler = Speichern(z, ziel);
    const bool gemeldet =
        fehler && fehler->startsWith("Datei \"" + ziel + "\" kann nicht erstellt werden. ");
    // _Exit ends the child at once with the verdict as its exit code and runs no destructors.
    // Returning into the test runner instead would fail the death test in any case.
    std::_Exit(gemeldet ? 0 : 1);
}

// Everything a document load could change, to see that a refused file changed nothing.
QByteArray Fingerabdruck(const Zustand& z) {
    // The font name is appended separately because the document layout holds only a one-byte font
    // index.
    return Dokument_Bytes(z) + z.Schriftart.toUtf8();
}
}  // namespace

TEST_F(Dokumentordner, EineSeiteHatDieDokumentiertenBytes) {
    Zustand z = Briefzustand();
    ASSERT_EQ(Speichern(z, Datei("Brief.qxt")), std::nullopt);
    const QByteArray bytes = Lesen(Datei("Brief.qxt"));
    EXPECT_EQ(bytes.size(), 23958);
    EXPECT_EQ(bytes, Briefbild());
    EXPECT_EQ(z.Schriftindex, 2) << "the index of Schriftart is taken on saving";
}

TEST_F(Dokumentordner, DreiSeitenHaben55678BytesUndDieZeilenLaufenUeberAlleSeiten) {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 3;
    // Three pages of 65 rows each stack into one grid of 195 rows.
    z.BuchstabenFeld.neu(195, 61);
    // Zeile_im_Feld maps page 3, row 10 to grid row 2 × 65 + 10 = 140, the row checked in the
    // bytes below.
    z.BuchstabenFeld(z.Zeile_im_Feld(3, 10), 7) = {u'Q', 0};
    ASSERT_EQ(Speichern(z, Datei("drei.qxt")), std::nullopt);
    const QByteArray bytes = Lesen(Datei("drei.qxt"));
    ASSERT_EQ(bytes.size(), 55678);
    EXPECT_EQ(bytes.first(4), QByteArray("\xc3\x00\x00\x00", 4));  // R = 195
    // Offset 12 + 4 × (140 × 61 + 7) is the low byte of that cell's character.
    EXPECT_EQ(bytes.at(Kopf + 4 * (140 * 61 + 7)), 'Q');
    // Trailer offset 74 holds the page count, here 3.
    EXPECT_EQ(bytes.mid(55678 - 86 + 74, 4), QByteArray("\x03\x00\x00\x00", 4));
}

TEST_F(Dokumentordner, LadenGibtJedeZelleJedenUeberschlagUndAlle23WerteZurueck) {
    const Seitenangaben werte{.Blattbreite_mm = 297,
                              .Blatthoehe_mm = 420,
                              .Rand_links = 6,
                              .Rand_rechts = 7,
                              .Rand_oben = 8,
                              .Rand_unten = 9,
                              .Schriftart = QStringLiteral("GF Halda Smashed"),
                              .Schriftindex = 5,
                              .Zeichendichte = 12,
                              .Zeilenabstand = 200,
                              .Tabulatorweite = 4,
                              .Randfarbe = RGB(1, 2, 3),
                              .Rand_fuellen = false,
                              .Blattrahmenfarbe = Systemfarbe(28),
                              .Papierfarbe = RGB(0xCC, 0xDD, 0xEE),
                              .Klingelabstand = 3,
                              .akt_Zeile = 64,
                              .akt_Spalte = 60,
                              .akt_Seite = 2,
                              .Bearbeitungszeit_Min = 59,
                              .Bearbeitungszeit_Std = 1234,
                              .Seitenanzahl = 2,
                              .Zeilen_max = 64,
                              .Spalten_max = 60};
    Zustand z = Briefzustand();
    // Two pages of 65 rows, matching the Seitenanzahl of 2 set from werte below, so grid and page
    // count agree.
    z.BuchstabenFeld.neu(130, 61);
    Schreibe(z, 129, 50, "Ende");
    // Only seven entries: the list length comes from the header and need not be 500.
    z.XFeld.resize(7);
    z.XFeld[6] = {u'x', 3, 1, 2, 2};
    // A free entry keeps its numbers, every byte of them.
    z.XFeld[5] = {u' ', 0, -2, 0x01020304, std::numeric_limits<std::int32_t>::min()};
    Seitenangaben_setzen(z, werte);
    ASSERT_EQ(Speichern(z, Datei("a.qxt")), std::nullopt);

    // Loaded into a standard state, so every value compared below has to come from the file.
    Zustand g = Standardzustand();
    ASSERT_EQ(Laden(g, Datei("a.qxt")), std::nullopt);
    EXPECT_EQ(g.BuchstabenFeld, z.BuchstabenFeld);
    EXPECT_EQ(g.XFeld, z.XFeld);
    Seitenangaben_pruefen(g, werte);
}

TEST_F(Dokumentordner, EinDokumentAndererGroesseKommtMitSeinerGroesse) {
    Zustand klein = Standardzustand();
    klein.Zeilen_max = 2;
    klein.Spalten_max = 3;
    // Builds the grid at (Zeilen_max + 1) × (Spalten_max + 1), which is the 3 × 4 size read back
    // below.
    BuchstabenFeld_neu(klein);
    klein.XFeld.clear();  // a file may bring no overstrike entries at all
    // Row 2 is the last row, and "abcd" from column 0 puts 'd' in column 3, the last column.
    Schreibe(klein, 2, 0, "abcd");
    ASSERT_EQ(Speichern(klein, Datei("klein.qxt")), std::nullopt);
    // 12 header bytes, 3 × 4 cells of 4 bytes and the 86-byte trailer make 146 bytes; the empty
    // list adds nothing.
    EXPECT_EQ(Lesen(Datei("klein.qxt")).size(), 12 + 3 * 4 * 4 + 86);

    Zustand z = Briefzustand();
    // Loading into the larger Briefzustand replaces its 65 × 61 grid and its 500 entries with the
    // file's sizes.
    ASSERT_EQ(Laden(z, Datei("klein.qxt")), std::nullopt);
    EXPECT_EQ(z.BuchstabenFeld.Zeilen(), 3);
    EXPECT_EQ(z.BuchstabenFeld.Spalten(), 4);
    EXPECT_EQ(z.BuchstabenFeld(2, 3).Zeichen, u'd');
    EXPECT_TRUE(z.XFeld.empty());
    EXPECT_EQ(z.Zeilen_max, 2);
}

// Every file that would leave the program inconsistent is refused with its reason, and the open
// document stays exactly as it was.
TEST_F(Dokumentordner, FeindlicheDateienWerdenAbgelehntUndDasDokumentBleibt) {
    // T is Briefbild's trailer offset, 23872; patched trailer fields are addressed from it.
    const std::int64_t T = 23958 - 86;
    // gepatcht overwrites fields of an otherwise valid Briefbild, with offsets counted from the
    // file start.
    const auto gepatcht = [](std::vector<Feld> felder) {
        return [felder] {
            QByteArray b = Briefbild();
            Felder_setzen(b, 0, felder);
            return b;
        };
    };
    // gekuerzt keeps only the first laenge bytes of Briefbild.
    const auto gekuerzt = [](qsizetype laenge) {
        return [laenge] { return Briefbild().first(laenge); };
    };
    // A state the program should never have, written as it is.
    const auto aus_zustand = [](std::function<void(Zustand&)> aendern) {
        return [aendern] {
            Zustand z = Briefzustand();
            aendern(z);
            return Dokument_Bytes(z);
        };
    };
    struct Fall {
        const char* was;
        std::function<QByteArray()> bytes;
        const char* grund;
    };
    const char* kurz = "Die Datei ist kürzer als der Dateikopf.";
    const char* zaehler = "Die Größenangaben im Dateikopf sind ungültig.";
    const char* im_raster = "Die Datei endet mitten im Zeichenraster.";
    const char* in_liste = "Die Datei endet mitten in der Liste der überschriebenen Zeichen.";
    const char* im_anhang = "Die Datei endet mitten in den Seitenangaben.";
    const char* passt_nicht =
        "Das Zeichenraster passt nicht zu Seitenzahl, Zeilen- und Spaltenzahl der Datei.";
    const char* grenzen = "Die Zeilen- oder Spaltenzahl liegt außerhalb von 1 bis 300.";
    const char* position = "Die Seitenzahl oder die Schreibposition ist ungültig.";
    const char* seite = "Die Seiteneinrichtung ist ungültig.";
    // Cutting the file at any byte names the section it ends in: 11 bytes is still the header, 12
    // bytes ends in the grid, one byte short of the trailer's end ends in the trailer. INT32_MAX
    // rows and columns are non-negative counts no file can hold, so they are reported as ending in
    // the grid. Margins of 200 + 97 equal the sheet height of 297 and are refused, so top and
    // bottom margins together must stay below the height.
    const Fall faelle[] = {
        {"leer", gekuerzt(0), kurz},
        {"halber Kopf", gekuerzt(11), kurz},
        {"negative Zeilen", gepatcht({{0, 4, s32(-1)}}), zaehler},
        {"negative Spalten", gepatcht({{4, 4, s32(-61)}}), zaehler},
        {"negative Ueberschlaege", gepatcht({{8, 4, s32(INT32_MIN)}}), zaehler},
        {"riesiges Raster", gepatcht({{0, 4, INT32_MAX}, {4, 4, INT32_MAX}}), im_raster},
        {"riesige Liste", gepatcht({{8, 4, INT32_MAX}}), in_liste},
        {"nur der Kopf", gekuerzt(Kopf), im_raster},
        {"Ende im Raster", gekuerzt(Kopf + 4 * 65 * 61 - 1), im_raster},
        {"Ende in der Liste", gekuerzt(T - 3), in_liste},
        {"Ende im Anhang", gekuerzt(23958 - 1), im_anhang},
        {"ein Byte zu viel", [] { return Briefbild() + 'x'; },
         "Die Datei ist länger, als ihr Dateikopf angibt."},
        {"Raster mit zwei Seiten, Anhang mit einer",
         aus_zustand([](Zustand& z) { z.BuchstabenFeld.neu(130, 61); }), passt_nicht},
        {"Zeilen ungleich der Seitenzahl", gepatcht({{T + 74, 4, 2}}), passt_nicht},
        {"Spalten ungleich dem Raster", gepatcht({{T + 82, 4, 59}}), passt_nicht},
        {"Zeilen_max 0", aus_zustand([](Zustand& z) {
             // A one-row grid matches 1 × (0 + 1), so only the 1 to 300 range can refuse this
             // file.
             z.Zeilen_max = 0;
             z.BuchstabenFeld.neu(1, 61);
         }),
         grenzen},
        {"Spalten_max 301", aus_zustand([](Zustand& z) {
             // 302 grid columns keep the grid consistent with 301, leaving the range as the
             // reason.
             z.Spalten_max = 301;
             z.BuchstabenFeld.neu(65, 302);
         }),
         grenzen},
        {"Seitenanzahl 0", aus_zustand([](Zustand& z) {
             // An empty grid still matches 0 × 65 rows, so the refusal comes from the page count.
             z.Seitenanzahl = 0;
             z.BuchstabenFeld.neu(0, 61);
         }),
         position},
        {"aktuelle Seite 0", gepatcht({{T + 62, 4, 0}}), position},
        {"aktuelle Seite hinter dem Ende", gepatcht({{T + 62, 4, 2}}), position},
        {"Zeile hinter der Seite", gepatcht({{T + 54, 4, 65}}), position},
        {"negative Spalte", gepatcht({{T + 58, 4, s32(-1)}}), position},
        {"Spalte hinter der Zeile", gepatcht({{T + 58, 4, 61}}), position},
        {"Blatt ohne Hoehe", gepatcht({{T + 4, 4, 0}}), seite},
        {"Raender hoeher als das Blatt", gepatcht({{T + 16, 4, 200}, {T + 20, 4, 97}}), seite},
        {"Tabulatorweite 0", gepatcht({{T + 33, 4, 0}}), seite},
        {"negative Stunden", gepatcht({{T + 70, 4, s32(-1)}}), seite},
    };
    // Each case loads into a fresh state with its own text and font. A load that changed anything
    // before failing would therefore show in the fingerprint.
    for (const Fall& f : faelle) {
        Schreiben(Datei("kaputt.qxt"), f.bytes());
        Zustand z = Standardzustand();
        Schreibe(z, 5, 5, "Vorher");
        z.Schriftart = QStringLiteral("Courier New");
        const QByteArray vorher = Fingerabdruck(z);
        const auto fehler = Laden(z, Datei("kaputt.qxt"));
        // Load errors name the path without quotes, while save errors quote it.
        EXPECT_EQ(fehler, QString::fromUtf8("Datei %1 kann nicht geöffnet werden. %2")
                              .arg(Datei("kaputt.qxt"), QString::fromUtf8(f.grund)))
            << f.was;
        EXPECT_EQ(Fingerabdruck(z), vorher) << f.was;
    }
}

TEST_F(Dokumentordner, EineFehlendeDateiNenntPfadUndGrund) {
    Zustand z = Briefzustand();
    const QByteArray vorher = Fingerabdruck(z);
    const auto fehler = Laden(z, Datei("fehlt.qxt"));
    // A missing file is an error, with a reason following the fixed start.
    ASSERT_TRUE(fehler);
    const QString anfang =
        QString::fromUtf8("Datei %1 kann nicht geöffnet werden. ").arg(Datei("fehlt.qxt"));
    EXPECT_TRUE(fehler->startsWith(anfang)) << fehler->toStdString();
    // The reason after the prefix must not be empty.
    EXPECT_GT(fehler->size(), anfang.size());
    EXPECT_EQ(Fingerabdruck(z), vorher);
}

TEST_F(Dokumentordner, EinFehlgeschlagenesSpeichernWirdGemeldetUndAendertNichts) {
    Zustand z = Briefzustand();
    // A good save of this state takes index 2, so an unchanged 0 shows that the failed save took
    // no index.
    z.Schriftindex = 0;
    // The folder "kein Ordner" does not exist, so the file cannot be created there.
    const QString ziel = Datei("kein Ordner/Brief.qxt");
    const auto fehler = Speichern(z, ziel);
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->startsWith("Datei \"" + ziel + "\" kann nicht erstellt werden. "));
    EXPECT_EQ(z.Schriftindex, 0);
}

// The process dies in the middle of writing (its file-size limit kills it): the file that was
// there before is still whole, and no temporary file has taken its name.
TEST_F(Dokumentordner, EinAbsturzBeimSpeichernLaesstDieAlteDateiGanz) {
    Zustand alt = Briefzustand();
    const QString ziel = Datei("Brief.qxt");
    // The old file is written in the parent, before any size limit is set.
    ASSERT_EQ(Speichern(alt, ziel), std::nullopt);
    const QByteArray vorher = Lesen(ziel);

    Zustand neu = Standardzustand();
    // Three pages make 55678 bytes, well beyond the child's 20000-byte limit.
    neu.Seitenanzahl = 3;
    neu.BuchstabenFeld.neu(195, 61);
    // The child must die of SIGXFSZ; ending with any exit code, even 0, fails this check.
    EXPECT_EXIT(Speichern_mit_Groessengrenze(neu, ziel), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Lesen(ziel), vorher);
}

// The disk is full: the write fails, the failure is reported, the old file stays whole and no
// temporary file is left behind.
TEST_F(Dokumentordner, EinVollerDatentraegerWirdGemeldetUndDieAlteDateiBleibt) {
    Zustand alt = Briefzustand();
    const QString ziel = Datei("Brief.qxt");
    ASSERT_EQ(Speichern(alt, ziel), std::nullopt);
    const QByteArray vorher = Lesen(ziel);

    Zustand neu = Standardzustand();
    neu.Seitenanzahl = 3;
    neu.BuchstabenFeld.neu(195, 61);
    // With SIGXFSZ ignored the kernel does not kill the child, and the write past the limit fails
    // instead. Exit code 0 means Speichern reported the failure.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            Speichern_mit_Groessengrenze(neu, ziel);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Lesen(ziel), vorher);
    // Hidden files are listed too, so a leftover temporary file of any name would show here.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Brief.qxt"});
}
