// The embedded sounds measured as an audio engineer would, every rendering of all fourteen:
// where their energy lies, how much of it rings as pure tones, whether they have died away
// before their files end, whether the bell beats, and how loud they are next to a letter. A
// recipe that brings back a bass boom, a pitched ping or a chopped tail fails here.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <set>

#include "Klangmessung.h"
#include "Wavdaten.h"
#include "sound/logik/Klangsatz.h"
#include "sound/logik/Soundregeln.h"

namespace {
using namespace klangmessung;

struct Messung {
    int n = 0;
    int f = 0;
    Baender baender;
    double tonal = 0;
    double abfall_db = 0;
    double schwebung_db = 0;
    double lautheit_db = 0;
    double anschlag_db = 0;  // the strike: A-weighted, loudest 50 ms (Anschlagpegel_dB)
};

// Where the return's first strike lies: the lever and the line feed, before the carriage slides
// (from 125 ms) or, at the margin, knocks.
constexpr double Wagenruecklauf_Anschlag_bis_s = 0.12;

// The loudness of a strike as the ear takes a short impact: A-weighted, the loudest 50 ms; of
// the carriage return its first strike.
double Anschlagpegel_dB(int n, const Wavdaten& w) {
    return A_Pegel_dB(w, 0.05, 0.0, n == 7 ? Wagenruecklauf_Anschlag_bis_s : 1e9);
}

Messung Messen(int n, int f) {
    const auto w = Wav_lesen(Sounddatei(QString::fromStdString(Klang_Dateiname(n, f))));
    if (!w) return {};
    const Spektrum s = Leistungsspektrum(*w);
    const Huelle h = Pegelverlauf(*w);
    return {n,
            f,
            Bandanteile(s),
            Tonanteil(s),
            Abfall_vor_Ende_dB(h),
            Schwebung_dB(h),
            Lautheit_dB(*w),
            Anschlagpegel_dB(n, *w)};
}

// Every rendering of every sound, measured once for all tests.
const std::vector<Messung>& Alle() {
    static const std::vector<Messung> alle = [] {
        std::vector<Messung> m;
        for (int n = 1; n <= Sound_Anzahl; ++n) {
            for (int f = 0; f < Fassungen(n); ++f) m.push_back(Messen(n, f));
        }
        return m;
    }();
    return alle;
}

const Messung& Tabellenklang(int n) {
    for (const Messung& m : Alle()) {
        if (m.n == n && m.f == Tabellenfassung(n)) return m;
    }
    throw std::out_of_range("sound");
}

std::string Name(const Messung& m) {
    return Klang_Dateiname(m.n, m.f);
}

TEST(Klangmessung, AlleFassungenSindGemessen) {
    for (const Messung& m : Alle()) EXPECT_GT(m.n, 0) << "a rendering could not be read";
    // The figures, for whoever tunes a recipe.
    std::printf("%-9s %6s %6s %6s %6s %6s %8s %7s %7s %7s\n", "sound", "<200", "0.2-1k", "1-6k",
                ">6k", "tonal", "end dB", "beat", "loud", "strike");
    const double letter = Tabellenklang(1).lautheit_db;
    for (const Messung& m : Alle()) {
        std::printf("%-9s %5.1f%% %5.1f%% %5.1f%% %5.1f%% %5.1f%% %8.1f %7.1f %+7.1f %7.1f\n",
                    Name(m).c_str(), 100 * m.baender.unter_200, 100 * m.baender.bis_1k,
                    100 * m.baender.k1_bis_6k, 100 * m.baender.ueber_6k, 100 * m.tonal, m.abfall_db,
                    m.schwebung_db, m.lautheit_db - letter, m.anschlag_db);
    }
}

// A strike (letter, capital, space bar) is a broadband transient: most of its energy between 1
// and 6 kHz, some above, next to nothing in the bass.
TEST(Klangmessung, AnschlaegeSindBreitbandigMitDemMeistenZwischenEinsUndSechsKilohertz) {
    for (const Messung& m : Alle()) {
        if (!Hat_Anschlagfassungen(m.n)) continue;
        SCOPED_TRACE(Name(m));
        EXPECT_GE(m.baender.k1_bis_6k, 0.50);
        EXPECT_GE(m.baender.ueber_6k, 0.03);
    }
}

// No sound booms: the platen and the heavy parts thump, they do not ring in the bass.
TEST(Klangmessung, KeinKlangHatSeineEnergieImBass) {
    for (const Messung& m : Alle()) {
        SCOPED_TRACE(Name(m));
        EXPECT_LE(m.baender.unter_200, 0.10);
    }
}

// Only the bell rings as a tone; every other sound is noise of impacts, rattles and slides.
TEST(Klangmessung, NurDieGlockeKlingtTonal) {
    for (const Messung& m : Alle()) {
        SCOPED_TRACE(Name(m));
        if (m.n == 3) {
            EXPECT_GE(m.tonal, 0.8);
        } else {
            EXPECT_LE(m.tonal, 0.15);
        }
    }
}

// Every sound has died away before its final fade: 30 dB below its peak, the bell 40 dB.
TEST(Klangmessung, JederKlangIstVorDemEndeVerklungen) {
    for (const Messung& m : Alle()) {
        SCOPED_TRACE(Name(m));
        EXPECT_LE(m.abfall_db, m.n == 3 ? -40.0 : -30.0);
    }
}

TEST(Klangmessung, GlockeSchwebtNicht) {
    EXPECT_LE(Tabellenklang(3).schwebung_db, 3.0);
}

// At equal group volume no sound stands more than 6 dB above a letter, and the renderings of a
// key sound are as loud as one another give or take a typist's touch.
TEST(Klangmessung, LautheitAusgewogen) {
    const double letter = Tabellenklang(1).lautheit_db;
    for (const Messung& m : Alle()) {
        SCOPED_TRACE(Name(m));
        EXPECT_LE(m.lautheit_db, letter + 6.0);
        if (Hat_Anschlagfassungen(m.n)) {
            EXPECT_NEAR(m.lautheit_db, Tabellenklang(m.n).lautheit_db, 3.0);
        }
    }
}
// Letters, capitals, the space bar and the carriage return's first strike, in every rendering,
// are struck equally hard: their loudest 50 ms, A-weighted, lie within 1.5 dB of one another.
TEST(Klangmessung, AnschlaegeGleichLaut) {
    const Messung* leiseste = nullptr;
    const Messung* lauteste = nullptr;
    for (const Messung& m : Alle()) {
        if (m.n != 1 && m.n != 2 && m.n != 11 && m.n != 7) continue;
        if (!leiseste || m.anschlag_db < leiseste->anschlag_db) leiseste = &m;
        if (!lauteste || m.anschlag_db > lauteste->anschlag_db) lauteste = &m;
    }
    ASSERT_TRUE(leiseste && lauteste);
    EXPECT_LE(lauteste->anschlag_db - leiseste->anschlag_db, 1.5)
        << Name(*lauteste) << " at " << lauteste->anschlag_db << " dB, " << Name(*leiseste)
        << " at " << leiseste->anschlag_db << " dB";
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
