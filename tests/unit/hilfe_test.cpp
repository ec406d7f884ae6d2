// The program's version text, the about window's lines, and where the manual is found.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "help/logik/Handbuch.h"
#include "help/logik/Programmversion.h"

TEST(Programmversion, VierTeileInZweiWortenUndDerTextOhneBaunummer) {
    // The first two parts fill the high and low halves of hoch, and the last two fill niedrig: 1.4
    // → 0x00010004, and 0.20 → 0x00000014.
    const Dateiversion v = Dateiversion_packen(1, 4, 0, 20);
    EXPECT_EQ(v.hoch, 0x00010004u);
    EXPECT_EQ(v.niedrig, 0x00000014u);

    const struct {
        std::uint16_t teile[4];
        const char* text;
    } faelle[] = {
        {{1, 4, 0, 20}, "Version 1.4.0"},
        {{2, 10, 3, 7}, "Version 2.10.3"},
        {{65535, 0, 65535, 65535}, "Version 65535.0.65535"},  // all 16 bits, no sign
        {{0, 0, 0, 0}, "Version 0.0.0"},
    };
    // The text shows only the first three parts, each as an unsigned 16-bit number; the fourth,
    // the build number, is dropped.
    for (const auto& f : faelle) {
        const auto& t = f.teile;
        EXPECT_EQ(Versionstext(Dateiversion_packen(t[0], t[1], t[2], t[3])), f.text) << f.text;
    }
}

TEST(Programmversion, DasProgrammZeigtSeineEigeneVersion) {
    // The running test program must report a version of its own, and GetCurrentVersion turns it
    // into the same text as Versionstext.
    ASSERT_TRUE(Eigene_Dateiversion().has_value());
    EXPECT_EQ(GetCurrentVersion(), "Version 1.4.0");
    // The lines come as authors, date, and then the version text passed in, unchanged.
    const QStringList zeilen = Programminformationen_Zeilen(QStringLiteral("Version 2.10.3"));
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith("Autoren: ")) << zeilen[0].toStdString();
    EXPECT_GT(zeilen[0].size(), 9);
    EXPECT_EQ(zeilen[1], "Datum: Januar 2013");
    EXPECT_EQ(zeilen[2], "Version 2.10.3");
    EXPECT_TRUE(Produktwebsite().startsWith("https://"));
}

TEST(Handbuch, DieErsteLesbareDateiDerKandidaten) {
    QTemporaryDir ordner;
    const QString pfad = ordner.path();
    // The layout is: a missing, b holding a folder named like the manual, and c and d holding real
    // files.
    for (const char* name : {"b", "c", "d"}) ASSERT_TRUE(QDir(pfad).mkpath(name));
    // A folder of the manual's name is no manual.
    ASSERT_TRUE(QDir(pfad).mkpath("b/Handbuch.pdf"));
    for (const char* datei : {"c/Handbuch.pdf", "d/Handbuch.pdf"}) {
        QFile f(pfad + '/' + datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    const QString fehlt = pfad + "/a/Handbuch.pdf";
    const QString verzeichnis = pfad + "/b/Handbuch.pdf";
    const QString c = pfad + "/c/Handbuch.pdf";
    const QString d = pfad + "/d/Handbuch.pdf";
    // The candidates are tried in list order and the first readable file wins, so swapping c and d
    // changes the answer. When no candidate qualifies, including an empty list, the result is an
    // empty string.
    EXPECT_EQ(Handbuch_finden({fehlt, verzeichnis, c, d}), c);
    EXPECT_EQ(Handbuch_finden({d, c}), d);
    EXPECT_EQ(Handbuch_finden({fehlt, verzeichnis}), QString());
    EXPECT_EQ(Handbuch_finden({}), QString());
    // A link to the manual serves, as a distribution may put one beside the program.
    const QString link = pfad + "/a/Handbuch.pdf";
    ASSERT_TRUE(QDir(pfad).mkpath("a"));
    // The link takes the very path that was missing a moment ago, so only the link's presence
    // changes the outcome.
    ASSERT_TRUE(QFile::link(d, link));
    EXPECT_EQ(Handbuch_finden({link, c}), link);

    EXPECT_EQ(Meldung_Handbuch_fehlt(), "Das Handbuch wurde nicht gefunden!");
    EXPECT_EQ(Meldung_Programmstart(), "Fehler beim Starten des Programms");
    EXPECT_EQ(Titel_Programmstart(), "Programm Starten");
}
