#include "Zieldatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace {
const QByteArray Kennung = ".PC-Tastrolix-";
constexpr int Zufallslaenge = 6;
constexpr std::size_t Puffergroesse = 256 * 1024;
// Keeps ".<name>.PC-Tastrolix-XXXXXX" within the 255 bytes a name may have.
constexpr int Namenslaenge_max = 200;

// Whether a name in a folder is an intermediate file of ours: ".", a name, the mark, six
// letters or digits.
bool Ist_Zwischenname(const QByteArray& name) {
    const qsizetype marke = name.lastIndexOf(Kennung);
    return name.startsWith('.') && marke > 0 &&
           name.size() - marke - Kennung.size() == Zufallslaenge;
}

// Whether the open file `fd` is the one `pfad` names now.
bool Noch_da(int fd, const QByteArray& pfad) {
    struct stat offen {
    }, benannt{};
    return ::fstat(fd, &offen) == 0 && ::lstat(pfad.constData(), &benannt) == 0 &&
           offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
}

// Writes all of `laenge` bytes; false with errno set when the disk refuses them.
bool Alles_schreiben(int fd, const char* daten, std::size_t laenge) {
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, laenge);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

QString Zufallsteil() {
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString teil;
    for (int i = 0; i < Zufallslaenge; ++i) {
        teil += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(62)]);
    }
    return teil;
}
}  // namespace

QList<QByteArray> Namen_im_Ordner(const QByteArray& ordner) {
    QList<QByteArray> namen;
    DIR* verzeichnis = ::opendir(ordner.constData());
    if (!verzeichnis) return namen;
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const QByteArray name(eintrag->d_name);
        if (name != "." && name != "..") namen << name;
    }
    ::closedir(verzeichnis);
    return namen;
}

int Reste_entfernen(const QString& ordner) {
    const QByteArray pfad = QFile::encodeName(ordner);
    int entfernt = 0;
    for (const QByteArray& name : Namen_im_Ordner(pfad)) {
        if (!Ist_Zwischenname(name)) continue;
        const QByteArray datei = pfad + '/' + name;
        const int fd = ::open(datei.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // Held by a writer that lives: its lock stays until it has finished.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && Noch_da(fd, datei) &&
            ::unlink(datei.constData()) == 0) {
            ++entfernt;
        }
        ::close(fd);
    }
    return entfernt;
}

QString Grund_Dokument_selbst() {
    return QString::fromUtf8(
        "Sie ist das Dokument, aus dem gelesen wird, und ginge dabei verloren.");
}

bool Dieselbe_Datei(const QString& a, const QString& b) {
    struct stat eins {
    }, zwei{};
    return ::stat(QFile::encodeName(a).constData(), &eins) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &zwei) == 0 && eins.st_dev == zwei.st_dev &&
           eins.st_ino == zwei.st_ino;
}

Zieldatei::Zieldatei(QString ziel) : ziel_(std::move(ziel)) {}

Zieldatei::~Zieldatei() {
    Verwerfen();
}

Dateifehler Zieldatei::Anlegen() {
    if (auto grund = Schreibziel_pruefen(ziel_)) return Fehler_Erstellen(ziel_, *grund);
    const QFileInfo info(ziel_);
    const QString ordner = info.absolutePath();
    Reste_entfernen(ordner);
    const QString stamm = ordner + QStringLiteral("/.") + info.fileName().left(Namenslaenge_max) +
                          QString::fromLatin1(Kennung);
    for (int versuch = 0; versuch < 100; ++versuch) {
        const QString pfad = stamm + Zufallsteil();
        const QByteArray name = QFile::encodeName(pfad);
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return Fehler_Erstellen(ziel_, Systemgrund(errno));
        // A cleaner of another process may have taken the file for a leftover between its
        // creation and the lock; then it is gone, and another name is tried.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (!Noch_da(fd, name)) {
            ::close(fd);
            continue;
        }
        struct stat alt {};
        if (::stat(QFile::encodeName(ziel_).constData(), &alt) == 0) {
            ::fchmod(fd, alt.st_mode & 07777);  // the new file keeps the old one's permissions
        }
        fd_ = fd;
        zwischen_ = pfad;
        puffer_.reserve(Puffergroesse);
        QIODevice::open(QIODevice::WriteOnly);
        return std::nullopt;
    }
    return Fehler_Erstellen(ziel_,
                            QStringLiteral("Es gibt keinen freien Namen für die Zwischendatei."));
}

qint64 Zieldatei::writeData(const char* daten, qint64 laenge) {
    if (fd_ < 0 || fehler_ != 0) return -1;
    puffer_.insert(puffer_.end(), daten, daten + laenge);
    if (puffer_.size() >= Puffergroesse && !Puffer_schreiben()) return -1;
    geschrieben_ += laenge;
    return laenge;
}

bool Zieldatei::Puffer_schreiben() {
    if (fehler_ != 0) return false;
    if (!Alles_schreiben(fd_, puffer_.data(), puffer_.size())) {
        fehler_ = errno;
        setErrorString(Systemgrund(fehler_));
        return false;
    }
    puffer_.clear();
    return true;
}

Dateifehler Zieldatei::Scheitern(const QString& grund) {
    Verwerfen();
    return Fehler_Erstellen(ziel_, grund);
}

Dateifehler Zieldatei::Abschliessen(const Schlusspruefung& pruefen) {
    if (fd_ < 0) return Fehler_Erstellen(ziel_, QStringLiteral("Die Zwischendatei fehlt."));
    if (!Puffer_schreiben()) return Scheitern(Systemgrund(fehler_));
    // Some file systems find out that the space is missing only when the data reach the disk.
    if (::fsync(fd_) != 0) return Scheitern(Systemgrund(errno));
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return Scheitern(Systemgrund(errno));
    if (info.st_size != geschrieben_) {
        return Scheitern(QStringLiteral("Auf dem Datenträger stehen %1 statt %2 Bytes.")
                             .arg(info.st_size)
                             .arg(geschrieben_));
    }
    if (pruefen) {
        const qint64 laenge = std::min<qint64>(Schlusslaenge, geschrieben_);
        QByteArray schluss(laenge, '\0');
        // Read back through a descriptor of its own: the one written with is write-only.
        const int lesen = ::open(QFile::encodeName(zwischen_).constData(), O_RDONLY | O_CLOEXEC);
        const bool gelesen =
            lesen >= 0 && ::pread(lesen, schluss.data(), laenge, geschrieben_ - laenge) == laenge;
        const int fehler = errno;
        if (lesen >= 0) ::close(lesen);
        if (!gelesen) return Scheitern(Systemgrund(fehler));
        if (auto grund = pruefen(schluss)) return Scheitern(*grund);
    }
    // A link may have come into the target's place while the file was written.
    if (auto grund = Schreibziel_pruefen(ziel_)) return Scheitern(*grund);
    // The lock goes with the last descriptor; a copy keeps it over the close, whose error counts
    // too, until the file has its name.
    const int halter = ::dup(fd_);
    const int geschlossen = ::close(fd_);
    fd_ = halter;
    if (geschlossen != 0) return Scheitern(Systemgrund(errno));
    if (::rename(QFile::encodeName(zwischen_).constData(), QFile::encodeName(ziel_).constData()) !=
        0) {
        return Scheitern(Systemgrund(errno));
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    zwischen_.clear();
    QIODevice::close();
    return std::nullopt;
}

void Zieldatei::Verwerfen() {
    // Removed while still locked, so that no cleaner sees it unlocked first.
    if (!zwischen_.isEmpty()) ::unlink(QFile::encodeName(zwischen_).constData());
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    zwischen_.clear();
    puffer_.clear();
    if (isOpen()) QIODevice::close();
}
