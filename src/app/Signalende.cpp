#include "Signalende.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace {
constexpr std::array Signale{SIGTERM, SIGINT, SIGHUP};
// [0]: written by the handler, [1]: read by the event loop.
int Kanal[2] = {-1, -1};
volatile std::sig_atomic_t Verlangt = 0;

extern "C" void Signal_empfangen(int) {
    const int alt = errno;
    Verlangt = 1;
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
