// The program file: a small start that loads the program proper (Qt and everything else) only
// after it has blocked SIGTERM, SIGINT and SIGHUP. Loading the libraries takes longer than
// anything else before main; a logout or a Ctrl+C in that time would otherwise end the program
// by the signal's default action. Blocked, the signal waits until the program has its handlers
// (Signale_abfangen) and then ends it in order.
//
// It uses the C library alone, so that it is running within a moment of being started. When the
// program proper cannot be loaded, it says why in German: the memory is short, or the
// installation is incomplete.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {
using Programm = int (*)(int, char**);

// The folder of this program file, with a trailing "/"; empty when it cannot be had.
bool Eigener_Ordner(char (&ordner)[PATH_MAX]) {
    const ssize_t n = ::readlink("/proc/self/exe", ordner, sizeof ordner - 1);
    if (n <= 0) return false;
    ordner[n] = '\0';
    char* letzter = std::strrchr(ordner, '/');
    if (!letzter) return false;
    letzter[1] = '\0';
    return true;
}

// Whether the loader's message says that the memory ran out (a limit of the address space such as
// `ulimit -v`, or a system whose memory is all given away): it names no reason for a segment of a
// library it could not map, and for a file that can be read that is the memory. Its messages are
// those of the C locale, which this file never leaves.
bool Speichermangel(const char* meldung) {
    for (const char* teil :
         {"failed to map segment", "cannot map zero-fill pages", "cannot allocate",
          "Cannot allocate", "cannot create shared object descriptor"}) {
        if (std::strstr(meldung, teil)) return true;
    }
    return false;
}

// The program proper beside this file (a build), then where it is installed. `speicher` tells
// whether it failed for want of memory.
void* Programm_laden(bool& speicher) {
    char ordner[PATH_MAX];
    if (!Eigener_Ordner(ordner)) return nullptr;
    void* programm = nullptr;
    for (const char* stelle : {TASTROLIX_PROGRAMMDATEI, TASTROLIX_PROGRAMMDATEI_INSTALLIERT}) {
        char pfad[PATH_MAX];
        if (std::snprintf(pfad, sizeof pfad, "%s%s", ordner, stelle) >= PATH_MAX) continue;
        if (::access(pfad, R_OK) != 0) continue;
        // Functions are bound when first called, as for any program the system starts: binding
        // all of Qt's at once took 15 ms of every start. A missing library or a damaged file is
        // still found here.
        programm = ::dlopen(pfad, RTLD_LAZY | RTLD_LOCAL);
        if (programm) break;
        const char* meldung = ::dlerror();
        speicher = speicher || Speichermangel(meldung);
        std::fprintf(stderr, "PC-Tastrolix: %s\n", meldung);
    }
    return programm;
}
}  // namespace

int main(int argc, char* argv[]) {
    sigset_t ende;
    sigemptyset(&ende);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ende, signal);
    ::sigprocmask(SIG_BLOCK, &ende, nullptr);

    bool speicher = false;
    void* programm = Programm_laden(speicher);
    const auto start =
        programm ? reinterpret_cast<Programm>(::dlsym(programm, "Tastrolix_ausfuehren")) : nullptr;
    if (!start && speicher) {
        std::fputs(
            "PC-Tastrolix: Der Arbeitsspeicher reicht nicht, um das Programm zu laden. Schließen "
            "Sie andere Programme, oder heben Sie eine Speichergrenze auf (etwa ulimit -v).\n",
            stderr);
        return 2;
    }
    if (!start) {
        std::fputs(
            "PC-Tastrolix: Das Programm ist unvollständig installiert; die "
            "Datei " TASTROLIX_PROGRAMMDATEI " fehlt oder ist beschädigt.\n",
            stderr);
        return 2;
    }
    return start(argc, argv);
}
