// Names of interim saves: the folder per document, the dated file with its reason, and what the
// restore dialog shows of it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/Dokument.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
const QString Temp = QStringLiteral("/heim/PC-Tastrolix/Temp");
const QDateTime Tick{QDate(2013, 1, 31), QTime(14, 10, 9)};
const QString Brief = QStringLiteral("/heim/Dokumente/2013-01-31 14-05-09 Brief.qxt");
}  // namespace

TEST(Zwischenspeichernamen, OrdnerUndDateiNachDokumentZeitUndGrund) {
    struct Fall {
        QString dateiname, grund, erwartet;
    };
    const Fall faelle[] = {
        {Brief,
         {},
         "/2013-01-31 14-05-09 Brief/2013-01-31 14-10-09 2013-01-31 14-05-09 "
         "Brief_Zwischenspeichern.qxt"},
        {Brief, "Zeile loeschen",
         "/2013-01-31 14-05-09 Brief/2013-01-31 14-10-09 2013-01-31 14-05-09 Brief_Zeile "
         "loeschen.qxt"},
        {{}, {}, "/Ungespeichert/2013-01-31 14-10-09 Ungespeichert_Zwischenspeichern.qxt"},
        // Only the last extension goes, as for every document name.
        {"/x/Notiz.v2.qxt", "Einfuegen", "/Notiz.v2/2013-01-31 14-10-09 Notiz.v2_Einfuegen.qxt"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zwischenspeicher_Datei(Temp, f.dateiname, Tick, f.grund), Temp + f.erwartet)
            << f.grund.toStdString();
        EXPECT_EQ(Zwischenspeicher_Datei(Temp + u'/', f.dateiname, Tick, f.grund),
                  Temp + f.erwartet);
    }
    EXPECT_EQ(Zwischenspeicher_Ordner(Temp, Brief), Temp + "/2013-01-31 14-05-09 Brief");
    // One second, two reasons: two files.
    EXPECT_NE(Zwischenspeicher_Datei(Temp, Brief, Tick, "Zeile loeschen"),
              Zwischenspeicher_Datei(Temp, Brief, Tick));
}

TEST(Zwischenspeichernamen, KurznameAbDemVierzigstenZeichenOhneEndung) {
    EXPECT_EQ(Zwischenspeicher_Kurzname(Zwischenspeicher_Datei(Temp, Brief, Tick)),
              " Brief_Zwischenspeichern");
    EXPECT_EQ(Zwischenspeicher_Kurzname(Zwischenspeicher_Datei(Temp, {}, Tick, "X")),
              "");  // 37 characters in all: nothing from the 40th on
    EXPECT_EQ(Zwischenspeicher_Kurzname(
                  Temp + "/a/2013-01-31 14-10-09 Ungespeichert_Zwischenspeichern.qxt"),
              "henspeichern");
}

// What the restore dialog says while there is nothing to load: when saves are made, in words.
TEST(Zwischenspeichernamen, HinweisOhneSicherungenNenntDenTakt) {
    const QString keine = "Es gibt noch keine Zwischenspeicherungen. ";
    const QString befehle =
        "vor jedem Befehl, der viel Text auf einmal ändert (etwa Zeile löschen oder Einfügen)";
    struct Fall {
        int ms;
        QString takt;
    };
    const Fall faelle[] = {
        {60000, "jede Minute"},      {300000, "alle 5 Minuten"},  {1000, "jede Sekunde"},
        {30000, "alle 30 Sekunden"}, {90000, "alle 90 Sekunden"}, {400, "jede Sekunde"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Hinweis_keine_Zwischenspeicherungen(f.ms),
                  keine + "Das Programm legt " + f.takt +
                      " eine an, solange ein Dokument offen ist, und bei einem gespeicherten "
                      "Dokument auch " +
                      befehle + ".")
            << f.ms;
    }
    EXPECT_EQ(Hinweis_keine_Zwischenspeicherungen(0),
              keine +
                  "Das Speichern nach Zeit ist in den Einstellungen ausgeschaltet; bei einem "
                  "gespeicherten Dokument legt das Programm aber " +
                  befehle + " eine an.");
}

// The interim save is the whole document and loads back as it was; the document keeps its file
// name. A Temp folder that cannot hold the document's folder gives an error and writes nothing.
TEST(Zwischenspeicherschreiben, GanzesDokumentOderFehler) {
    QTemporaryDir heim;
    Zustand z;
    Standardseite_einrichten(z);
    BuchstabenFeld_neu(z);
    z.BuchstabenFeld(3, 2) = {u'Q', 5};
    z.Temppfad = heim.path() + QStringLiteral("/Temp");
    z.Dateiname = heim.path() + QStringLiteral("/2013-01-31 14-05-09 Brief.qxt");
    ASSERT_FALSE(Zwischenspeicher_schreiben(z, Tick, QStringLiteral("Zeile loeschen")));
    const QString datei = Zwischenspeicher_Datei(z.Temppfad, z.Dateiname, Tick, "Zeile loeschen");
    Zustand wieder;
    ASSERT_FALSE(Laden(wieder, datei));
    EXPECT_EQ(Dokument_Bytes(wieder), Dokument_Bytes(z));
    EXPECT_EQ(z.Dateiname, heim.path() + QStringLiteral("/2013-01-31 14-05-09 Brief.qxt"));

    QFile versperrt(heim.path() + QStringLiteral("/Datei"));
    ASSERT_TRUE(versperrt.open(QIODevice::WriteOnly));
    versperrt.close();
    z.Temppfad = versperrt.fileName();
    const Dateifehler fehler = Zwischenspeicher_schreiben(z, Tick);
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->startsWith(QStringLiteral("Datei \""))) << fehler->toStdString();
}
