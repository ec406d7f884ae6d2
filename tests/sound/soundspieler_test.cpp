// The player against a real sound server: a private PulseAudio server (scripts/tonserver.sh)
// gets a null sink of this test's own, the player plays into it, and parec records the sink's
// monitor. The period and queue its stream asks the server for are read off at the client library
// (Pulseprotokoll.cpp), for the player alone and in the program. Also: without a sound server the
// player stays silent and quiet.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Wavdaten.h"
#include "sound/Soundspieler.h"
#include "sound/logik/Klangmischer.h"
#include "sound/logik/Klangsatz.h"

namespace {
constexpr int Rate = 44100;

// Sets environment variables (a null value removes one) for its lifetime and restores them
// afterwards.
class Umgebung {
  public:
    explicit Umgebung(const std::vector<std::pair<const char*, const char*>>& werte) {
        for (const auto& [name, wert] : werte) {
            alt_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (wert) {
                qputenv(name, wert);
            } else {
                qunsetenv(name);
            }
        }
    }
    ~Umgebung() {
        for (const Alt& a : alt_) {
            if (a.gesetzt) {
                qputenv(a.name, a.wert);
            } else {
                qunsetenv(a.name);
            }
        }
    }

  private:
    struct Alt {
        const char* name;
        bool gesetzt;
        QByteArray wert;
    };
    std::vector<Alt> alt_;
};

QString pactl(const QStringList& argumente, bool* ok = nullptr) {
    QProcess p;
    p.start(QStringLiteral("pactl"), argumente);
    const bool fertig = p.waitForFinished(10000) && p.exitCode() == 0;
    if (ok) *ok = fertig;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Records a sink's monitor as 16-bit stereo at 44100 Hz until beenden().
class Mitschnitt {
  public:
    explicit Mitschnitt(const QString& senke) {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=%1.monitor").arg(senke), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                      QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
        // The first bytes show that the stream is connected; what came before is dropped.
        laeuft_ = parec_.waitForStarted(5000) && parec_.waitForReadyRead(5000);
        parec_.readAll();
    }
    ~Mitschnitt() {
        parec_.kill();
        parec_.waitForFinished(5000);
    }
    bool laeuft() const { return laeuft_; }

    // Keeps reading, so the pipe never fills and the server drops nothing.
    void weiter(int ms) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms) {
            parec_.waitForReadyRead(20);
            daten_ += parec_.readAll();
        }
    }

    std::vector<std::int16_t> beenden() {
        parec_.terminate();
        parec_.waitForFinished(5000);
        daten_ += parec_.readAll();
        std::vector<std::int16_t> proben(static_cast<std::size_t>(daten_.size()) / 2);
        for (std::size_t i = 0; i < proben.size(); ++i) {
            const auto lo = static_cast<std::uint8_t>(daten_[static_cast<qsizetype>(2 * i)]);
            const auto hi = static_cast<std::uint8_t>(daten_[static_cast<qsizetype>(2 * i + 1)]);
            proben[i] = static_cast<std::int16_t>(lo | (hi << 8));
        }
        return proben;
    }

  private:
    QProcess parec_;
    QByteArray daten_;
    bool laeuft_ = false;
};

// Seconds from the first to the last sample louder than `schwelle` (stereo samples).
double Hoerbare_Spanne(const std::vector<std::int16_t>& proben, int schwelle) {
    std::size_t erste = proben.size(), letzte = 0;
    for (std::size_t i = 0; i < proben.size(); ++i) {
        if (std::abs(static_cast<int>(proben[i])) > schwelle) {
            erste = std::min(erste, i);
            letzte = i;
        }
    }
    return erste > letzte ? 0.0 : static_cast<double>(letzte - erste) / 2.0 / Rate;
}

// The private server with a null sink of this test's own: other tests that play sound into the
// shared sink at the same time cannot disturb the recording.
class SoundspielerAmServer : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        QProcess skript;
        skript.start(QStringLiteral("bash"), {QStringLiteral(TASTROLIX_TONSERVER)});
        if (!skript.waitForFinished(20000) || skript.exitCode() != 0) return;
        qputenv("PULSE_SERVER", skript.readAllStandardOutput().trimmed());
        senke_ = QStringLiteral("tastrolix_test_%1").arg(getpid());
        bool ok = false;
        modul_ = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                        QStringLiteral("sink_name=") + senke_, QStringLiteral("rate=44100"),
                        QStringLiteral("channels=2")},
                       &ok);
        if (!ok) modul_.clear();
        qputenv("PULSE_SINK", senke_.toUtf8());
    }
    static void TearDownTestSuite() {
        if (!modul_.isEmpty()) pactl({QStringLiteral("unload-module"), modul_});
        qunsetenv("PULSE_SINK");
    }
    void SetUp() override {
        ASSERT_FALSE(modul_.isEmpty()) << "no PulseAudio server with a null sink of our own";
    }

    static inline QString senke_;
    static inline QString modul_;
};

// Peak of the left and of the right channel; a mono sound counts the same on both.
std::array<int, 2> Kanalspitzen(const std::vector<std::int16_t>& proben, int kanaele,
                                std::uint16_t stufe) {
    std::array<int, 2> spitzen{0, 0};
    for (std::size_t i = 0; i < proben.size(); ++i) {
        const int wert = std::abs(proben[i] * static_cast<int>(stufe) / 65535);
        for (std::size_t k = 0; k < 2; ++k) {
            if (kanaele == 1 || i % 2 == k) spitzen[k] = std::max(spitzen[k], wert);
        }
    }
    return spitzen;
}

TEST_F(SoundspielerAmServer, KlangErreichtDieSenkeInDerGewaehltenStufe) {
    struct Fall {
        int n;
        std::uint16_t stufe;
    };
    // The stereo bell at three levels, and the one mono sound, which must reach both sides.
    const Fall faelle[] = {{3, 65535}, {3, 32768}, {3, 0}, {12, 65535}};
    Soundspieler spieler;
    ASSERT_TRUE(spieler.Geraet_offen());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "sound " << fall.n << " at " << fall.stufe);
        const auto daten = Wav_lesen(Sounddatei(fall.n));
        ASSERT_TRUE(daten.has_value());
        const auto erwartet = Kanalspitzen(daten->proben, daten->kanaele, fall.stufe);
        Mitschnitt mitschnitt(senke_);
        ASSERT_TRUE(mitschnitt.laeuft());
        spieler.abspielen(fall.n, fall.stufe);
        mitschnitt.weiter(1000);
        // The null sink passes the samples through unchanged, so the peaks are the data's.
        const auto gehoert = Kanalspitzen(mitschnitt.beenden(), 2, 65535);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(gehoert[k], erwartet[k], 0.02 * erwartet[k] + 2) << "channel " << k;
        }
    }
}

TEST_F(SoundspielerAmServer, NeuerKlangSchneidetDenLaufendenAb) {
    constexpr int Schwelle = 300;
    // Sound 13 alone is audible for far longer than the span expected below.
    const auto seite = Wav_lesen(Sounddatei(13));
    ASSERT_TRUE(seite.has_value());
    ASSERT_GT(Hoerbare_Spanne(seite->proben, Schwelle), 0.7);

    Soundspieler spieler;
    ASSERT_TRUE(spieler.Geraet_offen());
    Mitschnitt mitschnitt(senke_);
    ASSERT_TRUE(mitschnitt.laeuft());
    QElapsedTimer uhr;
    uhr.start();
    spieler.abspielen(13, 65535);
    mitschnitt.weiter(150);
    const double abstand = static_cast<double>(uhr.elapsed()) / 1000.0;
    spieler.abspielen(10, 65535);
    mitschnitt.weiter(1200);
    const double spanne = Hoerbare_Spanne(mitschnitt.beenden(), Schwelle);
    // Sound 13 until it is cut, then the 0.089 s tick; a callback period of jitter either way.
    EXPECT_GT(spanne, abstand - 0.03);
    EXPECT_LT(spanne, abstand + 0.089 + 0.06);
}

// The first frame from `ab` on in which either side is louder than `schwelle`, or the end.
std::size_t Einsatz(const std::vector<std::int16_t>& proben, std::size_t ab, int schwelle) {
    for (std::size_t k = ab; 2 * k + 1 < proben.size(); ++k) {
        if (std::abs(proben[2 * k]) > schwelle || std::abs(proben[2 * k + 1]) > schwelle) return k;
    }
    return proben.size() / 2;
}

// Whether the recording holds `klang` (stereo) at frame `ab`, sample for sample give or take
// the rounding of the sound server.
bool Enthaelt(const std::vector<std::int16_t>& aufnahme, std::size_t ab,
              const std::vector<std::int16_t>& klang) {
    if (2 * ab + klang.size() > aufnahme.size()) return false;
    for (std::size_t i = 0; i < klang.size(); ++i) {
        if (std::abs(aufnahme[2 * ab + i] - klang[i]) > 2) return false;
    }
    return true;
}

// On a busy machine the sound server may now and then miss a period of the player and put
// silence in its place; a recording with such a gap cannot be compared sample for sample and
// is made again. What the tests look for (a repeated rendering, a hard cut) shows in every
// recording, so it cannot slip through a repetition.
constexpr int Aufnahmeversuche = 5;

// The rendering of sound n whose first 10 ms the recording holds at `ab` (lined up by the first
// frame louder than `schwelle`), or -1.
int Erkannte_Fassung(const std::vector<std::int16_t>& aufnahme, std::size_t ab,
                     const std::vector<std::vector<std::int16_t>>& fassungen, int schwelle) {
    for (std::size_t f = 0; f < fassungen.size(); ++f) {
        const std::size_t beginn = Einsatz(fassungen[f], 0, schwelle);
        const std::vector<std::int16_t> anfang(
            fassungen[f].begin() + static_cast<std::ptrdiff_t>(2 * beginn),
            fassungen[f].begin() + static_cast<std::ptrdiff_t>(2 * (beginn + Rate / 100)));
        if (Enthaelt(aufnahme, ab, anfang)) return static_cast<int>(f);
    }
    return -1;
}

// A typist striking the same key again and again hears a different rendering each time, never
// the same twice in a row.
TEST_F(SoundspielerAmServer, GleicheTasteKlingtNieZweimalGleich) {
    constexpr int Schwelle = 100;
    constexpr int Anschlaege = 6;
    std::vector<std::vector<std::int16_t>> fassungen;
    for (int f = 0; f < Fassungen(1); ++f) {
        const auto w = Wav_lesen(Sounddatei(QString::fromStdString(Klang_Dateiname(1, f))));
        ASSERT_TRUE(w.has_value());
        fassungen.push_back(w->proben);
    }
    Soundspieler spieler;
    ASSERT_TRUE(spieler.Geraet_offen());
    for (int versuch = 0; versuch < Aufnahmeversuche; ++versuch) {
        Mitschnitt mitschnitt(senke_);
        ASSERT_TRUE(mitschnitt.laeuft());
        for (int i = 0; i < Anschlaege; ++i) {
            spieler.abspielen(1, 65535);
            mitschnitt.weiter(300);  // longer than the sound: each is heard whole
        }
        const auto aufnahme = mitschnitt.beenden();
        std::vector<int> gehoert;
        for (std::size_t ab = Einsatz(aufnahme, 0, Schwelle); 2 * ab < aufnahme.size();
             ab = Einsatz(aufnahme, ab + fassungen[0].size() / 2, Schwelle)) {
            gehoert.push_back(Erkannte_Fassung(aufnahme, ab, fassungen, Schwelle));
        }
        if (gehoert.size() != Anschlaege || std::count(gehoert.begin(), gehoert.end(), -1) > 0) {
            continue;  // a gap in the recording
        }
        for (std::size_t i = 1; i < gehoert.size(); ++i) {
            EXPECT_NE(gehoert[i], gehoert[i - 1]) << "strikes " << i - 1 << " and " << i;
        }
        return;
    }
    FAIL() << "no recording without gaps, or strikes that are none of the renderings";
}

// A sound cut by the next one does not stop mid-wave, which clicks: it fades out within 2 to
// 3 ms. The next sound here is silent (level 0), so the fade is all there is to hear.
TEST_F(SoundspielerAmServer, AbgeschnittenerKlangBlendetAus) {
    const auto glocke = Wav_lesen(Sounddatei(3));
    ASSERT_TRUE(glocke.has_value());
    const auto& daten = glocke->proben;
    Soundspieler spieler;
    ASSERT_TRUE(spieler.Geraet_offen());
    for (int versuch = 0; versuch < Aufnahmeversuche; ++versuch) {
        Mitschnitt mitschnitt(senke_);
        ASSERT_TRUE(mitschnitt.laeuft());
        spieler.abspielen(3, 65535);
        mitschnitt.weiter(150);
        spieler.abspielen(10, 0);
        mitschnitt.weiter(400);
        const auto aufnahme = mitschnitt.beenden();

        // Line the recording up with the bell; find where it leaves the bell's samples and
        // where it falls silent for good.
        const std::size_t einsatz = Einsatz(aufnahme, 0, 100);
        if (2 * einsatz >= aufnahme.size()) continue;
        const std::size_t beginn = einsatz - Einsatz(daten, 0, 100);
        std::size_t schnitt = 0;
        while (2 * (beginn + schnitt) + 1 < aufnahme.size() && 2 * schnitt + 1 < daten.size() &&
               std::abs(aufnahme[2 * (beginn + schnitt)] - daten[2 * schnitt]) <= 2 &&
               std::abs(aufnahme[2 * (beginn + schnitt) + 1] - daten[2 * schnitt + 1]) <= 2) {
            ++schnitt;
        }
        std::size_t still = schnitt;
        for (std::size_t k = schnitt; 2 * (beginn + k) + 1 < aufnahme.size(); ++k) {
            if (aufnahme[2 * (beginn + k)] != 0 || aufnahme[2 * (beginn + k) + 1] != 0) {
                still = k + 1;
            }
        }
        // The bell plays unchanged for 100 ms and more and is cut before its end; anything
        // heard more than 5 ms after it left the bell is a gap the server made.
        if (schnitt < Rate / 10 || 2 * schnitt >= daten.size() || still > schnitt + Rate / 200) {
            continue;
        }
        // From there it fades: never louder than the bell, its share of the bell falling, down
        // to silence within 2 to 3 ms.
        double anteil = 1.0;
        for (std::size_t k = schnitt; k < still; ++k) {
            for (std::size_t c = 0; c < 2; ++c) {
                const int gehoert = aufnahme[2 * (beginn + k) + c];
                const int bell = daten[2 * k + c];
                EXPECT_LE(std::abs(gehoert), std::abs(bell) + 2) << k;
                if (std::abs(bell) > 500) {
                    const double jetzt = static_cast<double>(gehoert) / bell;
                    EXPECT_GE(jetzt, -0.01) << k;
                    EXPECT_LE(jetzt, anteil + 0.02) << k;
                    anteil = std::min(anteil, jetzt);
                }
            }
        }
        const double ausblenden_ms = 1000.0 * static_cast<double>(still - schnitt) / Rate;
        EXPECT_GE(ausblenden_ms, 1.8);
        EXPECT_LE(ausblenden_ms, 3.0);
        return;
    }
    FAIL() << "no recording in which the bell plays unbroken until it is cut";
}

// What a stream asked PulseAudio for (Pulseprotokoll.cpp), in frames of 16-bit stereo.
struct Pulsebitte {
    int periode;                   // the callback period, which SDL asks as the stream's length
    std::string warteschlange_ms;  // the queue the client library asks in its place
    int erhalten;                  // the stream's length the server granted
};

// The first stream's line in `datei` once it is there, waiting at most 20 s; `warten` waits a
// little for it (and may end the wait early by returning false).
std::optional<Pulsebitte> Pulsebitte_abwarten(const QString& datei,
                                              const std::function<bool()>& warten) {
    static const QRegularExpression zeile(
        QStringLiteral("^periode=(\\d+) warteschlange_ms=(\\S+) erhalten=(\\d+)\n"));
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 20000) {
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) {
            const auto treffer = zeile.match(QString::fromUtf8(f.readAll()));
            if (treffer.hasMatch()) {
                return Pulsebitte{treffer.captured(1).toInt() / 4,
                                  treffer.captured(2).toStdString(),
                                  treffer.captured(3).toInt() / 4};
            }
        }
        if (!warten()) break;
    }
    return std::nullopt;
}

// A period of 128 frames (2.9 ms) and a queue of 9 ms: the server grants a queue of more than
// two periods and no more than 9 ms. A longer queue or period makes every key late; SDL left to
// itself asks for one period, which runs dry whenever the machine is busy.
void Bitte_pruefen(const std::optional<Pulsebitte>& bitte) {
    ASSERT_TRUE(bitte) << "the stream never played";
    EXPECT_EQ(bitte->periode, 128);
    EXPECT_EQ(bitte->warteschlange_ms, "9");
    EXPECT_GT(bitte->erhalten, 2 * 128);
    EXPECT_LE(bitte->erhalten, 9 * Rate / 1000);
}

// The player as the program makes it, asking for its queue itself.
TEST_F(SoundspielerAmServer, FragtNachPeriodeUndWarteschlange) {
    QTemporaryDir ordner;
    const QByteArray datei = QFile::encodeName(ordner.filePath(QStringLiteral("pulse.txt")));
    Umgebung umgebung(
        {{"TASTROLIX_PULSEPROTOKOLL", datei.constData()}, {"PULSE_LATENCY_MSEC", nullptr}});
    Soundspieler spieler;
    ASSERT_TRUE(spieler.Geraet_offen());
    Bitte_pruefen(Pulsebitte_abwarten(QFile::decodeName(datei), [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    }));
}

// The program itself, its player made on a thread of its own after the first picture, with the
// queue asked for at its start.
TEST_F(SoundspielerAmServer, ProgrammFragtNachPeriodeUndWarteschlange) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "AddressSanitizer must be the first library of a process, before a preloaded one";
#endif
    QTemporaryDir heim;
    const QString datei = heim.filePath(QStringLiteral("pulse.txt"));
    QDir().mkpath(heim.filePath(QStringLiteral("laufzeit")));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("PULSE_LATENCY_MSEC"));
    umgebung.remove(QStringLiteral("SDL_AUDIODRIVER"));
    umgebung.insert(QStringLiteral("HOME"), heim.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.filePath(QStringLiteral(".config")));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.filePath(QStringLiteral("laufzeit")));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TASTROLIX_PULSEPROTOKOLL));
    umgebung.insert(QStringLiteral("TASTROLIX_PULSEPROTOKOLL"), datei);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(TASTROLIX_PROGRAMM), QStringList{});
    ASSERT_TRUE(programm.waitForStarted(10000));
    const auto bitte =
        Pulsebitte_abwarten(datei, [&programm] { return !programm.waitForFinished(20); });
    programm.terminate();
    if (!programm.waitForFinished(10000)) programm.kill();
    programm.waitForFinished(10000);
    Bitte_pruefen(bitte);
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit)
        << programm.readAllStandardError().constData();
}

// Collects what is written to stderr (the C stream and fd 2) while it lives.
class Fehlerausgabe {
  public:
    Fehlerausgabe() {
        std::fflush(stderr);
        if (datei_.open()) {
            alt_ = dup(2);
            dup2(datei_.handle(), 2);
        }
    }
    std::string beenden() {
        std::fflush(stderr);
        if (alt_ >= 0) {
            dup2(alt_, 2);
            close(alt_);
            alt_ = -1;
        }
        datei_.seek(0);
        return datei_.readAll().toStdString();
    }
    ~Fehlerausgabe() { beenden(); }

  private:
    QTemporaryFile datei_;
    int alt_ = -1;
};

TEST(SoundspielerOhneServer, BleibtStummUndStill) {
    using Werte = std::vector<std::pair<const char*, const char*>>;
    const std::vector<std::pair<const char*, Werte>> faelle = {
        {"unknown driver",
         {{"SDL_AUDIODRIVER", "kein_treiber"}, {"PULSE_SERVER", "unix:/nirgends/native"}}},
        {"PulseAudio unreachable",
         {{"SDL_AUDIODRIVER", "pulseaudio"}, {"PULSE_SERVER", "unix:/nirgends/native"}}},
        // SDL's own choice with no server: it falls to ALSA, which finds no device here (as on a
        // machine without a sound card) and would say so on stderr.
        {"no server, no ALSA device",
         {{"SDL_AUDIODRIVER", ""},
          {"PULSE_SERVER", "unix:/nirgends/native"},
          {"ALSA_CONFIG_PATH", "/nirgends/alsa.conf"}}},
    };
    for (const auto& [name, werte] : faelle) {
        SCOPED_TRACE(name);
        Umgebung umgebung(werte);
        Fehlerausgabe fehler;
        {
            Soundspieler spieler;
            EXPECT_FALSE(spieler.Geraet_offen());
            for (int n = -1; n <= 16; ++n) {
                spieler.abspielen(n, 0);
                spieler.abspielen(n, 65535);
            }
        }
        EXPECT_EQ(fehler.beenden(), "");
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
