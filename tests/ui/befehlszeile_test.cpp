// The program without a window: --txt and --pdf of a stored document, --help, and everything that
// must not destroy a file: a document that is missing or broken, an argument too many, an output
// that is the document itself, a name that is not UTF-8, a full disk, too little memory (to run,
// or to load the program at all), no screen, a signal or kill -9 in the middle of a long PDF or
// text. Each ends with a German message and status 2 (or, for kill -9, with nothing), and the
// output stays as it was, byte for byte; nothing is left in the temporary folder, and what a
// killed run leaves beside its output the next run removes.

#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <functional>

#include "Fensterhilfen.h"
#include "Programmlauf.h"
#include "storage/logik/Dokumentdatei.h"

using namespace programmlauf;

namespace {
// One page of 301 × 301 cells, every one typed in changing inks, some marked.
QString Volle_Seite_speichern(const QString& pfad) {
    Zustand z;
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    z.Spalten_max = z.Zeilen_max = 300;
    BuchstabenFeld_neu(z);
    for (int r = 0; r <= 300; ++r) {
        for (int c = 0; c <= 300; ++c) {
            z.BuchstabenFeld(r, c) = {static_cast<char16_t>(u'A' + (r * 7 + c) % 26),
                                      static_cast<std::uint8_t>((r + c / 5) % 8 | (c % 3) << 5)};
        }
    }
    if (Speichern(z, pfad)) return {};
    return pfad;
}

// The names in a folder as the file system holds them, byte for byte, sorted.
QList<QByteArray> Rohe_Namen(const QString& ordner) {
    QList<QByteArray> namen;
    DIR* verzeichnis = ::opendir(QFile::encodeName(ordner).constData());
    if (!verzeichnis) return namen;
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const QByteArray name(eintrag->d_name);
        if (name != "." && name != "..") namen << name;
    }
    ::closedir(verzeichnis);
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace

class BefehlszeileTest : public QObject {
    Q_OBJECT

  private slots:
    void textUndPdfOhneFenster() {
        QTemporaryDir ordner;
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        BuchstabenFeld_neu(z);
        z.Seitenanzahl = 2;
        z.BuchstabenFeld.neu(2 * 65, 61);
        const QString gruss = QString::fromUtf8("Grüße");
        for (int i = 0; i < gruss.size(); ++i) z.BuchstabenFeld(65, i) = {gruss[i].unicode(), 0};
        const QString dokument = ordner.filePath(QStringLiteral("2013-01-31 14-05-09 Brief.qxt"));
        QVERIFY(!Speichern(z, dokument));

        const QString txt = ordner.filePath(QStringLiteral("brief.txt"));
        Programm text;
        QCOMPARE(text.Ausfuehren({"--txt", txt, dokument}).status, 0);
        const QByteArray bytes = Lesen(txt);
        QVERIFY(bytes.startsWith(QByteArray(61, ' ') + "\r\n"));
        QVERIFY(bytes.endsWith(QByteArray("Gr\xFC\xDF"
                                          "e") +
                               QByteArray(56, ' ') + "\r\n"));

        const QString pdf = ordner.filePath(QStringLiteral("brief.pdf"));
        Programm druck;
        const Lauf lauf = druck.Ausfuehren({"--pdf", pdf, dokument});
        QCOMPARE(lauf.status, 0);
        QVERIFY2(!lauf.fehler.contains(QStringLiteral("geschrieben")), "no progress for 2 pages");
        const QByteArray inhalt = Lesen(pdf);
        QVERIFY(inhalt.startsWith("%PDF"));
        QVERIFY(inhalt.trimmed().endsWith("%%EOF"));
        QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"), 2);
        QVERIFY(Nur(ordner.path(), {"2013-01-31 14-05-09 Brief.qxt", "brief.txt", "brief.pdf"}));
        QVERIFY(text.Im_Temp().isEmpty() && druck.Im_Temp().isEmpty());
    }

    void hilfeUndFehler() {
        Programm hilfe_programm;
        const Lauf hilfe = hilfe_programm.Ausfuehren({"--help"});
        QCOMPARE(hilfe.status, 0);
        QVERIFY(hilfe.ausgabe.startsWith(QStringLiteral("Aufruf: pc-tastrolix")));
        // The build sets the manual beside the program.
        QVERIFY2(hilfe.ausgabe.endsWith(QStringLiteral("/src/Handbuch.pdf\n")),
                 qPrintable(hilfe.ausgabe));
        Programm version_programm;
        const Lauf version = version_programm.Ausfuehren({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.ausgabe, QStringLiteral("PC-Tastrolix Version 1.4.0\n"));

        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("aus.txt"));
        const Lauf fehlt =
            Programm().Ausfuehren({"--txt", ziel, ordner.filePath(QStringLiteral("fehlt.qxt"))});
        QCOMPARE(fehlt.status, 2);
        QVERIFY2(fehlt.fehler.contains(QStringLiteral("kann nicht geöffnet werden")),
                 qPrintable(fehlt.fehler));
        QVERIFY(!QFileInfo::exists(ziel));

        QFile kaputt(ordner.filePath(QStringLiteral("kaputt.qxt")));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein Dokument");
        kaputt.close();
        QCOMPARE(Programm().Ausfuehren({"--pdf", ziel, kaputt.fileName()}).status, 2);
        QVERIFY(!QFileInfo::exists(ziel));
        QCOMPARE(Programm().Ausfuehren({"--pdf", ziel}).status, 2);
        // One argument more than the command takes: refused, nothing written.
        Zustand leer;
        Standardseite_einrichten(leer);
        BuchstabenFeld_neu(leer);
        QVERIFY(!Speichern(leer, ordner.filePath(QStringLiteral("leer.qxt"))));
        for (const char* befehl : {"--txt", "--pdf"}) {
            const Lauf zu_viel =
                Programm().Ausfuehren({befehl, ziel, ordner.filePath(QStringLiteral("leer.qxt")),
                                       QStringLiteral("mehr")});
            QCOMPARE(zu_viel.status, 2);
            QVERIFY2(zu_viel.fehler.contains(
                         QStringLiteral("braucht eine Ausgabedatei und ein Dokument")),
                     qPrintable(zu_viel.fehler));
            QVERIFY(!QFileInfo::exists(ziel));
        }
        QCOMPARE(Programm().Ausfuehren({"--druck"}).status, 2);
    }

    // The document itself as the output, by its name, another spelling of it, a link to it or a
    // second name of the same file, and the document named through a link or a detour with the
    // output at its own name: refused, the document unchanged.
    void dieAusgabeIstNieDasDokument() {
        QTemporaryDir ordner;
        const QString dokument =
            Dokument_speichern(ordner.filePath(QStringLiteral("brief.qxt")), 1);
        QVERIFY(!dokument.isEmpty());
        const QByteArray vorher = Lesen(dokument);
        QVERIFY(QDir().mkpath(ordner.filePath(QStringLiteral("unter"))));
        const QString verweis = ordner.filePath(QStringLiteral("verweis.qxt"));
        const QString umweg = ordner.filePath(QStringLiteral("unter/../brief.qxt"));
        QVERIFY(QFile::link(dokument, verweis));
        QCOMPARE(::link(QFile::encodeName(dokument).constData(),
                        QFile::encodeName(ordner.filePath(QStringLiteral("fest.qxt"))).constData()),
                 0);
        const struct {
            QString ausgabe, dokument;
        } faelle[] = {
            {dokument, dokument}, {umweg, dokument},
            {verweis, dokument},  {ordner.filePath(QStringLiteral("fest.qxt")), dokument},
            {dokument, verweis},  {dokument, umweg},
        };
        for (const char* befehl : {"--txt", "--pdf"}) {
            for (const auto& fall : faelle) {
                const Lauf lauf = Programm().Ausfuehren({befehl, fall.ausgabe, fall.dokument});
                QCOMPARE(lauf.status, 2);
                QVERIFY2(
                    lauf.fehler.contains(
                        QStringLiteral(
                            "Datei \"%1\" kann nicht erstellt werden. Sie ist das Dokument, aus "
                            "dem gelesen wird, und ginge dabei verloren.")
                            .arg(fall.ausgabe)),
                    qPrintable(lauf.fehler));
                QCOMPARE(Lesen(dokument), vorher);
            }
        }
        QVERIFY(QFileInfo(verweis).isSymLink());
    }

    // Files of no more than 20 000 bytes: the new PDF or text does not fit; the reason is named
    // and the old file stays.
    void eineVollePlatteLaesstDieAlteDatei() {
        QTemporaryDir ordner;
        const QString klein = Dokument_speichern(ordner.filePath(QStringLiteral("klein.qxt")), 1);
        const QString gross = Dokument_speichern(ordner.filePath(QStringLiteral("gross.qxt")), 30);
        for (const char* befehl : {"--pdf", "--txt"}) {
            const QString ziel = ordner.filePath(QStringLiteral("gut.") + QString(befehl).mid(2));
            QCOMPARE(Programm().Ausfuehren({befehl, ziel, klein}).status, 0);
            const QByteArray gut = Lesen(ziel);
            QVERIFY(!gut.isEmpty() && gut.size() < 20000);
            Programm voll({}, [] {
                const rlimit grenze{20000, 20000};
                ::setrlimit(RLIMIT_FSIZE, &grenze);
                std::signal(SIGXFSZ, SIG_IGN);
            });
            const Lauf lauf = voll.Ausfuehren({befehl, ziel, gross});
            QCOMPARE(lauf.status, 2);
            QVERIFY2(lauf.fehler.endsWith(
                         QStringLiteral("PC-Tastrolix: Datei \"%1\" kann nicht erstellt werden. "
                                        "Die Datei würde größer, als das System es erlaubt.\n")
                             .arg(ziel)),
                     qPrintable(lauf.fehler));
            QCOMPARE(Lesen(ziel), gut);
            QVERIFY(voll.Im_Temp().isEmpty());
        }
        QVERIFY(Nur(ordner.path(), {"klein.qxt", "gross.qxt", "gut.pdf", "gut.txt"}));
    }

    // The limit of address space at which a one-page PDF of 301 × 301 characters just fits is
    // found by halving; a little below it the page does not fit: a German message, status 2 and
    // the old file as it was, instead of an abort.
    void zuWenigSpeicherBrichtNichtAb() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP(
            "AddressSanitizer reserves terabytes of address space for its shadow memory: "
            "under a limit of the address space the program does not start at all.");
#endif
        QTemporaryDir ordner;
        const QString seite = Volle_Seite_speichern(ordner.filePath(QStringLiteral("voll.qxt")));
        const QString ziel = ordner.filePath(QStringLiteral("voll.pdf"));
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("das alte PDF");
        alt.close();
        const auto mit_grenze = [&](rlim_t mb) {
            Programm p({}, [mb] {
                const rlimit grenze{mb << 20, mb << 20};
                ::setrlimit(RLIMIT_AS, &grenze);
            });
            return p.Ausfuehren({"--pdf", ziel, seite});
        };
        rlim_t zu_wenig = 16, genug = 8192;
        QCOMPARE(mit_grenze(genug).status, 0);
        QFile::remove(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("das alte PDF");
        alt.close();
        while (genug - zu_wenig > 1) {
            const rlim_t mitte = (zu_wenig + genug) / 2;
            const Lauf lauf = mit_grenze(mitte);
            if (lauf.status == 0) {
                genug = mitte;
                QFile::remove(ziel);
                QVERIFY(alt.open(QIODevice::WriteOnly));
                alt.write("das alte PDF");
                alt.close();
            } else {
                zu_wenig = mitte;
            }
        }
        const Lauf knapp = mit_grenze(genug - 2);
        QCOMPARE(knapp.status, 2);
        QVERIFY2(knapp.fehler.contains(QStringLiteral("PC-Tastrolix: Datei \"%1\" kann nicht "
                                                      "erstellt werden. Der Arbeitsspeicher "
                                                      "reicht dafür nicht.")
                                           .arg(ziel)),
                 qPrintable(knapp.fehler));
        QCOMPARE(Lesen(ziel), QByteArray("das alte PDF"));
        QVERIFY(Nur(ordner.path(), {"voll.qxt", "voll.pdf"}));
    }

    // No screen (a cron job, an SSH session): the conversion runs all the same; the windows end
    // with a German message and status 2.
    void ohneBildschirm() {
        QTemporaryDir ordner;
        const QString dokument = Dokument_speichern(ordner.filePath(QStringLiteral("b.qxt")), 1);
        const auto ohne_anzeige = [&ordner](QProcessEnvironment& u) {
            u.remove(QStringLiteral("DISPLAY"));
            u.remove(QStringLiteral("WAYLAND_DISPLAY"));
            u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            u.insert(QStringLiteral("HOME"), ordner.path());
        };
        const QString pdf = ordner.filePath(QStringLiteral("b.pdf"));
        QCOMPARE(Programm(ohne_anzeige).Ausfuehren({"--pdf", pdf, dokument}).status, 0);
        QVERIFY(Lesen(pdf).startsWith("%PDF"));
        QCOMPARE(Programm(ohne_anzeige).Ausfuehren({"--help"}).status, 0);

        const Lauf fenster = Programm(ohne_anzeige).Ausfuehren({});
        QCOMPARE(fenster.status, 2);
        QCOMPARE(fenster.fehler,
                 QStringLiteral("PC-Tastrolix: Es ist kein Bildschirm erreichbar; die Fenster von "
                                "PC-Tastrolix brauchen eine grafische Anzeige. Ohne Anzeige "
                                "schreibt es Dokumente mit --pdf oder --txt in Dateien (siehe "
                                "pc-tastrolix --help).\n"));
    }

    // A long PDF shows its progress every ten pages; SIGTERM, SIGINT or SIGHUP in the middle
    // stop it with the old file as it was and nothing left behind, anywhere.
    void einSignalBeendetOhneReste() {
        QTemporaryDir ordner;
        const QString dokument =
            Dokument_speichern(ordner.filePath(QStringLiteral("lang.qxt")), 2000);
        QVERIFY(!dokument.isEmpty());
        const QString ziel = ordner.filePath(QStringLiteral("aus.pdf"));
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            QFile alt(ziel);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("das alte PDF");
            alt.close();
            Programm p;
            p.Starten({"--pdf", ziel, dokument});
            QVERIFY(
                p.Warten_auf(QStringLiteral("PC-Tastrolix: 10 von 2000 Seiten geschrieben.\n")));
            ::kill(static_cast<pid_t>(p.prozess.processId()), signal);
            const Lauf lauf = p.Warten();
            QCOMPARE(lauf.status, 2);
            QVERIFY2(lauf.fehler.endsWith(
                         QStringLiteral("PC-Tastrolix: Abgebrochen; \"%1\" ist unverändert.\n")
                             .arg(ziel)),
                     qPrintable(lauf.fehler));
            QCOMPARE(Lesen(ziel), QByteArray("das alte PDF"));
            QVERIFY(Nur(ordner.path(), {"lang.qxt", "aus.pdf"}));
            QVERIFY(p.Im_Temp().isEmpty());
        }
    }

    // The text of 2000 pages, stopped by SIGTERM, SIGINT or SIGHUP while it is written: the old
    // file as it was, or none where there was none, and nothing left behind. The program is held
    // (SIGSTOP) once its intermediate file has appeared; the signal comes while less than half of
    // the text is on the disk, so that more pages, and the question after each, are still to come.
    void einSignalBeendetAuchDenTextOhneReste() {
        QTemporaryDir ordner;
        const QString dokument =
            Dokument_speichern(ordner.filePath(QStringLiteral("lang.qxt")), 2000);
        QVERIFY(!dokument.isEmpty());
        const QString ziel = ordner.filePath(QStringLiteral("aus.txt"));
        QCOMPARE(Programm().Ausfuehren({"--txt", ziel, dokument}).status, 0);
        const qint64 ganz = QFileInfo(ziel).size();
        QVERIFY(ganz > 8'000'000);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            for (const bool alt_da : {true, false}) {
                QFile::remove(ziel);
                if (alt_da) {
                    QFile alt(ziel);
                    QVERIFY(alt.open(QIODevice::WriteOnly));
                    alt.write("der alte Text");
                }
                const QStringList vorher = Programm::Inhalt(ordner.path());
                bool mittendrin = false;
                for (int versuch = 0; versuch < 20 && !mittendrin; ++versuch) {
                    Programm p;
                    QFileSystemWatcher waechter({ordner.path()});
                    QSignalSpy geaendert(&waechter, &QFileSystemWatcher::directoryChanged);
                    p.Starten({"--txt", ziel, dokument});
                    const auto pid = static_cast<pid_t>(p.prozess.processId());
                    QString zwischen;
                    const QDeadlineTimer frist(60000);
                    while (zwischen.isEmpty() && p.prozess.state() == QProcess::Running &&
                           !frist.hasExpired()) {
                        geaendert.wait(100);
                        for (const QString& name : Programm::Inhalt(ordner.path())) {
                            if (!vorher.contains(name)) zwischen = ordner.filePath(name);
                        }
                    }
                    if (zwischen.isEmpty()) continue;
                    // Held: until it stands, or ended before the signal reached it.
                    ::kill(pid, SIGSTOP);
                    siginfo_t info{};
                    ::waitid(P_PID, static_cast<id_t>(pid), &info,
                             WSTOPPED | WEXITED | WNOWAIT | __WALL);
                    const QFileInfo stand(zwischen);
                    mittendrin =
                        info.si_code == CLD_STOPPED && stand.exists() && stand.size() < ganz / 2;
                    if (mittendrin) ::kill(pid, signal);
                    ::kill(pid, SIGCONT);
                    const Lauf lauf = p.Warten();
                    if (!mittendrin) continue;
                    QCOMPARE(lauf.status, 2);
                    QVERIFY2(
                        lauf.fehler.endsWith(
                            QStringLiteral("PC-Tastrolix: Abgebrochen; \"%1\" ist unverändert.\n")
                                .arg(ziel)),
                        qPrintable(lauf.fehler));
                    QCOMPARE(Programm::Inhalt(ordner.path()), vorher);
                    if (alt_da) QCOMPARE(Lesen(ziel), QByteArray("der alte Text"));
                    QVERIFY(p.Im_Temp().isEmpty());
                }
                QVERIFY2(mittendrin, "the program was never held while it wrote");
            }
        }
    }

    // A name in bytes that are not UTF-8, for the output or the document (here the Latin-1 of
    // "ärger.qxt"): refused with a German message that shows the bytes, and no file of another
    // name is written. A name in UTF-8 is written exactly as given, even with U+FFFD in it.
    void einNameOhneUtf8FuehrtNieZuEinerAnderenDatei() {
        QTemporaryDir ordner;
        // QTemporaryDir cannot name what is not UTF-8.
        const auto aufraeumen = qScopeGuard([&ordner] {
            for (const QByteArray& name : Rohe_Namen(ordner.path())) {
                ::unlink((QFile::encodeName(ordner.path()) + '/' + name).constData());
            }
        });
        QVERIFY(!Dokument_speichern(ordner.filePath(QStringLiteral("brief.qxt")), 1).isEmpty());
        const QByteArray latin1 = "\xE4rger.qxt";
        QCOMPARE(::link(QFile::encodeName(ordner.filePath(QStringLiteral("brief.qxt"))).constData(),
                        (QFile::encodeName(ordner.path()) + '/' + latin1).constData()),
                 0);
        QList<QByteArray> namen{"brief.qxt", latin1};
        std::sort(namen.begin(), namen.end());
        const QString kein_utf8 = QString::fromUtf8(" Der Name ist kein gültiges UTF-8");
        const struct {
            QByteArray befehl, ziel, dokument;
            QString meldung;
        } faelle[] = {
            {"--txt", "\xFF\xFE.txt", "brief.qxt",
             QStringLiteral("Datei \"\\xFF\\xFE.txt\" kann nicht erstellt werden.")},
            {"--pdf",
             "Gr\xFC\xDF"
             "e.pdf",
             "brief.qxt",
             QString::fromUtf8("Datei \"Gr\\xFC\\xDFe.pdf\" kann nicht erstellt werden.")},
            {"--txt", "aus.txt", latin1,
             QString::fromUtf8("Datei \\xE4rger.qxt kann nicht geöffnet werden.")},
            {"--pdf", "aus.pdf", latin1,
             QString::fromUtf8("Datei \\xE4rger.qxt kann nicht geöffnet werden.")},
        };
        for (const auto& fall : faelle) {
            const Lauf lauf =
                Programm().Roh_ausfuehren(ordner.path(), {fall.befehl, fall.ziel, fall.dokument});
            QCOMPARE(lauf.status, 2);
            QVERIFY2(
                lauf.fehler.startsWith(QStringLiteral("PC-Tastrolix: ") + fall.meldung + kein_utf8),
                qPrintable(lauf.fehler));
            QCOMPARE(Rohe_Namen(ordner.path()), namen);
        }
        const QByteArray utf8 = "\xEF\xBF\xBD\xC3\xA4.txt";
        QCOMPARE(Programm().Roh_ausfuehren(ordner.path(), {"--txt", utf8, "brief.qxt"}).status, 0);
        namen << utf8;
        std::sort(namen.begin(), namen.end());
        QCOMPARE(Rohe_Namen(ordner.path()), namen);
    }

    // Too little memory to load the program proper says so; a program file without its program
    // proper, or beside one that is no library, says that the installation is incomplete.
    void zuWenigSpeicherZumLadenIstKeineLueckeDerInstallation() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP(
            "AddressSanitizer reserves terabytes of address space for its shadow memory: "
            "under a limit of the address space the program does not start at all.");
#endif
        const QString speicher = QString::fromUtf8(
            "PC-Tastrolix: Der Arbeitsspeicher reicht nicht, um das Programm zu laden. Schließen "
            "Sie andere Programme, oder heben Sie eine Speichergrenze auf (etwa ulimit -v).\n");
        const QString unvollstaendig = QString::fromUtf8(
            "PC-Tastrolix: Das Programm ist unvollständig installiert; die Datei "
            "pc-tastrolix-programm.so fehlt oder ist beschädigt.\n");
        // The program file itself needs some 3 MB, the program proper with its libraries more
        // than 60.
        for (const rlim_t mb : {8, 24}) {
            Programm p({}, [mb] {
                const rlimit grenze{mb << 20, mb << 20};
                ::setrlimit(RLIMIT_AS, &grenze);
            });
            const Lauf lauf = p.Ausfuehren({"--version"});
            QCOMPARE(lauf.status, 2);
            QVERIFY2(lauf.fehler.endsWith(speicher), qPrintable(lauf.fehler));
            QVERIFY2(!lauf.fehler.contains(QString::fromUtf8("unvollständig")),
                     qPrintable(lauf.fehler));
        }
        QTemporaryDir ordner;
        const QString allein = ordner.filePath(QStringLiteral("pc-tastrolix"));
        QVERIFY(QFile::copy(QStringLiteral(TASTROLIX_PROGRAMM), allein));
        for (const bool kaputt : {false, true}) {
            if (kaputt) {
                QFile datei(ordner.filePath(QStringLiteral("pc-tastrolix-programm.so")));
                QVERIFY(datei.open(QIODevice::WriteOnly));
                datei.write("keine Bibliothek");
            }
            Programm p;
            p.prozess.start(allein, {QStringLiteral("--version")});
            const Lauf lauf = p.Warten();
            QCOMPARE(lauf.status, 2);
            QVERIFY2(lauf.fehler.endsWith(unvollstaendig), qPrintable(lauf.fehler));
        }
    }

    // kill -9 leaves the intermediate file beside the output, and only there; the next PDF
    // written into that folder removes it.
    void killNeunHinterlaesstNurWasDerNaechsteLaufEntfernt() {
        QTemporaryDir ordner;
        const QString dokument =
            Dokument_speichern(ordner.filePath(QStringLiteral("lang.qxt")), 2000);
        const QString ziel = ordner.filePath(QStringLiteral("aus.pdf"));
        Programm p;
        p.Starten({"--pdf", ziel, dokument});
        QVERIFY(p.Warten_auf(QStringLiteral("PC-Tastrolix: 10 von 2000 Seiten geschrieben.\n")));
        p.prozess.kill();
        QVERIFY(p.prozess.waitForFinished(30000));
        QVERIFY(p.Im_Temp().isEmpty());
        const QStringList reste = Programm::Inhalt(ordner.path());
        QCOMPARE(reste.size(), 2);
        QVERIFY2(reste[0].startsWith(QStringLiteral(".aus.pdf.PC-Tastrolix-")),
                 qPrintable(reste[0]));

        const QString klein = Dokument_speichern(ordner.filePath(QStringLiteral("klein.qxt")), 1);
        QCOMPARE(Programm()
                     .Ausfuehren({"--pdf", ordner.filePath(QStringLiteral("klein.pdf")), klein})
                     .status,
                 0);
        QVERIFY(Nur(ordner.path(), {"lang.qxt", "klein.qxt", "klein.pdf"}));
    }
};

TASTROLIX_TEST_MAIN(BefehlszeileTest)
#include "befehlszeile_test.moc"
