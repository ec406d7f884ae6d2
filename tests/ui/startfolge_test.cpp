// The start's order: the assistant is painted before the other windows and the sound player are
// made; a sound asked for before the player is there is skipped; the end never waits without
// limit for a player that hangs; the program reports its first painted window where the
// environment asks for it (the start benchmark's measure offscreen).

#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <future>

#include "Fensterhilfen.h"
#include "app/Programmfenster.h"
#include "app/Spaete_Soundausgabe.h"
#include "assistant/TDokumentseite.h"
#include "assistant/TEinstellungsseite.h"
#include "assistant/TVorlageneditor.h"
#include "assistant/TVorlagenseite.h"

namespace {
// A sound output that is made only when the test lets it; it records what it plays.
struct Gehaltene_Ausgabe {
    std::promise<void> freigabe;
    std::shared_future<void> frei = freigabe.get_future().share();
    std::atomic<int> gemacht{0};
    Soundrecorder* ausgabe = nullptr;

    Spaete_Soundausgabe::Hersteller hersteller() {
        return [this] {
            frei.wait();
            ++gemacht;
            auto neu = std::make_unique<Soundrecorder>();
            ausgabe = neu.get();
            return std::unique_ptr<Soundausgabe>(std::move(neu));
        };
    }
};

// A sound library that hangs on a sound server which accepts the connection and never answers:
// in making the output, or in closing it, until the test lets it go.
struct Haengender_Spieler {
    struct Ausgabe : Soundrecorder {
        std::shared_future<void> frei;
        std::shared_ptr<std::atomic<bool>> geschlossen;
        ~Ausgabe() override {
            frei.wait();
            *geschlossen = true;
        }
    };
    std::promise<void> freigabe;
    std::shared_future<void> frei = freigabe.get_future().share();
    std::shared_ptr<std::atomic<bool>> geschlossen = std::make_shared<std::atomic<bool>>(false);

    Spaete_Soundausgabe::Hersteller hersteller(bool haengt_beim_Machen) {
        return [frei = frei, geschlossen = geschlossen, haengt_beim_Machen] {
            if (haengt_beim_Machen) frei.wait();
            auto neu = std::make_unique<Ausgabe>();
            neu->frei = frei;
            neu->geschlossen = geschlossen;
            return std::unique_ptr<Soundausgabe>(std::move(neu));
        };
    }
};
}  // namespace

class StartfolgeTest : public QObject {
    Q_OBJECT

  private slots:
    void einKlangVorDemSpielerWirdUebersprungenDanachGespielt() {
        Gehaltene_Ausgabe h;
        Spaete_Soundausgabe ton(h.hersteller());
        ton.abspielen(1, 100);  // not even being made yet
        ton.anlegen();
        ton.anlegen();  // once is enough
        ton.abspielen(2, 200);
        ton.Wagenruecklauf_abspielen(3, 300);
        QVERIFY(!ton.bereit());
        h.freigabe.set_value();
        QTRY_VERIFY(ton.bereit());
        ton.abspielen(11, 400);
        ton.Wagenruecklauf_abspielen(2, 500);
        QCOMPARE(h.gemacht.load(), 1);
        const std::vector<std::pair<int, std::uint16_t>> erwartet{{11, 400}, {7, 500}};
        QCOMPARE(h.ausgabe->gespielt, erwartet);
        QCOMPARE(h.ausgabe->wegstufen, std::vector<int>{2});
    }

    void ohneHerstellerBleibtEsStill() {
        Spaete_Soundausgabe ton({});
        ton.anlegen();
        ton.abspielen(1, 100);
        QVERIFY(!ton.bereit());
    }

    // Closing waits at most the time it is given, whether the library hangs in making the output
    // or in closing it; what was asked meanwhile returned at once, nothing plays once it is being
    // closed, and the output is closed once the library lets go.
    void dasSchliessenWartetNieOhneGrenze() {
        for (const bool haengt_beim_Machen : {true, false}) {
            Haengender_Spieler h;
            Spaete_Soundausgabe ton(h.hersteller(haengt_beim_Machen));
            ton.anlegen();
            if (!haengt_beim_Machen) QTRY_VERIFY(ton.bereit());
            ton.abspielen(1, 100);
            QVERIFY(!ton.schliessen(std::chrono::milliseconds(20)));
            QVERIFY(!ton.bereit());
            ton.abspielen(2, 200);
            ton.anlegen();  // a closed output is not made again
            QVERIFY(!*h.geschlossen);
            h.freigabe.set_value();
            QVERIFY(ton.schliessen(std::chrono::seconds(20)));
            QVERIFY(*h.geschlossen);
        }
    }

    // Leaving the output behind ends within its time too, while the library still hangs.
    void dasEndeWartetNichtAufEinenHaengendenSpieler() {
        Haengender_Spieler h;
        {
            Spaete_Soundausgabe ton(h.hersteller(true));
            ton.anlegen();
        }
        QVERIFY(!*h.geschlossen);
        h.freigabe.set_value();
        QTRY_VERIFY(*h.geschlossen);
    }

    void ohneAnlegenIstNichtsZuSchliessen() {
        Spaete_Soundausgabe ton(Haengender_Spieler().hersteller(true));
        QVERIFY(ton.schliessen(std::chrono::milliseconds(0)));
        ton.anlegen();
        QVERIFY(!ton.bereit());
    }

    void derVorlaufSiehtDenAssistentenVorDenAnderenFenstern() {
        QTemporaryDir heim;
        Zustand z;
        Soundrecorder ton;
        int andere_fenster = -1;
        bool assistent_da = false;
        Programmfenster f(z, ton,
                          Ordnerquellen{heim.path(), {QStringLiteral(TASTROLIX_STARTERBAUM)}},
                          [&](TAssistent& assistent) {
                              assistent_da = assistent.findChild<QTabWidget*>() != nullptr;
                              andere_fenster = 0;
                              for (QWidget* w : QApplication::topLevelWidgets()) {
                                  andere_fenster += qobject_cast<TTastrolix*>(w) != nullptr;
                              }
                          });
        QVERIFY(assistent_da);
        QCOMPARE(andere_fenster, 0);
    }

    // Before the first picture only the page shown is made; the others follow before the other
    // windows, and the start then stands where one that made every page at once stands: the
    // window as large, the template loaded.
    void dieAnderenSeitenFolgenDemErstenBild() {
        struct Start {
            QTemporaryDir heim;
            Zustand z;
            Soundrecorder ton;
            std::unique_ptr<Programmfenster> f;
        } vorlauf, ohne;
        const auto seiten = [](TAssistent& a) {
            return QStringList{a.findChild<TVorlagenseite*>() ? "Vorlagenseite" : "",
                               a.findChild<TVorlageneditor*>() ? "Vorlageneditor" : "",
                               a.findChild<TEinstellungsseite*>() ? "Einstellungsseite" : ""}
                .join(u' ')
                .trimmed();
        };
        QString vor_dem_Bild = QStringLiteral("kein Vorlauf");
        const Ordnerquellen starterbaum{{}, {QStringLiteral(TASTROLIX_STARTERBAUM)}};
        vorlauf.f = std::make_unique<Programmfenster>(
            vorlauf.z, vorlauf.ton, Ordnerquellen{vorlauf.heim.path(), starterbaum.Benutzerdateien},
            [&](TAssistent& a) {
                vor_dem_Bild = seiten(a);
                a.show();
                QVERIFY(QTest::qWaitForWindowExposed(&a));
            });
        ohne.f = std::make_unique<Programmfenster>(
            ohne.z, ohne.ton, Ordnerquellen{ohne.heim.path(), starterbaum.Benutzerdateien});
        QCOMPARE(vor_dem_Bild, QString());
        QCOMPARE(seiten(vorlauf.f->Assistent),
                 QStringLiteral("Vorlagenseite Vorlageneditor Einstellungsseite"));
        // The window on screen has grown at once to what the pages made later need.
        QCOMPARE(vorlauf.f->Assistent.size(), ohne.f->Assistent.size());
        // The page shown first is not made a second time.
        QCOMPARE(vorlauf.f->Assistent.findChildren<TDokumentseite*>().size(), 1);
        QCOMPARE(vorlauf.z.Vorlagenname, QStringLiteral("A4 Standard"));
        QCOMPARE(vorlauf.z.Schriftart, ohne.z.Schriftart);
        QCOMPARE(vorlauf.z.Speicherintervall, ohne.z.Speicherintervall);
        QCOMPARE(vorlauf.z.Lautstaerke, ohne.z.Lautstaerke);
    }

    // The real program file, told to report on its standard output: one byte once the assistant
    // is painted, and nothing more; the assistant is then the only window shown.
    void dasProgrammMeldetSeinErstesBild() {
        QTemporaryDir heim;
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"),
                        heim.path() + QStringLiteral("/.config"));
        umgebung.insert(QStringLiteral("TASTROLIX_ERSTES_BILD_FD"), QStringLiteral("1"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(TASTROLIX_PROGRAMM), {});
        QVERIFY(programm.waitForStarted());
        QVERIFY(programm.waitForReadyRead(20000));
        QCOMPARE(programm.readAllStandardOutput(), QByteArray(1, '\1'));
        programm.terminate();
        QVERIFY(programm.waitForFinished(20000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        QCOMPARE(programm.readAllStandardOutput(), QByteArray());
    }
};

TASTROLIX_TEST_MAIN(StartfolgeTest)
#include "startfolge_test.moc"
