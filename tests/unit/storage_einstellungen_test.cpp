/*
 * Checks the 58-byte settings file written by Einstellungen_speichern and read by
 * Einstellungen_laden, and the one-line tree-position file of Save_Treeposition and
 * Read_Treeposition. Two byte images, the defaults and a set of non-default values, are built
 * field by field. Saved files are compared with them, they are loaded back, cut short to see which
 * fields a short file still sets, and spoilt one field at a time to see that only that field falls
 * back.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <limits>

#include "storage/logik/Einstellungen.h"
#include "storage_Hilfen.h"

namespace {
// Each test gets its own temporary folder; Datei names a file inside it.
struct Einstellungsordner : ::testing::Test {
    QTemporaryDir tmp;
    QString Datei(const QString& name) const { return tmp.path() + u'/' + name; }
};

// The values of the format table's last column, laid out as the table says: the 57 bytes of the
// original record and the typed look after them.
QByteArray Vorgaben_Bild() {
    // Offsets: 0 Blatt_Abstand, 4 Einstellung_Reserve, 8 to 10 three flag bytes, 11 to 50 five
    // doubles, 51 Speicherintervall, then three bytes at 55, 56 and 57. The byte at 57 is the 58th
    // and last.
    return Bild(58, {{0, 4, 15},
                     {4, 4, 50},
                     {8, 1, 1},
                     {9, 1, 1},
                     {10, 1, 0},
                     {11, 8, f64(1.0)},
                     {19, 8, f64(1.0)},
                     {27, 8, f64(1.0)},
                     {35, 8, f64(1.0)},
                     {43, 8, f64(1.0)},
                     {51, 4, 300000},
                     {55, 1, 1},
                     {56, 1, 0},
                     {57, 1, 0}});
}

// Settings other than the defaults in every field.
QByteArray Eigenes_Bild() {
    return Bild(58, {{0, 4, 20},
                     {4, 4, 77},
                     {8, 1, 0},
                     {9, 1, 0},
                     {10, 1, 1},
                     {11, 8, f64(0.37)},
                     {19, 8, f64(0.1)},
                     {27, 8, f64(0.2)},
                     {35, 8, f64(0.0)},
                     {43, 8, f64(0.5)},
                     {51, 4, 12 * 60000},
                     {55, 1, 0},
                     {56, 1, 3},
                     {57, 1, 1}});
}
}  // namespace

TEST_F(Einstellungsordner, OhneDateiGeschriebenHabenDieEinstellungenDieDokumentiertenBytes) {
    // A default-constructed Zustand, so the file shows the built-in defaults.
    const Zustand z;
    ASSERT_EQ(Einstellungen_speichern(z, Datei("Einstellungen.ini")), std::nullopt);
    EXPECT_EQ(Lesen(Datei("Einstellungen.ini")), Vorgaben_Bild());
}

TEST_F(Einstellungsordner, AlleVierzehnWerteKommenZurueckUndDieReserveWirdWeitergegeben) {
    // Written directly, so loading sees exactly these bytes.
    Schreiben(Datei("Einstellungen.ini"), Eigenes_Bild());
    Zustand z;
    ASSERT_EQ(Einstellungen_laden(z, Datei("Einstellungen.ini")), std::nullopt);
    EXPECT_EQ(z.Blatt_Abstand, 20);
    EXPECT_EQ(z.Einstellung_Reserve, 77);
    EXPECT_FALSE(z.Sound_an);
    EXPECT_FALSE(z.Tastenwiederholungston);
    EXPECT_TRUE(z.SM_Modus);
    EXPECT_EQ(z.Lautstaerke, 0.37);
    EXPECT_EQ(z.Lautstaerke1, 0.1);
    EXPECT_EQ(z.Lautstaerke2, 0.2);
    EXPECT_EQ(z.Lautstaerke3, 0.0);
    EXPECT_EQ(z.Lautstaerke4, 0.5);
    EXPECT_EQ(z.Speicherintervall, 12 * 60000);
    EXPECT_FALSE(z.AutoZeilenUmbruch);
    EXPECT_EQ(z.Register_Index, 3);
    EXPECT_TRUE(z.Schriftbild_Papier);

    // Saving the loaded state must give the same bytes, so the reserve value 77 read from the file
    // is written back unchanged.
    ASSERT_EQ(Einstellungen_speichern(z, Datei("wieder.ini")), std::nullopt);
    EXPECT_EQ(Lesen(Datei("wieder.ini")), Eigenes_Bild());
}

TEST_F(Einstellungsordner, EineKurzeDateiLaesstDieUebrigenFelderBeiIhrenWerten) {
    struct Fall {
        int laenge;
        int reserve;
        bool sm_modus;
        double lautstaerke1;
        int intervall;
        std::uint8_t register_index;
        bool schriftbild_papier;
    };
    // A file of the original 57 bytes (or fewer) knows nothing of the typed look: it stays off.
    const Fall faelle[] = {
        {0, 50, false, 1.0, 300000, 0, false}, {7, 50, false, 1.0, 300000, 0, false},
        {8, 77, false, 1.0, 300000, 0, false}, {11, 77, true, 1.0, 300000, 0, false},
        {26, 77, true, 1.0, 300000, 0, false}, {27, 77, true, 0.1, 300000, 0, false},
        {55, 77, true, 0.1, 720000, 0, false}, {56, 77, true, 0.1, 720000, 0, false},
        {57, 77, true, 0.1, 720000, 3, false}, {58, 77, true, 0.1, 720000, 3, true},
    };
    // A field is taken only when the file holds all its bytes. At 26 bytes Lautstaerke1 (offsets
    // 19 to 26) misses its last byte and keeps 1.0, while 27 bytes take it. Likewise the reserve
    // needs 8 bytes, SM_Modus 11, the interval 55 and Register_Index 57. An empty file loads
    // without error and leaves every default.
    for (const Fall& f : faelle) {
        Schreiben(Datei("kurz.ini"), Eigenes_Bild().first(f.laenge));
        Zustand z;
        ASSERT_EQ(Einstellungen_laden(z, Datei("kurz.ini")), std::nullopt) << f.laenge;
        EXPECT_EQ(z.Einstellung_Reserve, f.reserve) << f.laenge;
        EXPECT_EQ(z.SM_Modus, f.sm_modus) << f.laenge;
        EXPECT_EQ(z.Lautstaerke1, f.lautstaerke1) << f.laenge;
        EXPECT_EQ(z.Speicherintervall, f.intervall) << f.laenge;
        EXPECT_EQ(z.Register_Index, f.register_index) << f.laenge;
        EXPECT_EQ(z.Schriftbild_Papier, f.schriftbild_papier) << f.laenge;
    }
}

TEST_F(Einstellungsordner, EinUnbrauchbaresFeldNimmtSeineVorgabeUndDieAnderenBleiben) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    // What the damaged field becomes: its default, or for a volume the nearest share.
    const struct {
        const char* was;
        Feld feld;
        std::function<bool(const Zustand&)> berichtigt;
    } faelle[] = {
        {"Lautstaerke NaN", {11, 8, f64(nan)}, [](auto& z) { return z.Lautstaerke == 1.0; }},
        {"Lautstaerke unendlich",
         {19, 8, f64(unendlich)},
         [](auto& z) { return z.Lautstaerke1 == 1.0; }},
        {"Lautstaerke ueber 100 %",
         {27, 8, f64(1.3)},
         [](auto& z) { return z.Lautstaerke2 == 1.0; }},
        {"Lautstaerke negativ", {43, 8, f64(-0.1)}, [](auto& z) { return z.Lautstaerke4 == 0.0; }},
        {"Intervall negativ",
         {51, 4, s32(-60000)},
         [](auto& z) { return z.Speicherintervall == 300000; }},
        {"Blattabstand negativ", {0, 4, s32(-1)}, [](auto& z) { return z.Blatt_Abstand == 15; }},
        {"Blattabstand riesig",
         {0, 4, s32(INT32_MAX)},
         [](auto& z) { return z.Blatt_Abstand == 15; }},
        {"Registerseite 4", {56, 1, 4}, [](auto& z) { return z.Register_Index == 0; }},
    };
    // Loaded once from the undamaged image, to give the reference bytes each damaged load is
    // compared with.
    Zustand eigen;
    Schreiben(Datei("eigen.ini"), Eigenes_Bild());
    ASSERT_EQ(Einstellungen_laden(eigen, Datei("eigen.ini")), std::nullopt);
    for (const auto& f : faelle) {
        QByteArray bild = Eigenes_Bild();
        // One field of the non-default image is overwritten. Lautstaerke2 at 1.3 ends at 1.0 and
        // Lautstaerke4 at -0.1 ends at 0.0. NaN and infinity end at 1.0, and a negative interval,
        // Blatt_Abstand of -1 or INT32_MAX, and page 4 take their defaults.
        Felder_setzen(bild, 0, {f.feld});
        Schreiben(Datei("kaputt.ini"), bild);
        Zustand z;
        // The damage is corrected without an error being reported.
        EXPECT_EQ(Einstellungen_laden(z, Datei("kaputt.ini")), std::nullopt) << f.was;
        EXPECT_TRUE(f.berichtigt(z)) << f.was;
        // Every other field keeps the file's value: the stored forms agree outside the field.
        QByteArray ohne_feld = Einstellungen_Bytes(z);
        QByteArray eigen_ohne_feld = Einstellungen_Bytes(eigen);
        // The field's bytes are cut from both saved forms at the same offset, so everything else
        // has to match byte for byte.
        ohne_feld.remove(static_cast<qsizetype>(f.feld.offset), f.feld.groesse);
        eigen_ohne_feld.remove(static_cast<qsizetype>(f.feld.offset), f.feld.groesse);
        EXPECT_EQ(ohne_feld, eigen_ohne_feld) << f.was;
    }
}

TEST_F(Einstellungsordner, DieBaumpositionIstEineZeileMitCrLf) {
    Zustand z;
    const QString datei = Datei("Position.ini");
    // The selection is written as UTF-8, so ö becomes the bytes C3 B6, followed by CR LF; it is
    // also stored in the state.
    ASSERT_EQ(Save_Treeposition(z, datei, QString::fromUtf8("Meine Dokumente/Brief an Jörg")),
              std::nullopt);
    EXPECT_EQ(Lesen(datei), QByteArray("Meine Dokumente/Brief an J\xc3\xb6rg\r\n"));
    EXPECT_EQ(z.Treeposition, QString::fromUtf8("Meine Dokumente/Brief an Jörg"));

    Zustand g;
    // Reading drops the line ending again.
    ASSERT_EQ(Read_Treeposition(g, datei), std::nullopt);
    EXPECT_EQ(g.Treeposition, QString::fromUtf8("Meine Dokumente/Brief an Jörg"));
}

TEST_F(Einstellungsordner, OhneAuswahlBleibtDieAlteBaumpositionStehen) {
    const QString datei = Datei("Position.ini");
    Schreiben(datei, "Alt\r\n");
    Zustand z;
    z.Treeposition = QStringLiteral("bisher");
    // std::nullopt means no selection: neither the file nor the state's Treeposition is touched.
    ASSERT_EQ(Save_Treeposition(z, datei, std::nullopt), std::nullopt);
    EXPECT_EQ(Lesen(datei), "Alt\r\n");
    EXPECT_EQ(z.Treeposition, "bisher");
}

TEST_F(Einstellungsordner, DieBaumpositionIstDieErsteZeileWieSieAuchEndet) {
    const struct {
        QByteArray inhalt;
        const char* erwartet;
    } faelle[] = {
        {"", ""},
        {"\r\n", ""},
        {"Brief", "Brief"},
        {"Brief\n2\n", "Brief"},
        {"Brief\r2", "Brief"},
        {"Brief\r\nNotiz\r\n", "Brief"},
    };
    // A line ends at LF, CR or CR LF. An empty file gives an empty position that replaces the
    // earlier value rather than keeping it.
    for (const auto& f : faelle) {
        Schreiben(Datei("Position.ini"), f.inhalt);
        Zustand z;
        z.Treeposition = QStringLiteral("vorher");
        ASSERT_EQ(Read_Treeposition(z, Datei("Position.ini")), std::nullopt);
        EXPECT_EQ(z.Treeposition, f.erwartet) << f.inhalt.toStdString();
    }
}
