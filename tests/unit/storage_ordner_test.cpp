/*
 * Checks the folder handling around the program's storage. OrdnerPfadeFestlegen and OrdnerAnlegen
 * derive the documents, templates and Temp paths under a documents folder and copy the
 * installation's starter tree into it. DelDir, ClearDir and CopyDir work on trees without
 * following links, Ordnerquellen_des_Systems finds the folders from the environment, and
 * Pfad_im_Ordner keeps user names inside their folder. Speicher_starten with Speicher_beenden run
 * a whole start and end. Each Heimordner test works in its own temporary folder, and Umgebung
 * swaps environment variables for one test's length only.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Fixtures.h"
#include "storage/logik/Dateifehler.h"
#include "storage/logik/Einstellungen.h"
#include "storage/logik/Ordner.h"
#include "storage/logik/Speicherstart.h"
#include "storage_Hilfen.h"

namespace {
// The fixed message expected whenever no documents folder can be used; the folder it names is the
// same text whatever path the test passes.
const QString Meldung = QStringLiteral(
    "Bitte entfernen Sie den Schreibschutz des Ordners \"C:\\Benutzer\\Dokumente\" bevor Sie "
    "fortfahren.");

// The starter tree this repository ships for the installation.
QString Mitgelieferte_Benutzerdateien() {
    // QStringLiteral needs a literal, so TASTROLIX_STARTERBAUM has to expand to a string literal.
    return QStringLiteral(TASTROLIX_STARTERBAUM);
}

bool Ordner(const QString& pfad) {
    return QFileInfo(pfad).isDir();
}

// A home folder of its own: the documents folder and an installation's user files inside it.
struct Heimordner : ::testing::Test {
    QTemporaryDir tmp;
    QString Pfad(const QString& rest) const { return tmp.path() + u'/' + rest; }
    // The first user-files candidate does not exist and the second does. The tests therefore see
    // the missing one passed over and the files taken from the second.
    Ordnerquellen Quellen() const {
        return {Pfad("Dokumente"),
                {Pfad("fehlt/UserFiles/PC-Tastrolix"), Pfad("UserFiles/PC-Tastrolix")}};
    }
};

// Sets an environment variable for the life of the object.
class Umgebung {
  public:
    // Saves the old value, and whether the variable was set at all, before overwriting it.
    Umgebung(const char* name, const QByteArray& wert)
        : name_(name), alt_(qgetenv(name)), da_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, wert);
    }
    // Restores the old value, or removes the variable if it was unset, so an empty value and no
    // variable stay distinct.
    ~Umgebung() { da_ ? qputenv(name_, alt_) : qunsetenv(name_); }

  private:
    const char* name_;
    QByteArray alt_;
    bool da_;
};
}  // namespace

TEST_F(Heimordner, DerErsteStartLegtDieDreiOrdnerAnUndHoltDieMitgeliefertenDateien) {
    Zustand z;
    const Ordnerstart s =
        OrdnerPfadeFestlegen(z, {Pfad("Dokumente"), {Mitgelieferte_Benutzerdateien()}});
    EXPECT_EQ(s.Meldung, std::nullopt);
    EXPECT_FALSE(s.Temp_vorgefunden);
    // Basispfad ends with a slash, and the three folders lie under PC-Tastrolix within it.
    EXPECT_EQ(z.Basispfad, Pfad("Dokumente/"));
    EXPECT_EQ(z.Dokumentenpfad, Pfad("Dokumente/PC-Tastrolix/Dokumente"));
    EXPECT_EQ(z.Vorlagenpfad, Pfad("Dokumente/PC-Tastrolix/Vorlagen"));
    EXPECT_EQ(z.Temppfad, Pfad("Dokumente/PC-Tastrolix/Temp"));
    EXPECT_TRUE(Ordner(z.Dokumentenpfad));
    EXPECT_TRUE(Ordner(z.Vorlagenpfad));
    EXPECT_TRUE(Ordner(z.Temppfad));
    // The starter folder arrives empty, so that "Löschen" can remove it.
    EXPECT_TRUE(Ordner(z.Dokumentenpfad + "/Meine Dokumente"));
    EXPECT_TRUE(
        QDir(z.Dokumentenpfad + "/Meine Dokumente")
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

TEST_F(Heimordner, DieInstallationErsetztGleichnamigeDateienUndLaesstEigeneStehen) {
    Schreiben(Pfad("UserFiles/PC-Tastrolix/Vorlagen/Brief.qxv"), "neu");
    Schreiben(Pfad("UserFiles/PC-Tastrolix/.versteckt"), "nicht fuer den Benutzer");
    Schreiben(Pfad("UserFiles/PC-Tastrolix/Dokumente/Meine Dokumente/.gitkeep"), "");
    // The old file is longer than the new one, so a copy that only overwrote its start would leave
    // bytes behind; the check below expects exactly "neu".
    Schreiben(Pfad("Dokumente/PC-Tastrolix/Vorlagen/Brief.qxv"), "alt und laenger");
    Schreiben(Pfad("Dokumente/PC-Tastrolix/Vorlagen/Eigene.qxv"), "eigen");
    Zustand z;
    ASSERT_EQ(OrdnerPfadeFestlegen(z, Quellen()).Meldung, std::nullopt);
    EXPECT_EQ(Lesen(Pfad("Dokumente/PC-Tastrolix/Vorlagen/Brief.qxv")), "neu");
    // Names starting with a dot belong to the tools that made the installation, not to the user.
    EXPECT_FALSE(QFileInfo::exists(Pfad("Dokumente/PC-Tastrolix/.versteckt")));
    // Not even inside the starter folder, which is still created although its only file is hidden.
    EXPECT_FALSE(
        QFileInfo::exists(Pfad("Dokumente/PC-Tastrolix/Dokumente/Meine Dokumente/.gitkeep")));
    EXPECT_TRUE(Ordner(Pfad("Dokumente/PC-Tastrolix/Dokumente/Meine Dokumente")));
    EXPECT_EQ(Lesen(Pfad("Dokumente/PC-Tastrolix/Vorlagen/Eigene.qxv")), "eigen");
}

TEST_F(Heimordner, EinVorgefundenerTempordnerMeldetEinUnsauberesEnde) {
    Schreiben(Pfad("Dokumente/PC-Tastrolix/Temp/Brief/Brief.qxt"), "Zwischenstand");
    Zustand z;
    // An interim file found in Temp sets Temp_vorgefunden and is kept in place for restoring.
    const Ordnerstart s = OrdnerPfadeFestlegen(z, Quellen());
    EXPECT_TRUE(s.Temp_vorgefunden);
    EXPECT_EQ(Lesen(Pfad("Dokumente/PC-Tastrolix/Temp/Brief/Brief.qxt")), "Zwischenstand");
}

// A start cut short leaves its Temp folder behind without any interim save: nothing to restore,
// so no unclean end is offered.
TEST_F(Heimordner, EinTempordnerOhneZwischenspeicherungIstKeinUnsauberesEnde) {
    const struct {
        const char* datei;  // relative to Temp; empty: the folder alone
        bool unsauber;
    } faelle[] = {
        {"", false},
        {"Brief", false},
        {"Brief/Notiz.txt", false},
        {"Brief/ALT.QXT", false},  // the restore dialog does not list it either
        {"Ungespeichert/2013-01-31 14-10-09 _Zwischenspeichern.qxt", true},
    };
    for (const auto& f : faelle) {
        const QString temp = Pfad("Dokumente/PC-Tastrolix/Temp");
        // ClearDir returns false on a missing folder but creates it, so the first pass, before
        // Temp exists, still passes.
        ASSERT_TRUE(ClearDir(temp) || QFileInfo(temp).isDir());
        const QString datei = QString::fromUtf8(f.datei);
        // A name with a dot is written as a file, and one without is made as a folder.
        if (datei.contains(u'.')) {
            Schreiben(temp + u'/' + datei, "x");
        } else {
            QDir().mkpath(temp + u'/' + datei);
        }
        Zustand z;
        // Only the interim save in Ungespeichert counts as an unclean end. Temp is left as a
        // folder in every case.
        EXPECT_EQ(OrdnerPfadeFestlegen(z, Quellen()).Temp_vorgefunden, f.unsauber) << f.datei;
        EXPECT_TRUE(QFileInfo(z.Temppfad).isDir()) << f.datei;
    }
}

TEST_F(Heimordner, OhneDokumentenordnerKommtDieMeldungUndDiePfadeBleiben) {
    Schreiben(Pfad("eine Datei"), "x");
    // An empty path and a path below a regular file both leave no usable documents folder.
    for (const QString& dokumente : {QString(), Pfad("eine Datei/Dokumente")}) {
        Zustand z;
        z.Basispfad = QStringLiteral("bisher/");
        z.Vorlagenpfad = QStringLiteral("bisher");
        const Ordnerstart s = OrdnerPfadeFestlegen(z, {dokumente, {}});
        EXPECT_EQ(s.Meldung, Meldung) << dokumente.toStdString();
        // Vorlagenpfad keeps its old value, whereas Basispfad and Temppfad are emptied.
        EXPECT_EQ(z.Vorlagenpfad, "bisher");
        EXPECT_TRUE(z.Basispfad.isEmpty());
        EXPECT_TRUE(z.Temppfad.isEmpty());
        // OrdnerAnlegen reports the same message for the same sources.
        EXPECT_EQ(OrdnerAnlegen(z, {dokumente, {}}), Meldung);
    }
}

TEST_F(Heimordner, OrdnerAnlegenMachtFehlendeOrdnerWieder) {
    Zustand z;
    // From an empty state, OrdnerAnlegen sets the paths itself before creating the folders.
    ASSERT_EQ(OrdnerAnlegen(z, Quellen()), std::nullopt);
    EXPECT_EQ(z.Temppfad, Pfad("Dokumente/PC-Tastrolix/Temp")) << "empty paths are set first";
    // The whole tree is removed, so the second call must rebuild all three folders from the paths
    // already set.
    ASSERT_TRUE(QDir(Pfad("Dokumente/PC-Tastrolix")).removeRecursively());
    ASSERT_EQ(OrdnerAnlegen(z, Quellen()), std::nullopt);
    EXPECT_TRUE(Ordner(z.Dokumentenpfad));
    EXPECT_TRUE(Ordner(z.Vorlagenpfad));
    EXPECT_TRUE(Ordner(z.Temppfad));
}

TEST_F(Heimordner, DelDirLoeschtOrdnerGanzUndDateienEinzeln) {
    Schreiben(Pfad("a/b/c.qxt"), "1");
    Schreiben(Pfad("a/.d"), "2");
    Schreiben(Pfad("e/f.qxv"), "3");
    Schreiben(Pfad("e/g.qxv"), "4");
    // A folder goes with everything in it, hidden files included.
    EXPECT_TRUE(DelDir(Pfad("a")));
    EXPECT_FALSE(QFileInfo::exists(Pfad("a")));
    EXPECT_TRUE(DelDir(Pfad("e/f.qxv")));
    EXPECT_FALSE(QFileInfo::exists(Pfad("e/f.qxv")));
    EXPECT_TRUE(QFileInfo::exists(Pfad("e/g.qxv"))) << "a file path deletes that file only";
    // A path that does not exist gives false.
    EXPECT_FALSE(DelDir(Pfad("gibt es nicht")));
    EXPECT_FALSE(DelDir(QString())) << "an empty path (folders never found) deletes nothing";
    EXPECT_TRUE(QFileInfo::exists(Pfad("e/g.qxv")));
}

TEST_F(Heimordner, DelDirEntferntEinenVerweisNieWohinErZeigt) {
    Schreiben(Pfad("wichtig/Brief.qxt"), "bleibt");
    // Temp is a symbolic link to a folder holding a file.
    ASSERT_TRUE(QFile::link(Pfad("wichtig"), Pfad("Temp")));
    Schreiben(Pfad("innen/x"), "");
    ASSERT_TRUE(QFile::link(Pfad("wichtig"), Pfad("innen/verweis")));
    // Deleting the link itself, and a folder containing a link, both succeed while the target's
    // file survives.
    EXPECT_TRUE(DelDir(Pfad("Temp")));
    EXPECT_TRUE(DelDir(Pfad("innen")));
    EXPECT_EQ(Lesen(Pfad("wichtig/Brief.qxt")), "bleibt");
}

TEST_F(Heimordner, ClearDirHinterlaesstImmerEinenLeerenOrdner) {
    Schreiben(Pfad("Temp/Brief/1.qxt"), "x");
    // Gives true for an existing folder that was emptied.
    EXPECT_TRUE(ClearDir(Pfad("Temp")));
    EXPECT_TRUE(Ordner(Pfad("Temp")));
    EXPECT_TRUE(QDir(Pfad("Temp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Gives false for a missing folder, which is created anyway.
    EXPECT_FALSE(ClearDir(Pfad("neu")));
    EXPECT_TRUE(Ordner(Pfad("neu")));
}

TEST_F(Heimordner, CopyDirLegtDenOrdnerMitAllemImZielAn) {
    Schreiben(Pfad("Quelle/a.txt"), "a");
    Schreiben(Pfad("Quelle/.b"), "b");
    Schreiben(Pfad("Quelle/c/d/e.txt"), "e");
    QDir().mkpath(Pfad("Quelle/leer"));
    Schreiben(Pfad("Ziel/Quelle/a.txt"), "alt");
    // The source, trailing slash and all, is copied under its own name into the target, and an
    // existing file of the same name is replaced.
    EXPECT_TRUE(CopyDir(Pfad("Quelle/"), Pfad("Ziel")));
    EXPECT_EQ(Lesen(Pfad("Ziel/Quelle/a.txt")), "a");
    EXPECT_FALSE(QFileInfo::exists(Pfad("Ziel/Quelle/.b"))) << "hidden names are not copied";
    EXPECT_EQ(Lesen(Pfad("Ziel/Quelle/c/d/e.txt")), "e");
    EXPECT_TRUE(Ordner(Pfad("Ziel/Quelle/leer")));
    // A target inside the source is refused before anything is written there.
    EXPECT_FALSE(CopyDir(Pfad("Quelle"), Pfad("Quelle/c"))) << "a copy into itself never ends";
    EXPECT_FALSE(QFileInfo::exists(Pfad("Quelle/c/Quelle")));
    // A missing source fails.
    EXPECT_FALSE(CopyDir(Pfad("fehlt"), Pfad("Ziel")));
}

// Links in the installation's tree are neither followed nor copied; a link in the user's tree
// where the installation brings a file is not written through.
TEST_F(Heimordner, VerknuepfungenImStarterbaumWerdenNichtVerfolgt) {
    QTemporaryDir draussen;
    Schreiben(draussen.path() + "/geheim.txt", "geheim");
    Schreiben(draussen.path() + "/ordner/x.txt", "x");
    Schreiben(draussen.path() + "/fremd.qxv", "fremd");
    Schreiben(Pfad("UserFiles/PC-Tastrolix/Vorlagen/Brief.qxv"), "neu");
    Schreiben(Pfad("UserFiles/PC-Tastrolix/Vorlagen/Gast.qxv"), "gast");
    ASSERT_TRUE(QFile::link(draussen.path() + "/geheim.txt",
                            Pfad("UserFiles/PC-Tastrolix/Vorlagen/geheim.txt")));
    ASSERT_TRUE(QFile::link(draussen.path() + "/ordner", Pfad("UserFiles/PC-Tastrolix/Ordner")));
    QDir().mkpath(Pfad("Dokumente/PC-Tastrolix/Vorlagen"));
    ASSERT_TRUE(QFile::link(draussen.path() + "/fremd.qxv",
                            Pfad("Dokumente/PC-Tastrolix/Vorlagen/Gast.qxv")));

    // False because of the links, yet the plain files are copied.
    EXPECT_FALSE(CopyDir(Pfad("UserFiles/PC-Tastrolix"), Pfad("Dokumente")));
    const QString vorlagen = Pfad("Dokumente/PC-Tastrolix/Vorlagen");
    EXPECT_EQ(Lesen(vorlagen + "/Brief.qxv"), "neu") << "the rest is copied";
    EXPECT_FALSE(QFileInfo::exists(vorlagen + "/geheim.txt"));
    // The link is not recreated either.
    EXPECT_FALSE(QFileInfo(vorlagen + "/geheim.txt").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(Pfad("Dokumente/PC-Tastrolix/Ordner")));
    // The user's link stays a link, and the installation's Gast.qxv is not written through it.
    EXPECT_TRUE(QFileInfo(vorlagen + "/Gast.qxv").isSymLink());
    EXPECT_EQ(Lesen(draussen.path() + "/fremd.qxv"), "fremd");
}

TEST(Ordnerquellen, DokumenteKommenAusDenXdgOrdnernDieBenutzerdateienVonDerInstallation) {
    QTemporaryDir heim;
    // The literal is split after \xbc because a following c would be read as one more hex digit;
    // \xc3\xbc is ü in UTF-8.
    Schreiben(heim.path() + "/.config/user-dirs.dirs",
              "XDG_DOCUMENTS_DIR=\"$HOME/Schriftst\xc3\xbc"
              "cke\"\n");
    // HOME and XDG_CONFIG_HOME point into the temporary home so the user-dirs file above is read;
    // XDG_DATA_DIRS adds one data folder.
    const Umgebung home("HOME", QFile::encodeName(heim.path()));
    const Umgebung config("XDG_CONFIG_HOME", QFile::encodeName(heim.path() + "/.config"));
    const Umgebung daten("XDG_DATA_DIRS", "/opt/daten");

    // The argument is the program folder, and the candidates are built from it and from its
    // parent.
    const Ordnerquellen q = Ordnerquellen_des_Systems(QStringLiteral("/opt/pc-tastrolix/bin"));
    EXPECT_EQ(q.Dokumente, heim.path() + QString::fromUtf8("/Schriftstücke"));
    ASSERT_GE(q.Benutzerdateien.size(), 3);
    // The candidates come in order: beside the program, then share/pc-tastrolix under the program
    // folder's parent, then one per data folder.
    EXPECT_EQ(q.Benutzerdateien[0], "/opt/pc-tastrolix/bin/UserFiles/PC-Tastrolix");
    EXPECT_EQ(q.Benutzerdateien[1], "/opt/pc-tastrolix/share/pc-tastrolix/UserFiles/PC-Tastrolix");
    EXPECT_TRUE(q.Benutzerdateien.contains("/opt/daten/pc-tastrolix/UserFiles/PC-Tastrolix"));
    // The manual is looked for in the same places, in the same order.
    ASSERT_EQ(q.Handbuecher.size(), q.Benutzerdateien.size());
    EXPECT_EQ(q.Handbuecher[0], "/opt/pc-tastrolix/bin/Handbuch.pdf");
    EXPECT_EQ(q.Handbuecher[1], "/opt/pc-tastrolix/share/pc-tastrolix/Handbuch.pdf");
    EXPECT_TRUE(q.Handbuecher.contains("/opt/daten/pc-tastrolix/Handbuch.pdf"));
}

TEST(Ordnerquellen, EinFrischerStartUnterNeuemHeimordner) {
    QTemporaryDir heim;
    const Umgebung home("HOME", QFile::encodeName(heim.path()));
    const Umgebung config("XDG_CONFIG_HOME", QFile::encodeName(heim.path() + "/.config"));
    // The program folder of a build: the starter tree lies beside it in "UserFiles".
    const QString programmordner =
        QFileInfo(Mitgelieferte_Benutzerdateien() + "/../..").absoluteFilePath();

    Zustand z;
    // The new home has no user-dirs file, and the paths below show the documents folder then being
    // Documents in HOME.
    const Startergebnis s = Speicher_starten(z, Ordnerquellen_des_Systems(programmordner));
    EXPECT_TRUE(s.Meldungen.isEmpty()) << s.Meldungen.join('|').toStdString();
    const QString baum = heim.path() + "/Documents/PC-Tastrolix";
    EXPECT_EQ(z.Vorlagenpfad, baum + "/Vorlagen");
    EXPECT_TRUE(Ordner(baum + "/Dokumente/Meine Dokumente"));
    EXPECT_TRUE(Ordner(baum + "/Temp"));
    // The template written at start must equal Standardvorlage_Bild byte for byte.
    EXPECT_EQ(Lesen(baum + "/Vorlagen/A4 Standard.qxv"), Standardvorlage_Bild());
}

TEST(Benutzernamen, EinNameFuehrtNieAusSeinemOrdnerHeraus) {
    const struct {
        const char* name;
        bool erlaubt;
    } faelle[] = {
        {"Brief", true}, {"  ", true},           {"A4 Standard", true},  {"Notiz.alt", true},
        {".", true},     {"a/b", false},         {"a\\b", false},        {"..", false},
        {"x..y", false}, {"/etc/passwd", false}, {"../../Brief", false}, {"..\\Brief", false},
    };
    for (const auto& f : faelle) {
        // Only the name is checked. "." is allowed and gives /v/..qxv, while "x..y" is refused
        // although it leads nowhere outside, since any ".." counts.
        const Benutzerpfad p = Pfad_im_Ordner("/v", QString::fromUtf8(f.name), ".qxv");
        if (f.erlaubt) {
            EXPECT_EQ(p.Fehler, std::nullopt) << f.name;
            EXPECT_EQ(p.Pfad, "/v/" + QString::fromUtf8(f.name) + ".qxv");
        } else {
            EXPECT_TRUE(p.Pfad.isEmpty()) << f.name;
            // A refused name gives an empty path and the create-error text with the path it would
            // have had.
            EXPECT_EQ(p.Fehler, "Datei \"/v/" + QString::fromUtf8(f.name) +
                                    ".qxv\" kann nicht erstellt werden. Ein Name darf weder \"/\" "
                                    "noch \"\\\" noch \"..\" enthalten.")
                << f.name;
        }
    }
}

TEST_F(Heimordner, EinErsterStartHinterlaesstOrdnerStandardvorlageUndStartordner) {
    Zustand z;
    const Startergebnis s =
        Speicher_starten(z, {Pfad("Dokumente"), {Mitgelieferte_Benutzerdateien()}});
    EXPECT_TRUE(s.Meldungen.isEmpty()) << s.Meldungen.join('|').toStdString();
    EXPECT_FALSE(s.Fehlerbehandlung);
    EXPECT_EQ(Lesen(z.Vorlagenpfad + "/A4 Standard.qxv"), Standardvorlage_Bild());
    EXPECT_TRUE(Ordner(z.Dokumentenpfad + "/Meine Dokumente"));
    EXPECT_TRUE(Ordner(z.Temppfad));
    EXPECT_EQ(z.Speicherintervall, 300000);
    EXPECT_EQ(z.Zeilen_max, 64);
    EXPECT_EQ(z.BuchstabenFeld.Zeilen(), 65) << "the grid was emptied at the standard sizes";
}

TEST_F(Heimordner, EinstellungenUndBaumpositionUeberlebenEinenLaufNichtAberEinUnsauberesEnde) {
    Zustand erster;
    ASSERT_TRUE(Speicher_starten(erster, Quellen()).Meldungen.isEmpty());
    erster.Sound_an = false;
    erster.Speicherintervall = 0;  // interim saves off for this run
    // The register index and tree position given here are stored, and a clean end returns no
    // messages.
    EXPECT_TRUE(Speicher_beenden(erster, 2, QStringLiteral("Meine Dokumente")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(erster.Temppfad)) << "a normal end removes the interim saves";

    Zustand zweiter;
    Startergebnis s = Speicher_starten(zweiter, Quellen());
    EXPECT_TRUE(s.Meldungen.isEmpty());
    EXPECT_FALSE(s.Fehlerbehandlung);
    EXPECT_FALSE(zweiter.Sound_an);
    EXPECT_EQ(zweiter.Register_Index, 2);
    EXPECT_EQ(zweiter.Treeposition, "Meine Dokumente");
    EXPECT_EQ(zweiter.Speicherintervall, 300000) << "a stored 0 comes back as 300000";

    // The second run ends without Speicher_beenden, with a document open and other settings in
    // memory.
    zweiter.Sound_an = true;
    // An interim save in Temp/Ungespeichert is left as at an unclean end. The template is deleted
    // so the next start must write it again.
    Schreiben(zweiter.Temppfad + "/Ungespeichert/2013-01-31 14-10-09 _Zwischenspeichern.qxt", "x");
    ASSERT_TRUE(DelDir(zweiter.Vorlagenpfad + "/A4 Standard.qxv"));
    Zustand dritter;
    s = Speicher_starten(dritter, Quellen());
    EXPECT_TRUE(s.Fehlerbehandlung);
    // Sound_an true only lived in memory, so the third start reads the settings stored at the
    // first run's end.
    EXPECT_FALSE(dritter.Sound_an) << "the settings of the last normal end";
    EXPECT_EQ(Lesen(dritter.Vorlagenpfad + "/A4 Standard.qxv"), Standardvorlage_Bild());
}

TEST_F(Heimordner, OhneDokumentenordnerMeldetDerStartZweimalUndSchreibtNichts) {
    Zustand z;
    const Startergebnis s = Speicher_starten(z, {QString(), {Mitgelieferte_Benutzerdateien()}});
    // The missing folder is reported twice by one start.
    EXPECT_EQ(s.Meldungen, QStringList({Meldung, Meldung}));
    EXPECT_TRUE(z.Vorlagenpfad.isEmpty());
    // Ending without folders writes nothing anywhere in the home folder.
    EXPECT_TRUE(Speicher_beenden(z, 0, QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(Heimordner, EineUnlesbareEinstellungsdateiWirdGemeldetUndDerStartGehtWeiter) {
    // A folder standing where the settings file should be makes the file unreadable.
    QDir().mkpath(Pfad("Dokumente/PC-Tastrolix/Vorlagen/Einstellungen.ini"));
    Zustand z;
    const Startergebnis s = Speicher_starten(z, Quellen());
    ASSERT_EQ(s.Meldungen.size(), 1);
    EXPECT_TRUE(s.Meldungen[0].endsWith("An dieser Stelle steht ein Ordner."));
    // The settings stay at their defaults, and the rest of the start still runs.
    EXPECT_TRUE(z.Sound_an);
    EXPECT_TRUE(QFileInfo::exists(z.Vorlagenpfad + "/A4 Standard.qxv"));
}

TEST_F(Heimordner, EinFeldAusserhalbSeinesBereichsKostetKeineAndereEinstellung) {
    Zustand erster;
    ASSERT_TRUE(Speicher_starten(erster, Quellen()).Meldungen.isEmpty());
    erster.Sound_an = false;
    erster.Lautstaerke3 = 0.25;
    ASSERT_TRUE(Speicher_beenden(erster, 2, std::nullopt).isEmpty());
    // The page index and a volume spoilt on disk.
    QByteArray bild = Lesen(erster.Vorlagenpfad + "/Einstellungen.ini");
    // Register index 4 and a volume of 1.3 are both outside their ranges.
    Felder_setzen(bild, 0, {{56, 1, 4}, {27, 8, f64(1.3)}});
    Schreiben(erster.Vorlagenpfad + "/Einstellungen.ini", bild);

    Zustand zweiter;
    // Out-of-range fields are corrected without a message.
    EXPECT_TRUE(Speicher_starten(zweiter, Quellen()).Meldungen.isEmpty());
    EXPECT_FALSE(zweiter.Sound_an);
    // Lautstaerke3 and Sound_an keep their stored values, while Lautstaerke2 is limited to 1.0 and
    // Register_Index falls back to 0.
    EXPECT_EQ(zweiter.Lautstaerke3, 0.25);
    EXPECT_EQ(zweiter.Lautstaerke2, 1.0);
    EXPECT_EQ(zweiter.Register_Index, 0);
    // Written back at the end with the sound still off.
    ASSERT_TRUE(Speicher_beenden(zweiter, 0, std::nullopt).isEmpty());
    Zustand dritter;
    Speicher_starten(dritter, Quellen());
    // Sound_an still false shows that the corrected file kept the other values.
    EXPECT_FALSE(dritter.Sound_an);
}
