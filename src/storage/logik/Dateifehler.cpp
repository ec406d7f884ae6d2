#include "Dateifehler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {
QString Kein_Link() {
    return QString::fromUtf8(
        "Die Datei ist eine symbolische Verknüpfung; durch sie wird nicht geschrieben.");
}

QString Keine_Datei(bool ordner) {
    return ordner ? QString::fromUtf8("An dieser Stelle steht ein Ordner.")
                  : QString::fromUtf8("Die Datei ist keine gewöhnliche Datei.");
}

}  // namespace

std::optional<QString> Schreibziel_pruefen(const QString& pfad) {
    const QFileInfo info(pfad);
    if (info.isSymLink()) return Kein_Link();
    if (info.exists() && !info.isFile()) return Keine_Datei(info.isDir());
    return std::nullopt;
}

QString Fehler_Erstellen(const QString& pfad, const QString& grund) {
    return QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QString Fehler_Oeffnen(const QString& pfad, const QString& grund) {
    return QString::fromUtf8("Datei %1 kann nicht geöffnet werden. %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

Dateifehler Datei_schreiben(const QString& pfad, const QByteArray& inhalt) {
    if (auto grund = Schreibziel_pruefen(pfad)) return Fehler_Erstellen(pfad, *grund);
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return Fehler_Erstellen(pfad, datei.errorString());
    const auto abbrechen = [&](const QString& grund) {
        datei.cancelWriting();
        return Fehler_Erstellen(pfad, grund);
    };
    if (datei.write(inhalt) != inhalt.size()) return abbrechen(datei.errorString());
    // A small file sits in the buffer until here: a full disk shows only now, and commit()
    // would not report it.
    if (!datei.flush()) return abbrechen(datei.errorString());
    // Some file systems find out that the space is missing only when the data reach the disk.
    if (::fsync(datei.handle()) != 0) return abbrechen(qt_error_string(errno));
    if (!datei.commit()) return Fehler_Erstellen(pfad, datei.errorString());
    return std::nullopt;
}

Dateifehler Datei_oeffnen(const QString& pfad, QFile& datei) {
    // Non-blocking, so that a named pipe without a writer cannot hold the program.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fehler_Oeffnen(pfad, qt_error_string(errno));
    struct stat info {};
    const bool bekannt = ::fstat(fd, &info) == 0;
    const int fehler = errno;
    if (!bekannt || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fehler_Oeffnen(
            pfad, bekannt ? Keine_Datei(S_ISDIR(info.st_mode)) : qt_error_string(fehler));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Fehler_Oeffnen(pfad, datei.errorString());
    }
    return std::nullopt;
}

Dateifehler Datei_lesen(const QString& pfad, QByteArray& inhalt, qint64 hoechstens) {
    QFile datei;
    if (Dateifehler f = Datei_oeffnen(pfad, datei)) return f;
    inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError) return Fehler_Oeffnen(pfad, datei.errorString());
    return std::nullopt;
}

Dateifehler Name_pruefen(const QString& ordner, const QString& name, const QString& endung) {
    if (!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    return Fehler_Erstellen(ordner + u'/' + name + endung,
                            QStringLiteral("Ein Name darf weder \"/\" noch \"\\\" noch \"..\" "
                                           "enthalten."));
}

Benutzerpfad Pfad_im_Ordner(const QString& ordner, const QString& name, const QString& endung) {
    if (Dateifehler f = Name_pruefen(ordner, name, endung)) return {{}, f};
    return {ordner + u'/' + name + endung, std::nullopt};
}
