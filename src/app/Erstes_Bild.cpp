/*
 * Reports the first picture to a waiting process. An event filter on the whole application watches
 * paint events, and at the first one for an exposed top-level window it queues a call that writes
 * one byte to a file descriptor named in the environment. That call then closes the descriptor,
 * uninstalls the filter and deletes it. Erstes_Bild_melden installs the filter only when the
 * variable holds a number of zero or more.
 */
#include "Erstes_Bild.h"

#include <unistd.h>

#include <cerrno>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace {
class Erstes_Bild : public QObject {
  public:
    Erstes_Bild(int fd, QObject* eltern) : QObject(eltern), fd_(fd) {}

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // gemeldet_ keeps later paints, which may arrive before the queued report runs, from
        // scheduling a second write on a descriptor that is already closed.
        if (ereignis->type() != QEvent::Paint || gemeldet_) return false;
        const auto* fenster = qobject_cast<QWidget*>(objekt);
        if (!fenster || !fenster->isWindow() || !fenster->windowHandle() ||
            !fenster->windowHandle()->isExposed()) {
            return false;
        }
        gemeldet_ = true;
        // Queued: the window's paint and the flush to the screen finish first.
        QMetaObject::invokeMethod(this, &Erstes_Bild::Melden, Qt::QueuedConnection);
        return false;
    }

  private:
    void Melden() {
        const char byte = 1;
        // Only a write interrupted by a signal is retried; any other failure is dropped and the
        // descriptor is closed all the same.
        while (::write(fd_, &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(fd_);
        qApp->removeEventFilter(this);
        deleteLater();
    }

    int fd_;
    bool gemeldet_ = false;
};
}  // namespace

void Erstes_Bild_melden(QApplication& app) {
    bool zahl = false;
    const int fd = qEnvironmentVariableIntValue("TASTROLIX_ERSTES_BILD_FD", &zahl);
    // Programs started from here (a viewer for the manual) are told nothing.
    qunsetenv("TASTROLIX_ERSTES_BILD_FD");
    if (!zahl || fd < 0) return;
    app.installEventFilter(new Erstes_Bild(fd, &app));
}
