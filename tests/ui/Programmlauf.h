#pragma once
// The program without a window, run as a user runs it from a shell: its status, what it said, and
// the documents it is given.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>

#include "model/Dokument.h"
#include "model/Schrifttabelle.h"
#include "storage/logik/Dokumentdatei.h"

namespace programmlauf {
struct Lauf {
    int status;
    QString ausgabe;
    QString fehler;
};

// The program with its own temporary and runtime folders (so that what it leaves there shows),
// `umgebung` changing its environment, `vorher` run in the child before the program starts.
class Programm {
  public:
    QTemporaryDir temp, laufzeit;
    QProcess prozess;

    explicit Programm(const std::function<void(QProcessEnvironment&)>& umgebung = {},
                      const std::function<void()>& vorher = {}) {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("TMPDIR"), temp.path());
        u.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        if (umgebung) umgebung(u);
        prozess.setProcessEnvironment(u);
        if (vorher) prozess.setChildProcessModifier(vorher);
    }
    ~Programm() {
        if (prozess.state() == QProcess::NotRunning) return;
        prozess.kill();
        prozess.waitForFinished();
    }
    void Starten(const QStringList& argumente) {
        prozess.start(QStringLiteral(TASTROLIX_PROGRAMM), argumente);
        prozess.waitForStarted();
    }
    Lauf Warten() {
        if (!prozess.waitForFinished(60000)) return {-1, {}, {}};
        return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
                QString::fromUtf8(prozess.readAllStandardOutput()),
                fehler_ + QString::fromUtf8(prozess.readAllStandardError())};
    }
    Lauf Ausfuehren(const QStringList& argumente) {
        Starten(argumente);
        return Warten();
    }
    // Runs the program in `ordner` with arguments given as bytes, which QProcess would take for
    // text: the shell's printf makes them from octal escapes.
    Lauf Roh_ausfuehren(const QString& ordner, const QList<QByteArray>& argumente) {
        QString befehl = QStringLiteral("exec \"$0\"");
        for (const QByteArray& argument : argumente) {
            befehl += QStringLiteral(" \"$(printf '");
            for (const char c : argument) {
                befehl += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8,
                                                     QLatin1Char('0'));
            }
            befehl += QStringLiteral("')\"");
        }
        prozess.setWorkingDirectory(ordner);
        prozess.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), befehl, QStringLiteral(TASTROLIX_PROGRAMM)});
        prozess.waitForStarted();
        return Warten();
    }
    // Reads the standard error until it holds `text`; false when the program ended first or a
    // minute passed.
    bool Warten_auf(const QString& text) {
        prozess.setReadChannel(QProcess::StandardError);
        const QDeadlineTimer frist(60000);
        while (!frist.hasExpired()) {
            fehler_ += QString::fromUtf8(prozess.readAllStandardError());
            if (fehler_.contains(text)) return true;
            if (prozess.state() != QProcess::Running) return false;
            prozess.waitForReadyRead(1000);
        }
        return false;
    }
    QStringList Im_Temp() const { return Inhalt(temp.path()); }

    static QStringList Inhalt(const QString& ordner) {
        return QDir(ordner).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

  private:
    QString fehler_;
};

inline QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document of `seiten` standard pages, each line of each page written full.
inline QString Dokument_speichern(const QString& pfad, int seiten) {
    Zustand z;
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    z.Seitenanzahl = seiten;
    z.BuchstabenFeld.neu(seiten * (z.Zeilen_max + 1), z.Spalten_max + 1);
    for (int r = 0; r < z.BuchstabenFeld.Zeilen(); ++r) {
        for (int c = 0; c <= z.Spalten_max; ++c) {
            z.BuchstabenFeld(r, c) = {static_cast<char16_t>(u'a' + (r + c) % 26),
                                      static_cast<std::uint8_t>(c / 8 % 3)};
        }
    }
    if (Speichern(z, pfad)) return {};
    return pfad;
}

// Whether the folder holds exactly these names.
inline bool Nur(const QString& ordner, QStringList namen) {
    namen.sort();
    QStringList da = Programm::Inhalt(ordner);
    da.sort();
    if (da != namen) qWarning("%s", qPrintable(da.join(QStringLiteral(", "))));
    return da == namen;
}
}  // namespace programmlauf
