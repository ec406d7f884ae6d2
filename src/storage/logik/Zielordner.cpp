/*
 * Replaces a set of files in a folder by writing them first into a hidden, locked folder inside it
 * and then renaming each one into place. Anlegen must come first: it checks or creates the target
 * folder, checks every target name, sweeps away leftover hidden folders, makes its own with
 * mkdtemp and holds an exclusive flock on a lock file in it through sperre_. Callers write to
 * Zwischenpfad(name) and then call Einsetzen, which checks the places again, renames the files and
 * syncs the folder. Verwerfen runs from the destructor and at the end of Einsetzen; it removes the
 * hidden folder and clears zwischen_, sperre_ and namen_.
 */
#include "Zielordner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "Zieldatei.h"

namespace {
const QByteArray Kennung = ".PC-Tastrolix-Bilder-";
const QByteArray Sperrname = ".sperre";

bool Ist_Zwischenordner(const QByteArray& name) {
    // A match is the prefix followed by exactly the six characters that mkdtemp put in place of
    // XXXXXX; a longer or shorter name with the same prefix is left alone.
    return name.startsWith(Kennung) && name.size() == Kennung.size() + 6;
}

// Removes what a hidden folder holds (files only, never following a link) and the folder.
void Leeren_und_entfernen(const QByteArray& pfad) {
    for (const QByteArray& name : Namen_im_Ordner(pfad)) ::unlink((pfad + '/' + name).constData());
    ::rmdir(pfad.constData());
}

QString Kein_Ordner() {
    return QString::fromUtf8("An seiner Stelle steht etwas anderes als ein Ordner.");
}
}  // namespace

int Zwischenordner_entfernen(const QString& ordner) {
    const QByteArray pfad = QFile::encodeName(ordner);
    int entfernt = 0;
    for (const QByteArray& name : Namen_im_Ordner(pfad)) {
        if (!Ist_Zwischenordner(name)) continue;
        const QByteArray zwischen = pfad + '/' + name;
        struct stat info {};
        // lstat does not follow a link, so a link that carries such a name is skipped, as is
        // anything but a folder and any folder of another user.
        if (::lstat(zwischen.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        const QByteArray sperre = zwischen + '/' + Sperrname;
        const int fd = ::open(sperre.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // A folder whose lock file is not there yet, as between mkdtemp and open in Anlegen, is
        // skipped, so a writer that has just made it keeps it; O_NONBLOCK keeps open from waiting
        // on something that is not a regular file.
        if (fd < 0) continue;
        // Held by a writer that lives: its lock stays until it has finished.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The removal runs while this process holds the lock, which the close below releases.
            Leeren_und_entfernen(zwischen);
            ++entfernt;
        }
        ::close(fd);
    }
    return entfernt;
}

Zielordner::Zielordner(QString ordner) : ordner_(std::move(ordner)) {}

Zielordner::~Zielordner() {
    Verwerfen();
}

QString Zielordner::Pfad(const QString& name) const {
    return ordner_ + QLatin1Char('/') + name;
}

QString Zielordner::Zwischenpfad(const QString& name) const {
    return zwischen_ + QLatin1Char('/') + name;
}

Dateifehler Zielordner::Anlegen(const QStringList& namen) {
    Verwerfen();
    const QByteArray pfad = QFile::encodeName(ordner_);
    struct stat info {};
    if (::stat(pfad.constData(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(pfad.constData(), 0777) != 0) {
            return Fehler_Erstellen(ordner_, Systemgrund(errno));
        }
    } else if (!S_ISDIR(info.st_mode)) {
        return Fehler_Erstellen(ordner_, Kein_Ordner());
    }
    for (const QString& name : namen) {
        if (auto grund = Schreibziel_pruefen(Pfad(name)))
            return Fehler_Erstellen(Pfad(name), *grund);
    }
    // Leftovers are swept before this object's own folder exists, so the sweep cannot take it.
    Zwischenordner_entfernen(ordner_);
    QByteArray vorlage = pfad + '/' + Kennung + "XXXXXX";
    if (!::mkdtemp(vorlage.data())) return Fehler_Erstellen(ordner_, Systemgrund(errno));
    zwischen_ = QFile::decodeName(vorlage);
    const QByteArray sperre = vorlage + '/' + Sperrname;
    sperre_ = ::open(sperre.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (sperre_ < 0 || ::flock(sperre_, LOCK_EX) != 0) {
        // errno is saved first because the unlink, rmdir and close in Verwerfen may change it.
        const int fehler = errno;
        Verwerfen();
        return Fehler_Erstellen(ordner_, Systemgrund(fehler));
    }
    namen_ = namen;
    return std::nullopt;
}

Dateifehler Zielordner::Einsetzen() {
    // All places are looked at before the first file moves; a rename replaces a link that came
    // in the meantime, never writes through it.
    // Verwerfen forgets the names: the message takes its path first.
    for (const QString& name : namen_) {
        const QString ziel = Pfad(name);
        if (auto grund = Schreibziel_pruefen(ziel)) {
            Verwerfen();
            return Fehler_Erstellen(ziel, *grund);
        }
    }
    for (const QString& name : namen_) {
        const QString ziel = Pfad(name);
        if (::rename(QFile::encodeName(Zwischenpfad(name)).constData(),
                     QFile::encodeName(ziel).constData()) != 0) {
            const int fehler = errno;
            Verwerfen();
            return Fehler_Erstellen(ziel, Systemgrund(fehler));
        }
    }
    // The renames last only once the folder is on the disk.
    const int fd =
        ::open(QFile::encodeName(ordner_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // fsync is tried only when open worked; either way errno is read before close can change it.
    const int fehler = fd < 0 || ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    Verwerfen();
    if (fehler != 0) return Fehler_Erstellen(ordner_, Systemgrund(fehler));
    return std::nullopt;
}

void Zielordner::Verwerfen() {
    if (zwischen_.isEmpty()) return;
    Leeren_und_entfernen(QFile::encodeName(zwischen_));
    if (sperre_ >= 0) ::close(sperre_);
    sperre_ = -1;
    zwischen_.clear();
    namen_.clear();
}
