// The text export's lines for the three extents, the trimming of trailing blank lines, the CR LF
// text and its Windows-1252 bytes; the text file of all pages, written page by page and stopped
// between pages.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "ausgabe/logik/Textexport.h"
#include "storage_Hilfen.h"

namespace {
constexpr int Zeilen = 65;

Zustand Zwei_Seiten() {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 2;
    z.BuchstabenFeld.neu(2 * Zeilen, 61);
    return z;
}
}  // namespace

TEST(Textexport, AktuelleSeiteGanzeZeilenOhneLeereAmEnde) {
    Zustand z = Zwei_Seiten();
    Schreibe(z, 2, 0, "Seite eins");
    Schreibe(z, Zeilen + 40, 3, "Text nach drei Leerzeichen");
    z.XFeld[0] = {u'/', 0, 3, 40, 2};  // overstrikes are not exported
    z.akt_Seite = 2;
    const QStringList seite = Exportzeilen(z, Exportumfang::Aktuelle_Seite);
    ASSERT_EQ(seite.size(), 41);
    for (const QString& zeile : seite) EXPECT_EQ(zeile.size(), 61);
    EXPECT_TRUE(seite[39].trimmed().isEmpty());
    EXPECT_TRUE(seite[40].startsWith(QStringLiteral("   Text nach drei Leerzeichen")));

    // All pages: page 1's lines, then page 2's up to its last line with a character.
    const QStringList alle = Exportzeilen(z, Exportumfang::Alle_Seiten);
    ASSERT_EQ(alle.size(), Zeilen + 41);
    EXPECT_TRUE(alle[2].startsWith(QStringLiteral("Seite eins")));
    // A second page that is empty gives nothing: its blank rows are trailing.
    Schreibe(z, Zeilen + 40, 3, QString(26, u' '));
    EXPECT_EQ(Exportzeilen(z, Exportumfang::Alle_Seiten).size(), 3);
    Schreibe(z, 2, 0, QString(10, u' '));
    EXPECT_TRUE(Exportzeilen(z, Exportumfang::Alle_Seiten).isEmpty());
}

TEST(Textexport, MarkierteZeichenRueckenZusammen) {
    Zustand z = Zwei_Seiten();
    Schreibe(z, 5, 0, "0123456789abcdef");
    for (int c : {3, 4, 5, 10, 11, 12}) z.BuchstabenFeld(5, c).attribut |= Attribut::Markiert;
    const QStringList zeilen = Exportzeilen(z, Exportumfang::Markiert);
    EXPECT_EQ(zeilen, (QStringList{"", "", "", "", "", "345abc"}));
    // In a file each line is followed by an empty one.
    const QStringList datei = Exportzeilen(z, Exportumfang::Markiert, true);
    EXPECT_EQ(datei.size(), 11);
    EXPECT_EQ(datei.last(), QStringLiteral("345abc"));
    EXPECT_TRUE(datei[9].isEmpty());
    // Not for all pages.
    EXPECT_EQ(Exportzeilen(z, Exportumfang::Alle_Seiten, true).size(), 6);
}

TEST(Textexport, CrLfUndWindows1252) {
    EXPECT_EQ(Exporttext({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
    EXPECT_EQ(Exporttext({}), QString());
    QStringList zeilen{"x", "  ", ""};
    memoOptim(zeilen);
    EXPECT_EQ(zeilen, QStringList{"x"});
    EXPECT_EQ(Als_Windows1252(QString::fromUtf8("Grüße für 5 € – „so“\r\n")),
              QByteArray("Gr\xFC\xDF"
                         "e f\xFCr 5 \x80 \x96 \x84so\x93\r\n"));
    // What the code page cannot hold becomes a question mark: Ā, a C1 control, a lone surrogate.
    EXPECT_EQ(Als_Windows1252(QString(QChar(0x0100)) + QChar(0x0085) + QChar(0xD800)),
              QByteArray("???"));
}

namespace {
struct Textdatei : Dateiordner {};

// Four pages: text on the first and third, the second and fourth blank.
Zustand Vier_Seiten() {
    Zustand z = Standardzustand();
    z.Seitenanzahl = 4;
    z.BuchstabenFeld.neu(4 * Zeilen, 61);
    Schreibe(z, 0, 0, QString::fromUtf8("Grüße"));
    Schreibe(z, 2 * Zeilen + 7, 10, QString::fromUtf8("5 € – „so“"));
    return z;
}
}  // namespace

// The file holds what the export of all pages gives, with the blank pages between and without
// those after the text; a document without text gives an empty file.
TEST_F(Textdatei, DieDateiIstDerTextAllerSeiten) {
    Zustand leer = Zwei_Seiten();
    for (const Zustand& z : {Vier_Seiten(), leer}) {
        Schreiben(Datei("aus.txt"), "alt");
        const Textergebnis ergebnis = Textdatei_schreiben(z, Datei("aus.txt"));
        EXPECT_FALSE(ergebnis.abgebrochen);
        EXPECT_EQ(ergebnis.fehler, std::nullopt);
        EXPECT_EQ(Lesen(Datei("aus.txt")),
                  Als_Windows1252(Exporttext(Exportzeilen(z, Exportumfang::Alle_Seiten))));
        EXPECT_EQ(Dateien(), QStringList{"aus.txt"});
    }
    EXPECT_EQ(Lesen(Datei("aus.txt")), QByteArray());
}

// Asked after each page with text: stopped after the first or the last of them, the old file
// stays as it was, and a new one is not made; nothing is left beside it.
TEST_F(Textdatei, EinHaltZwischenDenSeitenLaesstDieAlteDatei) {
    const Zustand z = Vier_Seiten();
    for (const int halt : {1, 3}) {
        for (const bool alt_da : {true, false}) {
            QFile::remove(Datei("aus.txt"));
            if (alt_da) Schreiben(Datei("aus.txt"), "alt");
            int gefragt = 0;
            const Textergebnis ergebnis =
                Textdatei_schreiben(z, Datei("aus.txt"), [&] { return ++gefragt < halt; });
            EXPECT_TRUE(ergebnis.abgebrochen) << halt;
            EXPECT_EQ(ergebnis.fehler, std::nullopt) << halt;
            EXPECT_EQ(gefragt, halt);
            EXPECT_EQ(Dateien(), alt_da ? QStringList{"aus.txt"} : QStringList{}) << halt;
            if (alt_da) {
                EXPECT_EQ(Lesen(Datei("aus.txt")), "alt") << halt;
            }
        }
    }
    int gefragt = 0;
    EXPECT_FALSE(
        Textdatei_schreiben(z, Datei("aus.txt"), [&] { return ++gefragt > 0; }).abgebrochen);
    EXPECT_EQ(gefragt, 3) << "once after each of the three pages up to the last text";
}
