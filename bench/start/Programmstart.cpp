/*
 * Starts a program as a child process in a prepared environment and gives the caller ways to wait
 * for it, read its report and end it. The constructor strips and resets the environment, routes
 * standard input and output to /dev/null and appends standard error to the log. It also hands the
 * child the write end of a pipe as descriptor 100 and takes the time just before the spawn. The
 * parent keeps the read end for meldung_lesen and a pidfd so that beenden can wait for the exit
 * with a deadline.
 */
#include "Programmstart.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace {
// The descriptor number the program is told to write its report to.
constexpr int Meldung_im_Programm = 100;

// Matched as prefixes including '=', so each variable set below appears once and never keeps the
// parent's value.
bool Entfernt(const std::string& eintrag) {
    for (const char* name : {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
                             "XDG_RUNTIME_DIR=", "XDG_DOCUMENTS_DIR=", "QT_QPA_PLATFORM=",
                             "DISPLAY=", "WAYLAND_DISPLAY=", "TASTROLIX_ERSTES_BILD_FD="}) {
        if (eintrag.rfind(name, 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> Umgebung(const Startumgebung& u) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (!Entfernt(*e)) env.emplace_back(*e);
    }
    const std::string laufzeit = u.heim + "/laufzeit";
    std::filesystem::create_directories(laufzeit);
    // The runtime folder gets owner-only rights (0700), which the XDG runtime folder rules
    // require.
    std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all);
    env.push_back("HOME=" + u.heim);
    env.push_back("XDG_RUNTIME_DIR=" + laufzeit);
    env.push_back("QT_QPA_PLATFORM=" + u.plattform);
    // Only X starts get a display; offscreen starts have none, since the parent's was removed.
    if (!u.anzeige.empty()) env.push_back("DISPLAY=" + u.anzeige);
    env.push_back("TASTROLIX_ERSTES_BILD_FD=" + std::to_string(Meldung_im_Programm));
    return env;
}
}  // namespace

Laufendes_Programm::Laufendes_Programm(const std::string& programm, const Startumgebung& u) {
    const std::vector<std::string> env = Umgebung(u);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int meldung[2];
    // O_CLOEXEC keeps both ends out of the child; only the dup2 copy at descriptor 100 is
    // inherited.
    if (::pipe2(meldung, O_CLOEXEC) != 0) return;
    meldung_lesen_ = meldung[0];

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, u.protokoll.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&aktionen, meldung[1], Meldung_im_Programm);
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    beginn_ = Uhr::now();
    const int fehler = posix_spawn(&pid_, programm.c_str(), &aktionen, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(meldung[1]);
    if (fehler != 0) {
        pid_ = -1;
        return;
    }
    // The pidfd becomes readable when the process exits, which lets beenden poll it with a
    // deadline.
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

Laufendes_Programm::~Laufendes_Programm() {
    beenden();
    if (meldung_lesen_ >= 0) ::close(meldung_lesen_);
}

bool Laufendes_Programm::meldung_lesen() {
    char byte = 0;
    ssize_t n;
    while ((n = ::read(meldung_lesen_, &byte, 1)) < 0 && errno == EINTR) {
    }
    // Only exactly one byte counts; 0 means the child closed the pipe without reporting.
    return n == 1;
}

void Laufendes_Programm::beenden() {
    // pid_ is -1 after a failed spawn or an earlier call, so the destructor's second call does
    // nothing.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (pidfd_ < 0 || !Warten_auf(pidfd_, Uhr::now() + std::chrono::seconds(20))) {
        ::kill(pid_, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    if (pidfd_ >= 0) ::close(pidfd_);
    pid_ = -1;
    pidfd_ = -1;
}

std::string Neuer_Ordner(const char* name) {
    std::string muster = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
    // On failure an empty name is returned, which Ordner_entfernen ignores.
    if (!::mkdtemp(muster.data())) return {};
    return muster;
}

void Ordner_entfernen(const std::string& ordner) {
    std::error_code fehler;
    if (!ordner.empty()) std::filesystem::remove_all(ordner, fehler);
}

bool Warten_auf(int fd, Uhr::time_point bis) {
    for (;;) {
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
        if (rest < 0) return false;
        pollfd p{fd, POLLIN, 0};
        // The added millisecond makes 0.4 ms left wait 1 ms instead of polling with a zero
        // timeout.
        const int n = ::poll(&p, 1, static_cast<int>(rest) + 1);
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}
