#include "Soundspieler.h"

#include "sound/logik/Tonwarteschlange.h"

#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

#include "sound/logik/Klangsatz.h"

namespace {
constexpr int Rate = 44100;

void Nichts_melden(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports a missing sound card or configuration on stderr, line after line. Without an
// audio device the player is meant to stay silent, so its reports are dropped. The library is
// kept loaded, so the handler stays in place when SDL loads and unloads it.
void Alsa_Meldungen_abschalten() {
    static const bool erledigt = [] {
        using Setzen = int (*)(decltype(&Nichts_melden));
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa == nullptr) return false;
        auto setzen = reinterpret_cast<Setzen>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setzen != nullptr) {
            setzen(&Nichts_melden);
        }
        return true;
    }();
    (void)erledigt;
}

// Decodes one embedded wave file into interleaved 16-bit stereo at 44100 Hz.
std::vector<std::int16_t> Dekodieren(const QByteArray& datei) {
    std::vector<std::int16_t> stereo;
    SDL_AudioSpec format;
    Uint8* daten = nullptr;
    Uint32 laenge = 0;
    SDL_RWops* quelle = SDL_RWFromConstMem(datei.constData(), static_cast<int>(datei.size()));
    if (!quelle || !SDL_LoadWAV_RW(quelle, 1, &format, &daten, &laenge)) return stereo;
    if (format.format == AUDIO_S16SYS && format.freq == Rate &&
        (format.channels == 1 || format.channels == 2)) {
        const std::size_t proben = laenge / sizeof(std::int16_t);
        std::vector<std::int16_t> roh(proben);
        std::memcpy(roh.data(), daten, proben * sizeof(std::int16_t));
        if (format.channels == 2) {
            stereo = std::move(roh);
        } else {
            stereo.reserve(2 * proben);
            for (std::int16_t p : roh) stereo.insert(stereo.end(), {p, p});
        }
    }
    SDL_FreeWAV(daten);
    return stereo;
}

// Every rendering of every sound from the resources; nothing when one is missing.
std::optional<std::array<std::vector<Klangmischer::Proben>, Sound_Anzahl>> Klaenge_laden() {
    std::array<std::vector<Klangmischer::Proben>, Sound_Anzahl> klaenge;
    for (int n = 1; n <= Sound_Anzahl; ++n) {
        for (int f = 0; f < Fassungen(n); ++f) {
            QFile datei(QStringLiteral(":/sounds/") +
                        QString::fromStdString(Klang_Dateiname(n, f)));
            if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
            klaenge[static_cast<std::size_t>(n - 1)].push_back(Dekodieren(datei.readAll()));
        }
    }
    return klaenge;
}

std::int64_t Jetzt_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The audio callback's thread, which also talks to PulseAudio, runs before every ordinary
// thread: with both cores busy even the highest nice level lets it wait so long now and then
// that the device's queue runs dry. Its priority stays below the sound server's own real-time
// threads (PulseAudio's is 5 unless configured otherwise), which must run first to take what it
// hands over. Where the system does not allow it, the thread keeps what SDL gave it (nice -20
// where allowed).
constexpr int Echtzeitprioritaet = 3;

void Echtzeit_anfordern() {
    sched_param parameter{};
    parameter.sched_priority = Echtzeitprioritaet;
    pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &parameter);
}

// Asks PulseAudio for a queue of `ms` milliseconds while the device is opened. The program has
// asked for its queue before its threads started (Tonwarteschlange_vorgeben), so this changes
// nothing there; it serves a player made where nobody did, on a single thread, such as the
// benchmark's, which compares queues. A value the user has set is kept.
class Pulse_Latenz {
  public:
    explicit Pulse_Latenz(int ms) {
        if (ms > 0 && !qEnvironmentVariableIsSet(Name)) {
            gesetzt_ = qputenv(Name, QByteArray::number(ms));
        }
    }
    ~Pulse_Latenz() {
        if (gesetzt_) qunsetenv(Name);
    }
    Pulse_Latenz(const Pulse_Latenz&) = delete;
    Pulse_Latenz& operator=(const Pulse_Latenz&) = delete;

  private:
    static constexpr const char* Name = Pulse_Latenzvariable;
    bool gesetzt_ = false;
};
}  // namespace

Soundspieler::Soundspieler(Tonpuffer puffer) : wahl_(static_cast<std::uint64_t>(Jetzt_ns())) {
    Alsa_Meldungen_abschalten();
    // SDL would take SIGINT and SIGTERM for its own event queue, which nobody reads here: the
    // program would no longer end when the desktop or the user asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "PC-Tastrolix");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Schreibmaschine");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no driver: stay silent
    sdl_bereit_ = true;
    auto klaenge = Klaenge_laden();
    if (!klaenge) return;
    mischer_ = std::make_unique<Klangmischer>(std::move(*klaenge));

    SDL_AudioSpec wunsch{};
    wunsch.freq = Rate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 2;
    echtzeit_ = puffer.echtzeit;
    wunsch.samples = static_cast<Uint16>(puffer.frames);
    wunsch.callback = &Soundspieler::Rueckruf;
    wunsch.userdata = this;
    // The dropouts are counted against the queue asked for; SDL by itself asks for one period.
    const int vorrat_frames = puffer.latenz_ms > 0 ? puffer.latenz_ms * Rate / 1000 : puffer.frames;
    aussetzerzaehler_ = std::make_unique<Aussetzerzaehler>(
        static_cast<std::int64_t>(vorrat_frames) * 1'000'000'000 / Rate, Rate);
    // No changes allowed: SDL converts to whatever the device really takes.
    SDL_AudioSpec erhalten{};
    {
        const Pulse_Latenz latenz(puffer.latenz_ms);
        geraet_ = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
    }
    if (geraet_ != 0) SDL_PauseAudioDevice(geraet_, 0);
}

Soundspieler::~Soundspieler() {
    // Closing waits for a running callback, so the mixer is still there while it runs.
    if (geraet_ != 0) SDL_CloseAudioDevice(geraet_);
    if (sdl_bereit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Soundspieler::abspielen(int n, std::uint16_t stufe) {
    if (n < 1 || n > Sound_Anzahl || geraet_ == 0) return;
    mischer_->anfordern(n, wahl_.waehlen(n), stufe);
}

void Soundspieler::Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) {
    if (geraet_ == 0) return;
    mischer_->anfordern(7, wegstufe, stufe);
}

std::uint32_t Soundspieler::Letzter_Auftrag() const {
    return mischer_ ? mischer_->Letzter_Auftrag() : 0;
}

Soundspieler::Uebergabe Soundspieler::Letzte_Uebergabe() const {
    const std::uint32_t auftrag = uebergabe_auftrag_.load(std::memory_order_acquire);
    return {auftrag, uebergabe_ns_.load(std::memory_order_relaxed)};
}

void Soundspieler::Rueckruf(void* selbst, std::uint8_t* ziel, int bytes) {
    auto& s = *static_cast<Soundspieler*>(selbst);
    if (s.aussetzerzaehler_->Perioden() == 0 && s.echtzeit_) Echtzeit_anfordern();
    const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t));
    s.mischer_->fuellen(reinterpret_cast<std::int16_t*>(ziel), frames);
    const std::int64_t jetzt = Jetzt_ns();
    const std::uint32_t begonnen = s.mischer_->Begonnen();
    if (begonnen != s.uebergeben_) {
        s.uebergeben_ = begonnen;
        s.uebergabe_ns_.store(jetzt, std::memory_order_relaxed);
        s.uebergabe_auftrag_.store(begonnen, std::memory_order_release);
    }
    s.aussetzerzaehler_->Periode(jetzt, frames);
    s.perioden_.store(s.aussetzerzaehler_->Perioden(), std::memory_order_relaxed);
    s.aussetzer_.store(s.aussetzerzaehler_->Aussetzer(), std::memory_order_relaxed);
}
