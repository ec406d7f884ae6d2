#include "Signalende.h"

#include <pthread.h>
#include <semaphore.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {
constexpr std::array Signale{SIGTERM, SIGINT, SIGHUP};
// [0]: written by the handler, [1]: read by the event loop.
int Kanal[2] = {-1, -1};
volatile std::sig_atomic_t Verlangt = 0;

// The watch that ends the process when the ending in order takes too long: the handler posts the
// semaphore, the watch's thread waits on it.
sem_t Wecker;
std::atomic<bool> Wache_steht{false};
std::chrono::milliseconds Wachfrist{};
static_assert(std::atomic<bool>::is_always_lock_free, "used in the signal handler");

extern "C" void Signal_empfangen(int) {
    const int alt = errno;
    Verlangt = 1;
    if (Wache_steht.load(std::memory_order_acquire)) ::sem_post(&Wecker);
    const char zeichen = 1;
    // Non-blocking: with the socket full, an end is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(Kanal[0], &zeichen, 1);
    errno = alt;
}
}  // namespace

void Signale_abfangen() {
    if (Kanal[0] >= 0) return;
    // Without the socket the handler still notes the signal; only the windows would not hear it.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Kanal) != 0) {
        Kanal[0] = Kanal[1] = -1;
    }
    struct sigaction aktion {};
    aktion.sa_handler = Signal_empfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int signal : Signale) ::sigaction(signal, &aktion, nullptr);
    // The program file blocked them until now; one that came meanwhile arrives here.
    sigset_t blockiert;
    sigemptyset(&blockiert);
    for (int signal : Signale) sigaddset(&blockiert, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &blockiert, nullptr);
}

bool Ende_verlangt() {
    return Verlangt != 0;
}

namespace {
[[noreturn]] void* Wachen(void*) {
    while (::sem_wait(&Wecker) != 0) {
    }
    timespec bis{};
    ::clock_gettime(CLOCK_MONOTONIC, &bis);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Wachfrist).count() +
                    static_cast<long long>(bis.tv_nsec);
    bis.tv_sec += static_cast<time_t>(ns / 1'000'000'000);
    bis.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &bis, nullptr) != 0) {
    }
    static constexpr char Text[] =
        "PC-Tastrolix: Das Programm war beschäftigt und konnte nicht rechtzeitig geordnet enden; "
        "es endet jetzt ohne weitere Sicherung. Die bisherigen Zwischenspeicherungen bleiben für "
        "den nächsten Start erhalten.\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, Text, sizeof Text - 1);
    ::_exit(2);
}
}  // namespace

bool Spaetestes_Ende_festlegen(std::chrono::milliseconds frist) {
    static const bool steht = [frist] {
        if (::sem_init(&Wecker, 0, 0) != 0) return false;
        pthread_t faden{};
        // Takes none of the signals itself: it is created while they are blocked, or blocks them.
        sigset_t alle, vorher;
        sigfillset(&alle);
        ::pthread_sigmask(SIG_BLOCK, &alle, &vorher);
        Wachfrist = frist;
        const int fehler = ::pthread_create(&faden, nullptr, Wachen, nullptr);
        ::pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
        if (fehler != 0) return false;
        ::pthread_detach(faden);
        Wache_steht.store(true, std::memory_order_release);
        return true;
    }();
    if (!steht) {
        std::fputs(
            "PC-Tastrolix: Die Wache für das Programmende ließ sich nicht einrichten; ein "
            "Signal zum Beenden wirkt erst, wenn das Programm wieder Eingaben annimmt.\n",
            stderr);
    }
    return steht;
}

Signalende::Signalende(QObject* parent) : QObject(parent) {
    Signale_abfangen();
    if (Kanal[1] < 0) return;
    melder_ = new QSocketNotifier(Kanal[1], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Signalende::Lesen);
}

Signalende::~Signalende() {
    for (int signal : Signale) std::signal(signal, SIG_DFL);
    delete melder_;
    for (int& fd : Kanal) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    Verlangt = 0;
}

void Signalende::Lesen() {
    std::array<char, 64> puffer{};
    while (::read(Kanal[1], puffer.data(), puffer.size()) > 0) {
    }
    emit Ende_angefordert();
}
