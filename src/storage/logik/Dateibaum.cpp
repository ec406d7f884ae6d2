/*
 * Builds the tree of folders and document files by reading folders with opendir and readdir on
 * their encoded byte names, so names Qt cannot decode are still seen and can be reported. Finden
 * reads one folder, keeps subfolders and the regular files with the right extension, and recurses
 * into each subfolder before adding it. Each level is put into name order before it is returned.
 * Baum_sortieren can later re-sort every level with a locale collation, negated so that siblings
 * stand in descending order.
 */
#include "Dateibaum.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <memory>

namespace {
enum class Art { Ordner, Datei, Anderes };

struct Verzeichniseintrag {
    QByteArray Name;  // as the file system holds it
    Art art;
};

// d_type gives the kind without an extra system call. Only DT_UNKNOWN, from file systems that
// leave it unset, falls through to lstat, which does not follow links, so a link is still Anderes.
Art Art_von(const dirent& e, const QByteArray& pfad) {
    switch (e.d_type) {
        case DT_DIR:
            return Art::Ordner;
        case DT_REG:
            return Art::Datei;
        case DT_UNKNOWN:
            break;
        default:
            return Art::Anderes;  // links, pipes, devices, sockets
    }
    struct stat info {};
    // An entry that cannot be examined is treated as Anderes and is skipped by Finden.
    if (::lstat(pfad.constData(), &info) != 0) return Art::Anderes;
    if (S_ISDIR(info.st_mode)) return Art::Ordner;
    return S_ISREG(info.st_mode) ? Art::Datei : Art::Anderes;
}

// The entries of one folder but its hidden ones, read straight from the file system: the file
// system's own listing leaves out names it cannot decode without a word.
std::vector<Verzeichniseintrag> Eintraege_lesen(const QByteArray& ordner) {
    std::vector<Verzeichniseintrag> eintraege;
    // closedir runs on every way out of this function.
    const std::unique_ptr<DIR, int (*)(DIR*)> verzeichnis(::opendir(ordner.constData()),
                                                          ::closedir);
    // A folder that cannot be opened gives no entries and no error.
    if (!verzeichnis) return eintraege;
    while (const dirent* e = ::readdir(verzeichnis.get())) {
        const QByteArray name(e->d_name);
        // Skips ".", ".." and every hidden name.
        if (name.startsWith('.')) continue;
        eintraege.push_back({name, Art_von(*e, ordner + '/' + name)});
    }
    return eintraege;
}

void Finden(const QString& ordner, bool mit_Dateien, const QString& endung,
            std::vector<Baumeintrag>& ziel, QStringList* unlesbar) {
    const QByteArray endung_roh = QFile::encodeName(endung);
    std::vector<Baumeintrag> gefunden;
    for (const Verzeichniseintrag& e : Eintraege_lesen(QFile::encodeName(ordner))) {
        const bool ordner_eintrag = e.art == Art::Ordner;
        // The size check keeps a file named only ".qxt" out, because it has no name before the
        // extension.
        const bool dokument = mit_Dateien && e.art == Art::Datei && e.Name.endsWith(endung_roh) &&
                              e.Name.size() > endung_roh.size();
        if (!ordner_eintrag && !dokument) continue;
        const QString name = QFile::decodeName(e.Name);
        const QString pfad = ordner + u'/' + name;
        // A name whose decoded text does not encode back to the same bytes is reported, not
        // listed.
        if (QFile::encodeName(name) != e.Name) {
            if (unlesbar) unlesbar->append(pfad);
            continue;
        }
        // The text is the name without its last extension, as for documents.
        const qsizetype punkt = name.lastIndexOf(u'.');
        // punkt > 0 leaves a name beginning with a dot whole. Folders lose their last extension
        // too, so "v1.2" shows as "v1".
        Baumeintrag knoten{punkt > 0 ? name.left(punkt) : name, {ordner_eintrag, pfad}, {}};
        // The node gets its whole subtree before it is moved into the list.
        if (ordner_eintrag) Finden(pfad, mit_Dateien, endung, knoten.Kinder, unlesbar);
        gefunden.push_back(std::move(knoten));
    }
    // Name order, letter case ignored first: what the later sort finds equal keeps this order.
    std::sort(gefunden.begin(), gefunden.end(), [](const Baumeintrag& a, const Baumeintrag& b) {
        const int ohne_fall = QString::compare(a.Info.Name, b.Info.Name, Qt::CaseInsensitive);
        return ohne_fall != 0 ? ohne_fall < 0 : a.Info.Name < b.Info.Name;
    });
    // Entries are appended, so whatever ziel already held stays in front of them.
    for (Baumeintrag& e : gefunden) ziel.push_back(std::move(e));
}
}  // namespace

std::vector<Baumeintrag> Dateipfade_Finden(const QString& ordner, bool mit_Dateien,
                                           const QString& endung, QStringList* unlesbar) {
    std::vector<Baumeintrag> baum;
    if (ordner.isEmpty()) return baum;
    // Only one trailing slash is dropped, and "/" is kept, so "/tmp/" gives paths like "/tmp/a"
    // rather than "/tmp//a".
    const QString basis = ordner.size() > 1 && ordner.endsWith(u'/') ? ordner.chopped(1) : ordner;
    Finden(basis, mit_Dateien, endung, baum, unlesbar);
    return baum;
}

int Pfad_ListeCompare(const QCollator& sortierung, const QString& text1, const QString& text2) {
    // Negating the comparison turns ascending collation into descending order.
    return -sortierung.compare(text1, text2);
}

QCollator Baumsortierung() {
    QCollator sortierung{QLocale()};
    sortierung.setCaseSensitivity(Qt::CaseSensitive);
    return sortierung;
}

void Baum_sortieren(std::vector<Baumeintrag>& baum, const QCollator& sortierung) {
    // Stable, so equal texts keep the name order that Finden gave them.
    std::stable_sort(baum.begin(), baum.end(),
                     [&sortierung](const Baumeintrag& a, const Baumeintrag& b) {
                         return Pfad_ListeCompare(sortierung, a.Text, b.Text) < 0;
                     });
    for (Baumeintrag& e : baum) Baum_sortieren(e.Kinder, sortierung);
}
