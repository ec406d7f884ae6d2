#pragma once
// A file written whole or piece by piece (a PDF of many pages, a text page by page, a saved
// document) that replaces its target whole or not at all. The pieces go into a file of our own
// beside the target, in the same folder and so on the same file system, where the final rename is
// atomic. The target is replaced only when every step has succeeded: every write, the flush, the
// sync to the disk, the size on the disk against the bytes written, and a check of the file's end
// that the caller gives (a PDF's end marker). Until then the old file stays as it was, byte for
// byte; a failure, a cancel or the end of the object removes the intermediate file.
//
// The intermediate file is named ".<target's name>.PC-Tastrolix-XXXXXX" and locked while it is
// written. A process that was killed outright (kill -9, a power cut) leaves it behind: the next
// Zieldatei in the same folder removes every such file that no living process holds.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "Dateifehler.h"

class Zieldatei : public QIODevice {
  public:
    explicit Zieldatei(QString ziel);
    ~Zieldatei() override;
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // Refuses a link or anything but a regular file at the target, removes the leftovers of
    // killed writers beside it and creates the intermediate file; the device is then open for
    // writing.
    [[nodiscard]] Dateifehler Anlegen();

    // Why the written file is not what it should be, judged by its last bytes (at most
    // `Schlusslaenge`, read back from the disk); nothing when it is right.
    using Schlusspruefung = std::function<std::optional<QString>(const QByteArray& schluss)>;
    static constexpr int Schlusslaenge = 1024;

    // Writes what is buffered, syncs, compares the size on the disk with the bytes written,
    // checks the end and puts the file in the target's place. After any failure the
    // intermediate file is gone and the target untouched.
    [[nodiscard]] Dateifehler Abschliessen(const Schlusspruefung& pruefen = {});

    // Throws the written bytes away; the target stays as it was.
    void Verwerfen();

    // The path of the intermediate file while it exists.
    QString Zwischenpfad() const { return zwischen_; }

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override;

  private:
    bool Puffer_schreiben();
    Dateifehler Scheitern(const QString& grund);

    QString ziel_;
    QString zwischen_;
    int fd_ = -1;
    std::vector<char> puffer_;
    qint64 geschrieben_ = 0;  // bytes handed to the device
    int fehler_ = 0;          // errno of the first write that failed
};

// The names in a folder as the file system holds them, without "." and ".."; none when it cannot
// be read.
QList<QByteArray> Namen_im_Ordner(const QByteArray& ordner);

// Removes the leftovers of killed writers in `ordner`: the intermediate files of this user that
// no living process holds locked. Gives how many it removed.
int Reste_entfernen(const QString& ordner);

// Why an output is refused that would be the very file being read: the reason for
// Fehler_Erstellen.
QString Grund_Dokument_selbst();

// Whether the two paths name the same file (the same device and inode), whatever links and
// spellings lead there; false when either does not exist.
bool Dieselbe_Datei(const QString& a, const QString& b);
