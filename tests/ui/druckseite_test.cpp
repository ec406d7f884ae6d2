// A page on paper, painted with glyph runs, puts every glyph exactly where drawing each character
// alone at its cell as text puts it, in the same ink, on the same background boxes: the record of
// both ways on the same sheet is the same, shape for shape, to the last bit of every coordinate.
// Drawn alone, a character is set in the face chosen for it, as the screen sets it: on the
// typewriter face's baseline, over a box of the typewriter face's height.

#include <QFontMetricsF>
#include <QPainter>

#include "Einzeldruck.h"
#include "Fensterhilfen.h"
#include "Malprotokoll.h"
#include "ausgabe/Druckseite.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "bedienteile/Farben.h"
#include "bedienteile/Zeichenschrift.h"
#include "model/Farbband.h"

namespace {
struct Seitenfall {
    const char* name;
    int spalten_max, zeilen_max;
    int zeilenschritt;  // every how many lines are filled
    int rand_links;
    Farbe papier;
    Druckflaeche flaeche;
    std::uint8_t schrift;  // index into the font table
};

// Every ribbon colour (5 and 6 keep the ink before them), bold, italic, marked, a tab and a
// carriage return, a combining accent alone, letters of other scripts (right to left too) and a
// character no installed face may have; runs of one style and single changes between them. Every
// `schritt`-th line and the last are filled; the page's 59 overstrikes take the entries from
// `erster_x` on.
void Seite_fuellen(Zustand& z, int seite, int schritt, int erster_x = 1) {
    const QString text = QString::fromUtf8("Tippen, tippen: ÄÖÜß€§ ΩЖ中א\t\r\u0301\U0001F600x.");
    const std::uint8_t attribute[] = {0, 1, 2 | 8,  3 | 16,     4 | 24,
                                      5, 6, 7 | 32, 1 | 8 | 32, 0 | 16};
    const int erste = z.Zeile_im_Feld(seite, 0);
    for (int zeile = 0; zeile <= z.Zeilen_max; ++zeile) {
        if (zeile % schritt != 0 && zeile != z.Zeilen_max) continue;
        for (int c = 0; c <= z.Spalten_max; ++c) {
            const qsizetype i = (zeile * 3 + c) % (text.size() + 5);
            if (i >= text.size() || (zeile + c) % 11 == 0) continue;  // blanks between
            z.BuchstabenFeld(erste + zeile, c) = {text[i].unicode(),
                                                  attribute[(zeile + c / 4) % 10]};
        }
    }
    for (int i = 1; i < 60; ++i) {
        z.XFeld[static_cast<std::size_t>(erster_x + i - 1)] = {
            i % 5 ? u'/' : u'Ä', static_cast<std::uint8_t>(i % 8 | (i % 3) << 3),
            (i * 13) % (z.Spalten_max + 1), (i * 7) % (z.Zeilen_max + 1), seite};
    }
}

std::vector<Malstueck> Aufzeichnen(const Zustand& z, const Druckflaeche& f, bool zeichenweise,
                                   int seite = 2) {
    Protokollblatt blatt;
    {
        QPainter maler(&blatt);
        if (zeichenweise) {
            Zeichenweise_malen(z, seite, maler, f);
        } else {
            Seitenmaler(z, maler, f).Seite_malen(seite);
        }
    }
    return blatt.maler.Ergebnis();
}

QString Beschreibung(const Malstueck& s) {
    QString text = QStringLiteral("%1 %2:").arg(s.kasten ? "Kasten" : "Glyphe").arg(s.farbe, 0, 16);
    for (std::size_t i = 0; i < std::min<std::size_t>(s.punkte.size(), 3); ++i) {
        text += QStringLiteral(" (%1, %2)")
                    .arg(s.punkte[i].x(), 0, 'g', 17)
                    .arg(s.punkte[i].y(), 0, 'g', 17);
    }
    return text;
}

// Two records are the same, piece for piece; `was` names the case.
void Gleiche_Protokolle(const std::vector<Malstueck>& einzeln, const std::vector<Malstueck>& laeufe,
                        const QString& was) {
    QVERIFY2(einzeln.size() > 500, qPrintable(was));
    const auto [a, n] =
        std::mismatch(einzeln.begin(), einzeln.end(), laeufe.begin(), laeufe.end(),
                      [](const Malstueck& x, const Malstueck& y) { return x.gleich(y); });
    QVERIFY2(a == einzeln.end() && n == laeufe.end(),
             qPrintable(QStringLiteral("%1 (%2 und %3 Stücke): erwartet %4, gemalt %5")
                            .arg(was)
                            .arg(einzeln.size())
                            .arg(laeufe.size())
                            .arg(a == einzeln.end() ? QString() : Beschreibung(*a),
                                 n == laeufe.end() ? QString() : Beschreibung(*n))));
}

// The page printed both ways gives the same record.
void Beide_Wege_vergleichen(const Zustand& z, const Druckflaeche& f, const QString& was,
                            int seite = 2) {
    const std::vector<Malstueck> einzeln = Aufzeichnen(z, f, true, seite);
    const std::vector<Malstueck> laeufe = Aufzeichnen(z, f, false, seite);
    Gleiche_Protokolle(einzeln, laeufe, was);
}

// Under the sanitizers, which watch the program's own code and make Qt's text layout several times
// slower, each face sets every fourth block of 8 192 code units, the faces in turn, so that every
// code unit is still set in some face; the release build sets every block in every face.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Blockschritt = 4 * 0x2000;
int Erster_Block(int schrift) {
    return schrift % 4 * 0x2000;
}
#else
constexpr int Blockschritt = 0x2000;
int Erster_Block(int) {
    return 0;
}
#endif

// A page of `spalten` x `zeilen` cells in the face `schrift` (index into the font table), with
// page 2 as the one printed.
void Seite_anlegen(Zustand& z, int spalten_max, int zeilen_max, std::uint8_t schrift) {
    Standardseite_einrichten(z);
    z.Spalten_max = spalten_max;
    z.Zeilen_max = zeilen_max;
    z.Schriftart = Schriftart_von(schrift);
    z.Seitenanzahl = 2;
    BuchstabenFeld_neu(z);
    z.BuchstabenFeld.neu(2 * (z.Zeilen_max + 1), z.Spalten_max + 1);
}
}  // namespace

class DruckseiteTest : public QObject {
    Q_OBJECT

  private slots:
    // The first character set in the process one that no face has: Qt would set a Syriac letter
    // in a Syriac face, whatever face a font names, and keep that face for the font's later
    // letters. On paper it is the typewriter face's mark for a missing glyph, as on the screen,
    // and the letter after it is set in the typewriter face.
    void ersteFehlendeGlypheAusDerSchreibmaschinenschrift() {
        Zustand z;
        Seite_anlegen(z, 14, 3, 0);
        z.XFeld.assign(2, XBuchstabe{});
        z.BuchstabenFeld(z.Zeile_im_Feld(2, 0), 0) = {0x0862, 2 | Attribut::Markiert};
        z.BuchstabenFeld(z.Zeile_im_Feld(2, 2), 1) = {u'a', 2};
        const Druckflaeche f{200, 287, 120, 40, 600};
        const std::vector<Malstueck> einzeln = Aufzeichnen(z, f, true);
        const std::vector<Malstueck> laeufe = Aufzeichnen(z, f, false);
        QCOMPARE(laeufe.size(), einzeln.size());
        for (std::size_t i = 0; i < einzeln.size(); ++i) {
            QVERIFY2(einzeln[i].gleich(laeufe[i]),
                     qPrintable(Beschreibung(einzeln[i]) + " / " + Beschreibung(laeufe[i])));
        }
    }

    void jedeGlypheStehtWoSieStand() {
        const Seitenfall faelle[] = {
            {"A4 Standard", 60, 64, 1, 25, 0xFFFFFF, {200, 287, 118, 118, 1200}, 0},
            // Offsets beyond the margin put the first columns left of the printable area.
            {"negativ links", 60, 64, 1, 0, 0xFFFFFF, {203, 290, 250, 100, 1200}, 4},
            {"301 mal 301", 300, 300, 20, 10, 0xFFFFFF, {200, 287, 0, 0, 1200}, 1},
            {"getöntes Papier, 600 dpi", 80, 70, 2, 12, 0xE0F0FF, {200, 287, 59, 60, 600}, 3},
        };
        for (const Seitenfall& fall : faelle) {
            Zustand z;
            Seite_anlegen(z, fall.spalten_max, fall.zeilen_max, fall.schrift);
            z.Rand_links = fall.rand_links;
            z.Papierfarbe = fall.papier;
            Seite_fuellen(z, 2, fall.zeilenschritt);
            Beide_Wege_vergleichen(z, fall.flaeche, QString::fromUtf8(fall.name));
            if (QTest::currentTestFailed()) return;
        }
    }

    // Pages painted in a row on one device, as a print job paints them: each shows what it shows
    // painted alone, nothing of the page before it (neither its boxes nor its last ink, which
    // colour indices 5 and 6 keep, as the first characters of pages 2 and 3 have them), and none
    // of the overstrikes of the other pages, nor of pages 0 and 4 the document does not have, nor
    // of cells beside the page.
    void seitenNacheinanderJedeFuerSich() {
        Zustand z;
        Seite_anlegen(z, 60, 64, 2);
        z.Seitenanzahl = 3;
        z.BuchstabenFeld.neu(3 * (z.Zeilen_max + 1), z.Spalten_max + 1);
        Seite_fuellen(z, 1, 1, 1);
        Seite_fuellen(z, 2, 3, 60);
        Seite_fuellen(z, 3, 4, 119);
        for (int seite : {2, 3}) z.BuchstabenFeld(z.Zeile_im_Feld(seite, 0), 0) = {u'x', 6};
        z.XFeld[178] = {u'W', 2, 5, 5, 0};
        z.XFeld[179] = {u'W', 2 | Attribut::Markiert, 6, 5, 4};
        // Overstrikes beside the page's cells stay off it too.
        z.XFeld[180] = {u'Q', 1, z.Spalten_max + 1, 3, 2};
        z.XFeld[181] = {u'Q', 1, 3, z.Zeilen_max + 1, 2};
        z.XFeld[182] = {u'Q', 1, -1, 3, 2};
        z.XFeld[183] = {u'Q', 1, 3, -1, 2};
        const Druckflaeche f{200, 287, 118, 118, 1200};
        Protokollblatt blatt;
        QPainter maler(&blatt);
        Seitenmaler seitenmaler(z, maler, f);
        for (int seite = 1; seite <= 3; ++seite) {
            const std::size_t vorher = blatt.maler.stuecke.size();
            seitenmaler.Seite_malen(seite);
            Protokollmaler diese;
            diese.stuecke.assign(blatt.maler.stuecke.begin() + static_cast<long>(vorher),
                                 blatt.maler.stuecke.end());
            Gleiche_Protokolle(Aufzeichnen(z, f, true, seite), diese.Ergebnis(),
                               QStringLiteral("Seite %1 nach den vorigen").arg(seite));
            if (QTest::currentTestFailed()) return;
        }
    }

    // Every UTF-16 code unit lands on paper as the glyph that the face chosen for it draws for it
    // alone, in every face of the font table (each in two styles, all four among them): a page
    // of 4 096 code units at a time, overstruck by the next 4 096 in another style.
    void jedeCodeeinheitWieEinzelnGesetzt() {
        const std::uint8_t stile[] = {0, Attribut::Fett | Attribut::Markiert, Attribut::Kursiv | 2,
                                      Attribut::Fett | Attribut::Kursiv | 4};
        for (std::uint8_t schrift = 0; schrift < Schriftarten_Anzahl; ++schrift) {
            Zustand z;
            Seite_anlegen(z, 63, 63, schrift);
            z.XFeld.assign(4097, XBuchstabe{});
            const std::size_t stil = schrift % 4;
            for (int anfang = Erster_Block(schrift); anfang < 0x10000; anfang += Blockschritt) {
                for (int i = 0; i < 0x1000; ++i) {
                    z.BuchstabenFeld(z.Zeile_im_Feld(2, i / 64), i % 64) = {
                        static_cast<char16_t>(anfang + i), stile[stil]};
                    z.XFeld[static_cast<std::size_t>(i + 1)] = {
                        static_cast<char16_t>(anfang + 0x1000 + i), stile[(stil + 1) % 4], i % 64,
                        i / 64, 2};
                }
                Beide_Wege_vergleichen(z, {200, 287, 118, 118, 300},
                                       QStringLiteral("%1 ab U+%2")
                                           .arg(Schriftart_von(schrift))
                                           .arg(anfang, 4, 16, QChar(u'0')));
                if (QTest::currentTestFailed()) return;
            }
        }
    }
};

TASTROLIX_TEST_MAIN(DruckseiteTest)
#include "druckseite_test.moc"
