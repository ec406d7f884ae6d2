// The embedded sounds: every one is a well-formed 16-bit wave file of the documented length and
// channel count, audible, and the same as a fresh run of the generator makes; the further
// renderings are there, the key sounds' renderings differ, and the carriage return's grow with
// the travel.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Wavdaten.h"
#include "sound/logik/Klangsatz.h"
#include "sound/logik/Soundregeln.h"

namespace {
QString Dateiname(int n, int f) {
    return QString::fromStdString(Klang_Dateiname(n, f));
}

QStringList Alle_Dateinamen() {
    QStringList namen;
    for (int n = 1; n <= Sound_Anzahl; ++n) {
        for (int f = 0; f < Fassungen(n); ++f) namen << Dateiname(n, f);
    }
    namen.sort();
    return namen;
}

TEST(Sounddaten, JederKlangHatFormatLaengeUndKanaeleDerTabelle) {
    for (int n = 1; n <= Sound_Anzahl; ++n) {
        SCOPED_TRACE(n);
        const auto w = Wav_lesen(Sounddatei(n));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->format, 1);
        EXPECT_EQ(w->bits, 16);
        EXPECT_EQ(w->abtastrate, 44100);
        EXPECT_EQ(w->kanaele, Sound_Daten(n).Kanaele);
        EXPECT_EQ(w->blockgroesse, 2 * w->kanaele);
        EXPECT_NEAR(w->dauer_s(), Sound_Daten(n).Dauer_s, 0.1 * Sound_Daten(n).Dauer_s);
        // Audible, yet not clipped.
        EXPECT_GT(Spitze(w->proben), 32767 / 10);
        EXPECT_LT(Spitze(w->proben), 32767);
    }
}

TEST(Sounddaten, LoslassklaengeGleichAnschlaegeVerschieden) {
    EXPECT_EQ(Sounddatei(5), Sounddatei(6));
    const auto klein = Wav_lesen(Sounddatei(1));
    const auto gross = Wav_lesen(Sounddatei(11));
    ASSERT_TRUE(klein && gross);
    EXPECT_EQ(klein->proben.size(), gross->proben.size());
    EXPECT_NE(klein->proben, gross->proben);
}

TEST(Sounddaten, GenauDieFassungenDesKlangsatzesSindEingebettet) {
    QStringList eingebettet = QDir(QStringLiteral(":/sounds")).entryList(QDir::Files);
    eingebettet.sort();
    EXPECT_EQ(eingebettet, Alle_Dateinamen());
}

// The renderings of a key sound are as long as the table's and all differ from one another.
TEST(Sounddaten, AnschlagfassungenSindGleichLangUndVerschieden) {
    for (int n : {1, 2, 11}) {
        std::vector<Wavdaten> fassungen;
        for (int f = 0; f < Fassungen(n); ++f) {
            const auto w = Wav_lesen(Sounddatei(Dateiname(n, f)));
            ASSERT_TRUE(w.has_value()) << Dateiname(n, f).toStdString();
            EXPECT_EQ(w->kanaele, Sound_Daten(n).Kanaele);
            EXPECT_EQ(w->proben.size(), Wav_lesen(Sounddatei(n))->proben.size());
            EXPECT_GT(Spitze(w->proben), 32767 / 10);
            for (const Wavdaten& frueher : fassungen) EXPECT_NE(w->proben, frueher.proben);
            fassungen.push_back(*w);
        }
    }
}

// The carriage return's renderings grow with the travel; the one from the line's end is the
// table's and the longest; the one at the margin has no slide and lasts a quarter of a second.
TEST(Sounddaten, WagenruecklaufWaechstMitDemWeg) {
    double vorher = 0.0;
    for (int s = 0; s <= Wagenweg_Stufen; ++s) {
        SCOPED_TRACE(s);
        const auto w = Wav_lesen(Sounddatei(Dateiname(7, s)));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->kanaele, 2);
        EXPECT_GT(w->dauer_s(), vorher);
        vorher = w->dauer_s();
    }
    EXPECT_EQ(Sounddatei(Dateiname(7, Wagenweg_Stufen)), Sounddatei(7));
    EXPECT_LT(Wav_lesen(Sounddatei(Dateiname(7, 0)))->dauer_s(), 0.26);
}

TEST(Sounddaten, GeneratorErzeugtJedesMalDieselbenDaten) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_EQ(QProcess::execute(QStringLiteral(TASTROLIX_SOUNDGEN), {ordner.path()}), 0);
    QStringList erzeugt = QDir(ordner.path()).entryList(QDir::Files);
    erzeugt.sort();
    EXPECT_EQ(erzeugt, Alle_Dateinamen());
    for (const QString& name : Alle_Dateinamen()) {
        QFile neu(QDir(ordner.path()).filePath(name));
        ASSERT_TRUE(neu.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(neu.readAll(), Sounddatei(name)) << name.toStdString();
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
