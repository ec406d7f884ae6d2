// The page pictures' names and the check of a picture's end; files that take their places in a
// folder together or not at all, and the hidden folder that a killed writer leaves.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "ausgabe/logik/Bilddateien.h"
#include "storage/logik/Zieldatei.h"
#include "storage/logik/Zielordner.h"
#include "storage_Hilfen.h"

namespace {
struct Bilderordner : Dateiordner {};

// Through a Zieldatei, as the pictures are written.
Dateifehler Ganz_schreiben(const QString& pfad, const QByteArray& inhalt) {
    Zieldatei datei(pfad);
    if (Dateifehler f = datei.Anlegen()) return f;
    datei.write(inhalt);
    return datei.Abschliessen();
}

}  // namespace

TEST(Bildnamen, TragenDenDokumentnamenUndSortierenNachSeiten) {
    struct Fall {
        const char* dokument;
        int seiten;
        QStringList namen;
    };
    const Fall faelle[] = {
        {"/a/Brief.qxt", 2, {"Brief_Seite_1.png", "Brief_Seite_2.png"}},
        {"2013-01-31 14-05-09 Brief.qxt", 1, {"2013-01-31 14-05-09 Brief_Seite_1.png"}},
        {"/a/b.c/Notiz", 1, {"Notiz_Seite_1.png"}},
        {"x.y.qxt", 1, {"x.y_Seite_1.png"}},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Bildnamen(fall.dokument, fall.seiten), fall.namen);
    const QStringList zwoelf = Bildnamen("Brief.qxt", 12);
    ASSERT_EQ(zwoelf.size(), 12);
    EXPECT_EQ(zwoelf.front(), "Brief_Seite_01.png");
    EXPECT_EQ(zwoelf[9], "Brief_Seite_10.png");
    EXPECT_EQ(zwoelf.back(), "Brief_Seite_12.png");
}

TEST(Bildnamen, EinBildOhneSchlussIstAbgeschnitten) {
    const QByteArray iend("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    EXPECT_FALSE(Png_Schluss_pruefen("\x89PNG...." + iend));
    EXPECT_TRUE(Png_Schluss_pruefen("\x89PNG...." + iend.left(11)));
    EXPECT_TRUE(Png_Schluss_pruefen({}));
}

TEST_F(Bilderordner, AlleDateienKommenErstZusammenAnIhrenPlatz) {
    ASSERT_FALSE(Ganz_schreiben(Datei("1.png"), "alt 1"));
    Zielordner ordner(tmp.path());
    ASSERT_FALSE(ordner.Anlegen({"1.png", "2.png"}));
    ASSERT_FALSE(Ganz_schreiben(ordner.Zwischenpfad("1.png"), "neu 1"));
    ASSERT_FALSE(Ganz_schreiben(ordner.Zwischenpfad("2.png"), "neu 2"));
    // Until they are put in place the folder is as it was, but for the hidden folder.
    EXPECT_EQ(Lesen(Datei("1.png")), "alt 1");
    EXPECT_EQ(Dateien().size(), 2);
    ASSERT_FALSE(ordner.Einsetzen());
    EXPECT_EQ(Dateien(), QStringList({"1.png", "2.png"}));
    EXPECT_EQ(Lesen(Datei("1.png")), "neu 1");
    EXPECT_EQ(Lesen(Datei("2.png")), "neu 2");
}

TEST_F(Bilderordner, WasNichtEingesetztWirdVerschwindet) {
    ASSERT_FALSE(Ganz_schreiben(Datei("1.png"), "alt 1"));
    {
        Zielordner ordner(tmp.path());
        ASSERT_FALSE(ordner.Anlegen({"1.png"}));
        ASSERT_FALSE(Ganz_schreiben(ordner.Zwischenpfad("1.png"), "neu 1"));
    }
    EXPECT_EQ(Dateien(), QStringList({"1.png"}));
    EXPECT_EQ(Lesen(Datei("1.png")), "alt 1");
}

TEST_F(Bilderordner, EinVerweisOderOrdnerAmZielWirdNieBeschrieben) {
    ASSERT_FALSE(Ganz_schreiben(Datei("anderes"), "anderes"));
    ASSERT_TRUE(QFile::link(Datei("anderes"), Datei("1.png")));
    ASSERT_TRUE(QDir(tmp.path()).mkdir("2.png"));
    for (const char* name : {"1.png", "2.png"}) {
        Zielordner ordner(tmp.path());
        EXPECT_TRUE(ordner.Anlegen({"0.png", name})) << name;
    }
    // A link put in the way after the start is refused at the end, and nothing is put in place.
    ASSERT_TRUE(QFile::remove(Datei("1.png")));
    Zielordner ordner(tmp.path());
    ASSERT_FALSE(ordner.Anlegen({"0.png", "1.png"}));
    ASSERT_FALSE(Ganz_schreiben(ordner.Zwischenpfad("0.png"), "0"));
    ASSERT_FALSE(Ganz_schreiben(ordner.Zwischenpfad("1.png"), "1"));
    ASSERT_TRUE(QFile::link(Datei("anderes"), Datei("1.png")));
    EXPECT_TRUE(ordner.Einsetzen());
    EXPECT_EQ(Lesen(Datei("anderes")), "anderes");
    EXPECT_EQ(Dateien(), QStringList({"1.png", "2.png", "anderes"}));
}

TEST_F(Bilderordner, EinFehlenderOrdnerEntstehtEinUnbekannterNicht) {
    Zielordner neu(Datei("neu"));
    ASSERT_FALSE(neu.Anlegen({"1.png"}));
    ASSERT_FALSE(Ganz_schreiben(neu.Zwischenpfad("1.png"), "1"));
    ASSERT_FALSE(neu.Einsetzen());
    EXPECT_EQ(Lesen(Datei("neu/1.png")), "1");
    Zielordner tief(Datei("fehlt/neu"));
    const Dateifehler f = tief.Anlegen({"1.png"});
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->contains("fehlt/neu")) << f->toStdString();
    ASSERT_FALSE(Ganz_schreiben(Datei("datei"), "x"));
    Zielordner datei(Datei("datei"));
    EXPECT_TRUE(datei.Anlegen({"1.png"}));
}

// A writer killed outright leaves its hidden folder; the next one removes it, but never that of a
// writer still at work.
TEST_F(Bilderordner, DerNaechsteEntferntNurDieResteToterSchreiber) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Zielordner ordner(tmp.path());
        if (ordner.Anlegen({"1.png"}) || Ganz_schreiben(ordner.Zwischenpfad("1.png"), "1"))
            std::_Exit(1);
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(Dateien().size(), 1);
    EXPECT_TRUE(Dateien()[0].startsWith(".PC-Tastrolix-Bilder-"));

    Zielordner lebend(tmp.path());
    ASSERT_FALSE(lebend.Anlegen({"1.png"}));
    ASSERT_EQ(Dateien().size(), 1);
    EXPECT_EQ(Zwischenordner_entfernen(tmp.path()), 0);
    ASSERT_FALSE(Ganz_schreiben(lebend.Zwischenpfad("1.png"), "2"));
    ASSERT_FALSE(lebend.Einsetzen());
    EXPECT_EQ(Dateien(), QStringList({"1.png"}));
}
