// A file written piece by piece beside its target: it replaces the target only when it is whole
// and checked, keeps the old file's permissions, leaves nothing behind when it fails or is thrown
// away, and removes what a killed writer left; the check of a PDF's end; an output that is the
// input.

#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "ausgabe/logik/Pdfschluss.h"
#include "storage/logik/Zieldatei.h"
#include "storage_Hilfen.h"

namespace {
struct Zielordner : Dateiordner {};

// Writes through a Zieldatei and ends the process in the middle, as kill -9 would: no destructor
// runs, the lock goes with the process.
void Mitten_im_Schreiben_enden(const QString& ziel) {
    Zieldatei datei(ziel);
    if (datei.Anlegen()) std::_Exit(1);
    datei.write(QByteArray(300 * 1024, 'x'));
    std::_Exit(0);
}

QStringList Sortiert(QStringList liste) {
    liste.sort();
    return liste;
}

const QByteArray Pdf = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n";
}  // namespace

TEST_F(Zielordner, ErsetztDasZielErstWennAllesGeschriebenUndGeprueftIst) {
    Schreiben(Datei("aus.pdf"), "alt");
    Zieldatei datei(Datei("aus.pdf"));
    ASSERT_EQ(datei.Anlegen(), std::nullopt);
    const QString zwischen = datei.Zwischenpfad();
    EXPECT_EQ(QFileInfo(zwischen).absolutePath(), tmp.path()) << "beside the target";
    EXPECT_TRUE(QFileInfo(zwischen).fileName().startsWith(".aus.pdf.PC-Tastrolix-"));
    datei.write(Pdf.left(10));
    datei.write(Pdf.mid(10));
    EXPECT_EQ(Lesen(Datei("aus.pdf")), "alt") << "nothing replaced before the end";
    ASSERT_EQ(datei.Abschliessen(Pdf_Schluss_pruefen), std::nullopt);
    EXPECT_EQ(Lesen(Datei("aus.pdf")), Pdf);
    EXPECT_EQ(Dateien(), QStringList{"aus.pdf"});
}

TEST_F(Zielordner, EinFehlenderSchlussvermerkLaesstDasAlteZiel) {
    Schreiben(Datei("aus.pdf"), "alt");
    Zieldatei datei(Datei("aus.pdf"));
    ASSERT_EQ(datei.Anlegen(), std::nullopt);
    datei.write(Pdf.left(Pdf.size() - 7));  // cut before "%%EOF"
    EXPECT_EQ(datei.Abschliessen(Pdf_Schluss_pruefen),
              Fehler_Erstellen(Datei("aus.pdf"),
                               "Die PDF-Datei ist unvollständig: ihr Schlussvermerk fehlt."));
    EXPECT_EQ(Lesen(Datei("aus.pdf")), "alt");
    EXPECT_EQ(Dateien(), QStringList{"aus.pdf"});
}

// Someone else made the intermediate file longer than what was written into it.
TEST_F(Zielordner, EineAndereLaengeAufDerPlatteLaesstDasAlteZiel) {
    Schreiben(Datei("aus.pdf"), "alt");
    Zieldatei datei(Datei("aus.pdf"));
    ASSERT_EQ(datei.Anlegen(), std::nullopt);
    const QByteArray inhalt(300 * 1024, 'x');  // more than the device keeps before it writes
    datei.write(inhalt);
    ASSERT_EQ(::truncate(QFile::encodeName(datei.Zwischenpfad()).constData(), 400 * 1024), 0);
    const auto fehler = datei.Abschliessen();
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->endsWith("Auf dem Datenträger stehen 409600 statt 307200 Bytes."))
        << fehler->toStdString();
    EXPECT_EQ(Lesen(Datei("aus.pdf")), "alt");
    EXPECT_EQ(Dateien(), QStringList{"aus.pdf"});
}

TEST_F(Zielordner, VerworfenOderVergessenBleibtNichtsZurueck) {
    Schreiben(Datei("aus.pdf"), "alt");
    {
        Zieldatei datei(Datei("aus.pdf"));
        ASSERT_EQ(datei.Anlegen(), std::nullopt);
        datei.write(Pdf);
        datei.Verwerfen();
        EXPECT_EQ(datei.write(Pdf), -1);
    }
    {
        Zieldatei datei(Datei("aus.pdf"));
        ASSERT_EQ(datei.Anlegen(), std::nullopt);
        datei.write(Pdf);
    }
    EXPECT_EQ(Lesen(Datei("aus.pdf")), "alt");
    EXPECT_EQ(Dateien(), QStringList{"aus.pdf"});
}

TEST_F(Zielordner, DieNeueDateiBehaeltDieRechteDerAlten) {
    Schreiben(Datei("aus.pdf"), "alt");
    ASSERT_TRUE(QFile::setPermissions(Datei("aus.pdf"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    Zieldatei datei(Datei("aus.pdf"));
    ASSERT_EQ(datei.Anlegen(), std::nullopt);
    datei.write(Pdf);
    ASSERT_EQ(datei.Abschliessen(), std::nullopt);
    EXPECT_EQ(QFile::permissions(Datei("aus.pdf")), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadUser |
                                                        QFile::WriteUser);
}

// A writer that was killed outright leaves its intermediate file; the next one in the folder
// removes it, but not the file of a writer that still lives, nor anything else.
TEST_F(Zielordner, ResteGetoeteterSchreiberVerschwindenBeimNaechsten) {
    EXPECT_EXIT(Mitten_im_Schreiben_enden(Datei("aus.pdf")), ::testing::ExitedWithCode(0), "");
    const QStringList reste = Dateien();
    ASSERT_EQ(reste.size(), 1);
    EXPECT_TRUE(reste[0].startsWith(".aus.pdf.PC-Tastrolix-"));

    Zieldatei lebend(Datei("anderes.pdf"));
    ASSERT_EQ(lebend.Anlegen(), std::nullopt);
    const QString lebend_pfad = QFileInfo(lebend.Zwischenpfad()).fileName();
    // Names that only look alike, a link and a folder of the same form stay.
    Schreiben(Datei(".notiz.PC-Tastrolix-abc"), "kurz");
    Schreiben(Datei("sichtbar.PC-Tastrolix-abcdef"), "kein Punkt vorn");
    Schreiben(Datei("fremd"), "fremd");
    ASSERT_TRUE(QFile::link(Datei("fremd"), Datei(".verweis.PC-Tastrolix-abcdef")));
    ASSERT_TRUE(QDir().mkpath(Datei(".ordner.PC-Tastrolix-abcdef")));

    Zieldatei naechste(Datei("drei.pdf"));
    ASSERT_EQ(naechste.Anlegen(), std::nullopt);
    naechste.write(Pdf);
    ASSERT_EQ(naechste.Abschliessen(), std::nullopt);
    EXPECT_EQ(Sortiert(Dateien()),
              Sortiert({".notiz.PC-Tastrolix-abc", ".ordner.PC-Tastrolix-abcdef",
                        ".verweis.PC-Tastrolix-abcdef", lebend_pfad, "drei.pdf", "fremd",
                        "sichtbar.PC-Tastrolix-abcdef"}));
    EXPECT_EQ(Lesen(Datei("fremd")), "fremd");
    EXPECT_EQ(Reste_entfernen(tmp.path()), 0);
    lebend.Verwerfen();
}

TEST(Pdfschluss, DerSchlussvermerkSchliesstDieDateiAb) {
    const struct {
        QByteArray schluss;
        bool gut;
    } faelle[] = {
        {"trailer\n<<>>\nstartxref\n123\n%%EOF\n", true},
        {"%%EOF", true},
        {"%%EOF\r\n \n", true},
        {"trailer\n<<>>\nstartxref\n123\n%%EO", false},  // cut short
        {"%%EOF\nxref 0 1", false},                      // more after the end
        {QByteArray("%%EOF\n") + QByteArray(1020, 'x'), false},
        {"", false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Pdf_Schluss_pruefen(fall.schluss) == std::nullopt, fall.gut)
            << fall.schluss.left(40).toStdString();
    }
}

TEST_F(Zielordner, DieselbeDateiAuchUeberVerknuepfungenUndUmwege) {
    Schreiben(Datei("brief.qxt"), "Dokument");
    Schreiben(Datei("anderer.qxt"), "Dokument");
    ASSERT_TRUE(QDir().mkpath(Datei("unter")));
    ASSERT_TRUE(QFile::link(Datei("brief.qxt"), Datei("verweis.qxt")));
    ASSERT_EQ(::link(QFile::encodeName(Datei("brief.qxt")).constData(),
                     QFile::encodeName(Datei("fest.qxt")).constData()),
              0);
    const struct {
        QString ausgabe;
        bool dieselbe;
    } faelle[] = {
        {Datei("brief.qxt"), true},
        {Datei("unter/../brief.qxt"), true},
        {tmp.path() + "//./brief.qxt", true},
        {Datei("verweis.qxt"), true},
        {Datei("fest.qxt"), true},
        {Datei("anderer.qxt"), false},
        {Datei("neu.txt"), false},
    };
    // Either of the two may be the link or the detour.
    for (const auto& fall : faelle) {
        EXPECT_EQ(Dieselbe_Datei(fall.ausgabe, Datei("brief.qxt")), fall.dieselbe)
            << fall.ausgabe.toStdString();
        EXPECT_EQ(Dieselbe_Datei(Datei("brief.qxt"), fall.ausgabe), fall.dieselbe)
            << fall.ausgabe.toStdString();
    }
}
