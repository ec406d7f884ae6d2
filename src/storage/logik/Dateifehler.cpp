/*
 * Gives file failures German texts and wraps opening, reading and writing so that each returns a
 * Dateifehler. Systemgrund words an errno; the two Fehler_ builders put a path and a reason into
 * one sentence. Datei_oeffnen opens with the system's open and fstat, refuses anything but a
 * regular file, then hands the descriptor to a QFile. Datei_lesen reads through it. Name_pruefen
 * and Pfad_im_Ordner reject names that could leave their folder.
 */
#include "Dateifehler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "Zieldatei.h"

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

QString Systemgrund(int fehler) {
    switch (fehler) {
        case ENOSPC:
            return QString::fromUtf8("Auf dem Datenträger ist kein Platz mehr.");
        case EDQUOT:
            return QString::fromUtf8(
                "Der Platz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
        case EFBIG:
            return QString::fromUtf8("Die Datei würde größer, als das System es erlaubt.");
        case EROFS:
            return QString::fromUtf8("Der Datenträger ist schreibgeschützt.");
        case EIO:
            return QString::fromUtf8(
                "Der Datenträger hat einen Lese- oder Schreibfehler gemeldet.");
        case EACCES:
        case EPERM:
            return QString::fromUtf8("Dafür fehlen die Zugriffsrechte.");
        case ENOENT:
            return QString::fromUtf8("Die Datei oder ihr Ordner fehlt.");
        case ENOTDIR:
            return QString::fromUtf8("Ein Teil des Pfades ist kein Ordner.");
        case EISDIR:
            return Keine_Datei(true);
        case ENAMETOOLONG:
            return QString::fromUtf8("Der Name ist zu lang.");
        case EMFILE:
        case ENFILE:
            return QString::fromUtf8("Es sind zu viele Dateien geöffnet.");
        case ENOMEM:
            return QString::fromUtf8("Der Arbeitsspeicher reicht dafür nicht.");
        default:
            // Any errno not listed above is given in the system's own words.
            return qt_error_string(fehler);
    }
}

std::optional<QString> Schreibziel_pruefen(const QString& pfad) {
    const QFileInfo info(pfad);
    // Checked first, because the QFileInfo checks below follow a link, and a link to a regular
    // file would otherwise pass.
    if (info.isSymLink()) return Kein_Link();
    // A path where nothing exists yet may be written, since the file will be created.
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
    Zieldatei datei(pfad);
    // If the temporary device cannot be created, its error is returned and nothing is written.
    if (Dateifehler f = datei.Anlegen()) return f;
    // A write the disk refuses is kept by the device, which then takes nothing more, and
    // reported with its reason when it is closed.
    datei.write(inhalt);
    return datei.Abschliessen();
}

Dateifehler Datei_oeffnen(const QString& pfad, QFile& datei) {
    // Non-blocking, so that a named pipe without a writer cannot hold the program.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is read at once, before any other call can change it.
    if (fd < 0) return Fehler_Oeffnen(pfad, Systemgrund(errno));
    struct stat info {};
    const bool bekannt = ::fstat(fd, &info) == 0;
    // Saved right after fstat, so that close below cannot overwrite the reason.
    const int fehler = errno;
    // Only a regular file passes; a failed fstat gives the system's reason instead of a kind.
    if (!bekannt || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fehler_Oeffnen(pfad,
                              bekannt ? Keine_Datei(S_ISDIR(info.st_mode)) : Systemgrund(fehler));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor was set back to blocking above, so reads wait for data as usual. With
    // AutoCloseHandle the QFile closes the descriptor later, and only when the handover fails is
    // it closed here.
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Fehler_Oeffnen(pfad, datei.errorString());
    }
    return std::nullopt;
}

Dateifehler Datei_lesen(const QString& pfad, QByteArray& inhalt, qint64 hoechstens) {
    QFile datei;
    if (Dateifehler f = Datei_oeffnen(pfad, datei)) return f;
    // A file shorter than the limit simply gives fewer bytes, with no error.
    inhalt = hoechstens < 0 ? datei.readAll() : datei.read(hoechstens);
    // A read error is reported as an opening error.
    if (datei.error() != QFileDevice::NoError) return Fehler_Oeffnen(pfad, datei.errorString());
    return std::nullopt;
}

Dateifehler Name_pruefen(const QString& ordner, const QString& name, const QString& endung) {
    // ".." is refused anywhere in the name, so "a..b" fails too.
    if (!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    // For example, ordner "/d", name "../x" and endung ".qxt" give an error naming "/d/../x.qxt".
    return Fehler_Erstellen(ordner + u'/' + name + endung,
                            QStringLiteral("Ein Name darf weder \"/\" noch \"\\\" noch \"..\" "
                                           "enthalten."));
}

Benutzerpfad Pfad_im_Ordner(const QString& ordner, const QString& name, const QString& endung) {
    // A refused name gives an empty path together with the error.
    if (Dateifehler f = Name_pruefen(ordner, name, endung)) return {{}, f};
    return {ordner + u'/' + name + endung, std::nullopt};
}
