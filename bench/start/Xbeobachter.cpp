/*
 * Starts a private Xvfb, reads the display number it reports on a pipe, connects to it with xcb,
 * checks that the DAMAGE extension answers, and listens for changes to the root window's children.
 * `erstes_Fenster` alternates between draining queued events into `behandeln` and polling both the
 * X connection and the program's end descriptor. `behandeln` attaches a damage object to each new
 * top-level window, records the first map, and finishes on damage to a mapped window. `vergessen`
 * must run between program starts so that events and windows from one run cannot end the next.
 */
#include "Xbeobachter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace {
// Deleter for xcb replies, which are malloc'd and released with free.
struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Antwort = std::unique_ptr<T, Freigabe>;

// Xvfb writes its display number to `fd` once it accepts clients.
std::string Anzeigenummer_lesen(int fd) {
    std::string text;
    char zeichen = 0;
    // Each character gets its own 20 s wait; on time-out, end of pipe or read error, any text
    // gathered without a closing newline is dropped.
    while (Warten_auf(fd, Uhr::now() + std::chrono::seconds(20)) && ::read(fd, &zeichen, 1) == 1) {
        if (zeichen == '\n') return text;
        text += zeichen;
    }
    return {};
}
}  // namespace

Xbeobachter::Xbeobachter() {
    int nummer[2];
    if (::pipe(nummer) != 0) return;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&aktionen, nummer[0]);
    const std::string fd = std::to_string(nummer[1]);
    // Without -noreset the server starts afresh whenever its last client leaves.
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                          "1600x1000x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    const int fehler =
        posix_spawnp(&server_, "Xvfb", &aktionen, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(nummer[1]);
    if (fehler != 0) {
        // Reset so the destructor does not signal an unset pid.
        server_ = -1;
        ::close(nummer[0]);
        return;
    }
    const std::string nr = Anzeigenummer_lesen(nummer[0]);
    ::close(nummer[0]);
    // `server_` stays set, so the destructor still ends Xvfb, while `gestartet()` stays false.
    if (nr.empty()) return;
    anzeige_ = ":" + nr;

    xcb_connection_t* c = xcb_connect(anzeige_.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    // A missing version reply counts as the extension being unusable.
    Antwort<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!damage || !damage->present || !version) {
        xcb_disconnect(c);
        return;
    }
    // Offset of DAMAGE's event codes on this server; `behandeln` adds `XCB_DAMAGE_NOTIFY` to it.
    damage_ereignis_ = damage->first_event;
    wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // SubstructureNotify on the root delivers CreateNotify and MapNotify for its direct children,
    // that is, top-level windows.
    xcb_change_window_attributes(c, wurzel_, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(c);
    // Set last, so `gestartet()` is true only when every step above succeeded.
    verbindung_ = c;
}

Xbeobachter::~Xbeobachter() {
    if (verbindung_) xcb_disconnect(verbindung_);
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        int status = 0;
        // Retries only on EINTR, so the server is reaped.
        while (::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

void Xbeobachter::vergessen() {
    // A round trip: everything the server sent before it is queued afterwards.
    free(xcb_get_input_focus_reply(verbindung_, xcb_get_input_focus(verbindung_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung_)) std::free(e);
    abgebildet_.clear();
    eins_abgebildet_ = false;
}

bool Xbeobachter::behandeln(const xcb_generic_event_t& ereignis, Erstes_Fenster& ergebnis) {
    // Clears the high bit, which marks events that were sent by clients.
    const std::uint8_t art = ereignis.response_type & 0x7f;
    if (art == XCB_CREATE_NOTIFY) {
        const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(ereignis);
        // Override-redirect windows such as menus and tooltips are not counted.
        if (e.parent != wurzel_ || e.override_redirect) return false;
        // Reported once the window shows any drawing; goes with the window.
        xcb_damage_create(verbindung_, xcb_generate_id(verbindung_), e.window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(verbindung_);
    } else if (art == XCB_MAP_NOTIFY) {
        const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(ereignis);
        if (e.event != wurzel_ || e.override_redirect) return false;
        abgebildet_.insert(e.window);
        // Only the first map of the run sets the time.
        if (!eins_abgebildet_) ergebnis.abgebildet = Uhr::now();
        eins_abgebildet_ = true;
    } else if (art == damage_ereignis_ + XCB_DAMAGE_NOTIFY) {
        const auto& e = reinterpret_cast<const xcb_damage_notify_event_t&>(ereignis);
        // Damage to a window not yet mapped is ignored, so `bemalt` never precedes `abgebildet`.
        if (abgebildet_.count(e.drawable) == 0) return false;
        ergebnis.bemalt = Uhr::now();
        return true;
    }
    return false;
}

std::optional<Xbeobachter::Erstes_Fenster> Xbeobachter::erstes_Fenster(
    const Laufendes_Programm& programm, Uhr::time_point bis) {
    Erstes_Fenster ergebnis;
    const int x_fd = xcb_get_file_descriptor(verbindung_);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung_)) {
            const bool fertig = behandeln(*e, ergebnis);
            std::free(e);
            if (fertig) return ergebnis;
        }
        if (xcb_connection_has_error(verbindung_)) return std::nullopt;
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
        if (rest < 0) return std::nullopt;
        pollfd p[2] = {{x_fd, POLLIN, 0}, {programm.ende_fd(), POLLIN, 0}};
        // One millisecond is added because the cast rounds down. For example, 0.4 ms left becomes
        // 0, which would make `poll` return at once and the loop spin.
        const int n = ::poll(p, 2, static_cast<int>(rest) + 1);
        if (n < 0 && errno != EINTR) return std::nullopt;
        // The program's end wins even when X events arrived in the same poll.
        if (n > 0 && (p[1].revents & POLLIN)) return std::nullopt;
    }
}
