// Files that must not harm: full and read-only disks, links and special files in the program's
// folders, files far larger than any document, overstrikes outside the page, a template folder
// that cannot be written.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <functional>

#include "Fixtures.h"
#include "ausgabe/logik/Pdfschluss.h"
#include "ausgabe/logik/Textexport.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Einstellungen.h"
#include "storage/logik/Speicherstart.h"
#include "storage/logik/Vorlage.h"
#include "storage/logik/Zieldatei.h"
#include "storage_Hilfen.h"

namespace {
struct Schutzordner : Dateiordner {};

// A document of `zeilen` × `spalten` cells per page and `seiten` pages, with 500 overstrikes.
Zustand Dokument(int zeilen_max, int spalten_max, int seiten) {
    Zustand z = Standardzustand();
    z.Zeilen_max = zeilen_max;
    z.Spalten_max = spalten_max;
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = seiten;
    z.BuchstabenFeld.neu(seiten * (zeilen_max + 1), spalten_max + 1);
    Schreibe(z, 0, 0, "Brief");
    return z;
}

// A PDF of `groesse` bytes, written piece by piece as printing writes one, ignoring what each
// write answers, as Qt's PDF writer does.
Dateifehler Pdf_stueckweise(const QString& pfad, qint64 groesse) {
    Zieldatei datei(pfad);
    if (Dateifehler f = datei.Anlegen()) return f;
    datei.write("%PDF-1.4\n");
    const QByteArray zeile = QByteArray(99, 'x') + '\n';
    for (qint64 n = 9; n < groesse - 6; n += zeile.size()) {
        datei.write(
            zeile.left(static_cast<qsizetype>(std::min<qint64>(zeile.size(), groesse - 6 - n))));
    }
    datei.write("%%EOF\n");
    return datei.Abschliessen(Pdf_Schluss_pruefen);
}

// One of the program's writers, into a file of the test's folder.
struct Schreiber {
    const char* was;
    std::function<Dateifehler(const QString& pfad)> schreiben;
    qint64 groesse;  // bytes the writer stores
};

std::vector<Schreiber> Alle_Schreiber() {
    return {
        {"Einstellungen", [](const QString& p) { return Einstellungen_speichern(Zustand{}, p); },
         58},
        {"Baumposition",
         [](const QString& p) {
             Zustand z;
             return Save_Treeposition(z, p, QStringLiteral("Meine Dokumente"));
         },
         17},
        {"Vorlage",
         [](const QString& p) {
             Zustand z = Standardzustand();
             return Vorlage_Speichern(z, p);
         },
         82},
        // Below the 16 KiB a file keeps in its buffer until it is closed.
        {"kleines Dokument",
         [](const QString& p) {
             Zustand z = Dokument(20, 30, 1);
             return Speichern(z, p);
         },
         12 + 21 * 31 * 4 + 500 * 16 + 86},
        {"grosses Dokument",
         [](const QString& p) {
             Zustand z = Dokument(64, 60, 3);
             return Speichern(z, p);
         },
         55678},
        // Below and above what the intermediate file of a PDF keeps before it writes.
        {"kleines PDF", [](const QString& p) { return Pdf_stueckweise(p, 20000); }, 20000},
        {"grosses PDF", [](const QString& p) { return Pdf_stueckweise(p, 700000); }, 700000},
        // One line; and three pages of 301 lines of 301 characters, past what the intermediate
        // file keeps before it writes.
        {"Text",
         [](const QString& p) { return Textdatei_schreiben(Dokument(64, 60, 3), p).fehler; }, 63},
        {"langer Text",
         [](const QString& p) {
             Zustand z = Dokument(300, 300, 3);
             Schreibe(z, 3 * 301 - 1, 0, "Ende");
             return Textdatei_schreiben(z, p).fehler;
         },
         3 * 301 * 303},
    };
}

bool Erstellfehler(const Dateifehler& fehler, const QString& pfad) {
    return fehler && fehler->startsWith("Datei \"" + pfad + "\" kann nicht erstellt werden. ");
}

// Runs a write in the child process of a death test with files limited to half its size and the
// kernel's signal at the limit ignored, so that the write fails as on a full disk. Exits with 0
// when the failure was reported with its reason.
void Schreiben_auf_voller_Platte(const Schreiber& s, const QString& pfad) {
    const rlimit grenze{static_cast<rlim_t>(s.groesse / 2), static_cast<rlim_t>(s.groesse / 2)};
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, SIG_IGN);
    const Dateifehler fehler = s.schreiben(pfad);
    const QString erwartet = Fehler_Erstellen(
        pfad, QString::fromUtf8("Die Datei würde größer, als das System es erlaubt."));
    if (fehler != erwartet)
        std::fprintf(stderr, "%s\n", qPrintable(fehler.value_or("kein Fehler")));
    std::_Exit(fehler == erwartet ? 0 : 1);
}

bool Datei_setzen(const char* pfad, const std::string& inhalt) {
    const int fd = ::open(pfad, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut =
        ::write(fd, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size());
    return ::close(fd) == 0 && gut;
}

// Takes this process into a user and mount namespace of its own, where it may mount file systems
// without any rights outside; false where the system allows none.
bool Eigener_Namensraum() {
    const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           Datei_setzen("/proc/self/setgroups", "deny") &&
           Datei_setzen("/proc/self/uid_map", "0 " + uid + " 1") &&
           Datei_setzen("/proc/self/gid_map", "0 " + gid + " 1") &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A disk of `groesse` bytes (whole pages) on `ordner`, seen by this process alone.
bool Kleiner_Datentraeger(const QString& ordner, qint64 groesse) {
    const std::string optionen = "size=" + std::to_string(groesse) + ",mode=0700";
    return QDir().mkpath(ordner) && ::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs",
                                            0, optionen.c_str()) == 0;
}

// Whether this system lets a process mount a disk of its own in namespaces of its own.
bool Eigene_Datentraeger_moeglich(const QString& ordner) {
    const pid_t kind = ::fork();
    if (kind == 0) std::_Exit(Eigener_Namensraum() && Kleiner_Datentraeger(ordner, 4096) ? 0 : 1);
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// In the child process of a death test: every writer on a disk of its own that holds just the old
// file, full or made read-only after the old file was put there, must fail with `grund`, leaving
// the old file as it was and nothing beside it. Exits with 0 when all did.
void Auf_eigenem_Datentraeger(const QString& ordner, bool schreibgeschuetzt, const char* grund) {
    if (!Eigener_Namensraum()) std::_Exit(2);
    bool gut = true;
    int nummer = 0;
    for (const Schreiber& s : Alle_Schreiber()) {
        const QString platte = ordner + "/platte" + QString::number(++nummer);
        const qint64 seiten = (s.groesse + 4095) / 4096;
        if (!Kleiner_Datentraeger(platte, seiten * 4096)) std::_Exit(3);
        const QString ziel = platte + "/ziel";
        const QByteArray alt(s.groesse, 'a');
        QFile f(ziel);
        if (!f.open(QIODevice::WriteOnly) || f.write(alt) != alt.size() || !f.flush())
            std::_Exit(4);
        f.close();
        if (schreibgeschuetzt && ::mount(nullptr, QFile::encodeName(platte).constData(), nullptr,
                                         MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            std::_Exit(5);
        }
        const Dateifehler fehler = s.schreiben(ziel);
        const QStringList da =
            QDir(platte).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (fehler != Fehler_Erstellen(ziel, QString::fromUtf8(grund)) || Lesen(ziel) != alt ||
            da != QStringList{"ziel"}) {
            std::fprintf(stderr, "%s: %s; %s\n", s.was, qPrintable(fehler.value_or("kein Fehler")),
                         qPrintable(da.join(", ")));
            gut = false;
        }
    }
    std::_Exit(gut ? 0 : 1);
}

// Runs `schritt` in the child process of a death test, ended by an alarm after ten seconds: a
// step that blocks fails the test instead of hanging it.
void Mit_Zeitgrenze(const std::function<bool()>& schritt) {
    alarm(10);
    std::_Exit(schritt() ? 0 : 1);
}
}  // namespace

TEST_F(Schutzordner, EineVollePlatteWirdGemeldetUndDieAlteDateiBleibtGanz) {
    for (const Schreiber& s : Alle_Schreiber()) {
        const QString ziel = Datei("ziel");
        ASSERT_EQ(s.schreiben(ziel), std::nullopt) << s.was;
        const QByteArray vorher = Lesen(ziel);
        ASSERT_EQ(vorher.size(), s.groesse) << s.was;
        // Another content of the same kind, so that a success would show.
        Schreiben(ziel, vorher.first(vorher.size() - 1) + 'x');
        const QByteArray alt = Lesen(ziel);
        EXPECT_EXIT(Schreiben_auf_voller_Platte(s, ziel), ::testing::ExitedWithCode(0), "")
            << s.was;
        EXPECT_EQ(Lesen(ziel), alt) << s.was;
        EXPECT_EQ(Dateien(), QStringList{"ziel"}) << s.was << ": no temporary file is left";
    }
}

// A disk that is full, or read-only: the reason in German, the old file whole.
TEST_F(Schutzordner, EinVollerOderSchreibgeschuetzterDatentraegerWirdBeimNamenGenannt) {
    if (!Eigene_Datentraeger_moeglich(Datei("probe"))) {
        GTEST_SKIP() << "no mount namespace of our own here";
    }
    EXPECT_EXIT(
        Auf_eigenem_Datentraeger(tmp.path(), false, "Auf dem Datenträger ist kein Platz mehr."),
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Auf_eigenem_Datentraeger(tmp.path(), true, "Der Datenträger ist schreibgeschützt."),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(Schutzordner, KeinSchreibenDurchEineVerknuepfung) {
    QTemporaryDir draussen;
    const QString fremd = draussen.path() + "/fremd";
    Schreiben(fremd, "nicht von uns");
    for (const Schreiber& s : Alle_Schreiber()) {
        // A link to a file elsewhere, and one that leads nowhere (yet).
        ASSERT_TRUE(QFile::link(fremd, Datei("verweis")));
        ASSERT_TRUE(QFile::link(draussen.path() + "/neu", Datei("ins_leere")));
        for (const QString& name : {QStringLiteral("verweis"), QStringLiteral("ins_leere")}) {
            const auto fehler = s.schreiben(Datei(name));
            EXPECT_TRUE(Erstellfehler(fehler, Datei(name))) << s.was << " " << name.toStdString();
            EXPECT_TRUE(fehler &&
                        fehler->endsWith("Die Datei ist eine symbolische Verknüpfung; durch sie "
                                         "wird nicht geschrieben."))
                << s.was;
            EXPECT_TRUE(QFileInfo(Datei(name)).isSymLink()) << s.was;
        }
        EXPECT_EQ(Lesen(fremd), "nicht von uns") << s.was;
        EXPECT_FALSE(QFileInfo::exists(draussen.path() + "/neu")) << s.was;
        QFile::remove(Datei("verweis"));
        QFile::remove(Datei("ins_leere"));
    }
}

TEST_F(Schutzordner, NurGewoehnlicheDateienWerdenGelesenUndGeschrieben) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Datei("rohr")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(Datei("ordner")));
    // Every loader on a named pipe without a writer, and on a folder: refused at once.
    const std::function<Dateifehler(const QString&)> lader[] = {
        [](const QString& p) {
            Zustand z;
            return Einstellungen_laden(z, p);
        },
        [](const QString& p) {
            Zustand z;
            return Read_Treeposition(z, p);
        },
        [](const QString& p) {
            Zustand z = Standardzustand();
            return Vorlage_Laden(z, p);
        },
        [](const QString& p) {
            Zustand z = Standardzustand();
            return Laden(z, p);
        },
    };
    const struct {
        QString name;
        const char* grund;
    } stellen[] = {{"rohr", "Die Datei ist keine gewöhnliche Datei."},
                   {"ordner", "An dieser Stelle steht ein Ordner."}};
    for (const auto& laden : lader) {
        for (const auto& stelle : stellen) {
            const QString pfad = Datei(stelle.name);
            EXPECT_EXIT(Mit_Zeitgrenze([&] {
                            return laden(pfad) ==
                                   QString::fromUtf8("Datei %1 kann nicht geöffnet werden. %2")
                                       .arg(pfad, QString::fromUtf8(stelle.grund));
                        }),
                        ::testing::ExitedWithCode(0), "")
                << stelle.name.toStdString();
        }
    }
    for (const Schreiber& s : Alle_Schreiber()) {
        EXPECT_TRUE(Erstellfehler(s.schreiben(Datei("rohr")), Datei("rohr"))) << s.was;
        EXPECT_TRUE(Erstellfehler(s.schreiben(Datei("ordner")), Datei("ordner"))) << s.was;
    }
    EXPECT_TRUE(QFileInfo(Datei("ordner")).isDir());
}

// A sparse file of 30 GB whose header describes it exactly: refused before anything is read or
// allocated for it.
TEST_F(Schutzordner, EineRiesigeDateiWirdAbgelehntOhneSpeicherZuVerlangen) {
    const std::int64_t zeilen = 25'000'000;
    const std::int64_t spalten = 301;
    const std::int64_t laenge = Dokument_Laenge(zeilen, spalten, 0);
    ASSERT_GT(laenge, std::int64_t{30'000'000'000});
    {
        QFile f(Datei("riesig.qxt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bild(12, {{0, 4, static_cast<std::uint64_t>(zeilen)},
                          {4, 4, static_cast<std::uint64_t>(spalten)}}));
        if (!f.resize(laenge)) GTEST_SKIP() << "no sparse file of 30 GB here";
    }
    Zustand z = Standardzustand();
    Schreibe(z, 0, 0, "Vorher");
    const QByteArray vorher = Dokument_Bytes(z);
    EXPECT_EQ(Laden(z, Datei("riesig.qxt")),
              QString::fromUtf8("Datei %1 kann nicht geöffnet werden. Die Datei ist zu groß für "
                                "ein Dokument.")
                  .arg(Datei("riesig.qxt")));
    EXPECT_EQ(Dokument_Bytes(z), vorher);
}

// Overstrikes that stand on no cell of the document are dropped when it is read; the others and
// the length of the list stay.
TEST_F(Schutzordner, UeberschlaegeAusserhalbDesDokumentsFallenBeimLesenWeg) {
    Zustand z = Dokument(64, 60, 2);
    const XBuchstabe gueltig[] = {{u'/', 2, 0, 0, 1}, {u'_', 0, 60, 64, 2}};
    const XBuchstabe draussen[] = {
        {u'a', 0, INT32_MAX, 0, 1}, {u'b', 0, 0, INT32_MAX, 1}, {u'c', 0, 0, 0, INT32_MAX},
        {u'd', 0, -1, 0, 1},        {u'e', 0, 0, -1, 1},        {u'f', 0, 0, 0, 0},
        {u'g', 0, 61, 0, 1},        {u'h', 0, 0, 65, 1},        {u'i', 0, 0, 0, 3},
    };
    z.XFeld[1] = gueltig[0];
    z.XFeld[2] = gueltig[1];
    for (std::size_t i = 0; i < std::size(draussen); ++i) z.XFeld[10 + i] = draussen[i];
    z.XFeld[30] = {u' ', 0, INT32_MAX, -5, 0};  // a free entry may hold anything
    ASSERT_EQ(Speichern(z, Datei("x.qxt")), std::nullopt);

    Zustand gelesen = Standardzustand();
    ASSERT_EQ(Laden(gelesen, Datei("x.qxt")), std::nullopt);
    ASSERT_EQ(gelesen.XFeld.size(), 500u);
    EXPECT_EQ(gelesen.XFeld[1], gueltig[0]);
    EXPECT_EQ(gelesen.XFeld[2], gueltig[1]);
    for (std::size_t i = 0; i < std::size(draussen); ++i) {
        EXPECT_EQ(gelesen.XFeld[10 + i], XBuchstabe{}) << char(draussen[i].Zeichen);
    }
    EXPECT_TRUE(gelesen.XFeld[30].frei());
}

// The standard template cannot be written (a link in its place) or read (a folder in its place):
// the program still has the standard page built in, says once what went wrong, and a document
// begun on it is saved and opened again.
TEST_F(Schutzordner, OhneLesbareStandardvorlageBleibtDieEingebauteStandardseite) {
    const Ordnerquellen quellen{Datei("Dokumente"), {}};
    const QString vorlagen = Datei("Dokumente/PC-Tastrolix/Vorlagen");
    ASSERT_TRUE(QDir().mkpath(vorlagen));
    const struct {
        const char* was;
        std::function<void()> anrichten;
        int meldungen;
    } faelle[] = {
        {"Verknuepfung ins Leere",
         [&] { QFile::link(Datei("nirgends"), vorlagen + "/A4 Standard.qxv"); }, 1},
        {"Ordner", [&] { QDir().mkpath(vorlagen + "/A4 Standard.qxv"); }, 0},
    };
    for (const auto& f : faelle) {
        QFile::remove(vorlagen + "/A4 Standard.qxv");
        QDir(vorlagen + "/A4 Standard.qxv").removeRecursively();
        f.anrichten();
        Zustand z;
        const Startergebnis s = Speicher_starten(z, quellen);
        EXPECT_EQ(s.Meldungen.size(), f.meldungen) << f.was;
        EXPECT_FALSE(QFileInfo::exists(Datei("nirgends"))) << f.was;
        EXPECT_EQ(Vorlage_Bytes(z), Standardvorlage_Bild()) << f.was;
        EXPECT_EQ(z.Schriftart, QStringLiteral("Courier New")) << f.was;

        BuchstabenFeld_neu(z);
        Schreibe(z, 0, 0, "Hallo");
        ASSERT_EQ(Speichern(z, Datei("neu.qxt")), std::nullopt) << f.was;
        Zustand wieder = Standardzustand();
        EXPECT_EQ(Laden(wieder, Datei("neu.qxt")), std::nullopt) << f.was;
        EXPECT_EQ(wieder.BuchstabenFeld(0, 4).Zeichen, u'o') << f.was;
    }
}
