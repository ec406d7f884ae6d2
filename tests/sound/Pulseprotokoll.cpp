// Stands between the sound library and PulseAudio's client library and notes, for each playback
// stream, what the server was asked for and what it granted, as one line in the file named by
// TASTROLIX_PULSEPROTOKOLL (without it nothing is noted):
//
//   periode=<bytes> warteschlange_ms=<ms or -> erhalten=<bytes>
//
// periode: the target length the sound library asks for by itself, one callback period of the
// device (SDL asks for one period); warteschlange_ms: the queue the client library then asks
// for in its place, taken from PULSE_LATENCY_MSEC when the stream connects; erhalten: the target
// length the server granted, once the stream plays.
//
// Built into a test program (whose exported definitions come first), or preloaded into the
// program (LD_PRELOAD). The real functions are taken from the client library already loaded, which
// a preloaded library cannot reach by RTLD_NEXT when the sound library came with a module.

#include <dlfcn.h>
#include <pulse/stream.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
void* Echt(const char* name) {
    void* bibliothek = dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* funktion = bibliothek ? dlsym(bibliothek, name) : nullptr;
    if (!funktion) std::abort();
    return funktion;
}

std::atomic<pa_stream*> verbunden{nullptr};
std::atomic<bool> gemeldet{false};
std::atomic<std::uint32_t> periode{0};
char warteschlange[16] = "-";
}  // namespace

extern "C" __attribute__((visibility("default"))) int pa_stream_connect_playback(
    pa_stream* strom, const char* geraet, const pa_buffer_attr* puffer, pa_stream_flags_t art,
    const pa_cvolume* lautstaerke, pa_stream* mit) {
    static const auto echt =
        reinterpret_cast<decltype(&pa_stream_connect_playback)>(Echt(__func__));
    if (std::getenv("TASTROLIX_PULSEPROTOKOLL")) {
        const char* ms = std::getenv("PULSE_LATENCY_MSEC");
        std::snprintf(warteschlange, sizeof warteschlange, "%s", ms ? ms : "-");
        periode = puffer ? puffer->tlength : 0;
        gemeldet = false;
        verbunden = strom;
    }
    return echt(strom, geraet, puffer, art, lautstaerke, mit);
}

extern "C" __attribute__((visibility("default"))) int pa_stream_write(
    pa_stream* strom, const void* daten, size_t bytes, pa_free_cb_t freigeben, int64_t versatz,
    pa_seek_mode_t bezug) {
    static const auto echt = reinterpret_cast<decltype(&pa_stream_write)>(Echt(__func__));
    if (strom == verbunden.load() && !gemeldet.exchange(true)) {
        static const auto puffer_von = reinterpret_cast<decltype(&pa_stream_get_buffer_attr)>(
            Echt("pa_stream_get_buffer_attr"));
        const pa_buffer_attr* erhalten = puffer_von(strom);
        if (FILE* datei = std::fopen(std::getenv("TASTROLIX_PULSEPROTOKOLL"), "a")) {
            std::fprintf(datei, "periode=%u warteschlange_ms=%s erhalten=%u\n", periode.load(),
                         warteschlange, erhalten ? erhalten->tlength : 0);
            std::fclose(datei);
        }
    }
    return echt(strom, daten, bytes, freigeben, versatz, bezug);
}
