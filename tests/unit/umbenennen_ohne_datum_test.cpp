// Documents whose names lack the date and time part (copied in by hand, or from elsewhere): they
// are renamed as a whole, and the rename question offers their whole name.

#include <gtest/gtest.h>

#include "assistant/logik/Dokumentbefehle.h"
#include "assistant/logik/Dokumenttexte.h"
#include "storage/logik/Dokumentnamen.h"

namespace {
const QString Doku = QStringLiteral("/home/u/Dokumente/PC-Tastrolix/Dokumente");
}  // namespace

TEST(DatumZeitTeil, NurDieGenaueForm) {
    const struct {
        const char* name;
        bool datiert;
    } faelle[] = {
        {"2013-05-01 14-03-59 Brief.qxt", true},
        {"2013-05-01 14-03-59 .qxt", true},
        {"Briefe/2013-05-01 14-03-59 Brief.qxt", true},
        {"Kurz.qxt", false},
        {"2013-05-01 14-03-59.qxt", false},  // no blank after the time
        {"Ein langer Name ohne Datum.qxt", false},
        {"2013-05-01_14-03-59 Brief.qxt", false},
        {"2013-05-01 14:03:59 Brief.qxt", false},
        {"20a3-05-01 14-03-59 Brief.qxt", false},
        {"", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Hat_Datum_Zeit_Teil(QString::fromUtf8(f.name)), f.datiert) << f.name;
    }
}

TEST(Umbenennen, NameOhneDatumWirdGanzErsetzt) {
    const struct {
        const char* alt;
        const char* eingabe;
        const char* neu;
        const char* vorgabe;  // the name the rename question offers
    } faelle[] = {
        {"/Kurz.qxt", "Neu", "/Neu.qxt", "Kurz"},
        {"/Briefe/Ein langer Name ohne Datum.qxt", "Neu", "/Briefe/Neu.qxt",
         "Ein langer Name ohne Datum"},
        {"/2013-05-01 14-03-59.qxt", "Neu", "/Neu.qxt", "2013-05-01 14-03-59"},
        {"/2013-05-01 14-03-59 Brief.qxt", "Neu", "/2013-05-01 14-03-59 Neu.qxt", "Brief"},
    };
    for (const auto& f : faelle) {
        const tNodeInfo alt{false, Doku + QString::fromUtf8(f.alt)};
        const Benutzerpfad neu = Umbenennen_Ziel(alt, QString::fromUtf8(f.eingabe));
        EXPECT_FALSE(neu.Fehler) << f.alt;
        EXPECT_EQ(neu.Pfad, Doku + QString::fromUtf8(f.neu)) << f.alt;
        EXPECT_EQ(Frage_Umbenennen(alt).Vorgabe, QString::fromUtf8(f.vorgabe)) << f.alt;
    }
}
