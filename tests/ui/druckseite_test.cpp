// A page on paper, painted with glyph runs, puts every glyph exactly where drawing each character
// alone at its cell put it, in the same ink, on the same background boxes: the record of both
// ways on the same sheet is the same, shape for shape, to the last bit of every coordinate.

#include <QPainter>

#include "Fensterhilfen.h"
#include "Malprotokoll.h"
#include "ausgabe/Druckseite.h"
#include "bench/Alte_Druckweise.h"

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
// `schritt`-th line and the last are filled.
void Seite_fuellen(Zustand& z, int seite, int schritt) {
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
        z.XFeld[static_cast<std::size_t>(i)] = {
            i % 5 ? u'/' : u'Ä', static_cast<std::uint8_t>(i % 8 | (i % 3) << 3),
            (i * 13) % (z.Spalten_max + 1), (i * 7) % (z.Zeilen_max + 1), seite};
    }
}

std::vector<Malstueck> Aufzeichnen(const Zustand& z, const Druckflaeche& f, bool alt) {
    Protokollblatt blatt;
    {
        QPainter maler(&blatt);
        if (alt) {
            Seite_malen_wie_frueher(z, 2, maler, f);
        } else {
            Seitenmaler(z, maler, f).Seite_malen(2);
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
}  // namespace

class DruckseiteTest : public QObject {
    Q_OBJECT

  private slots:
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
            Standardseite_einrichten(z);
            z.Spalten_max = fall.spalten_max;
            z.Zeilen_max = fall.zeilen_max;
            z.Rand_links = fall.rand_links;
            z.Papierfarbe = fall.papier;
            z.Schriftart = Schriftart_von(fall.schrift);
            z.Seitenanzahl = 2;
            BuchstabenFeld_neu(z);
            z.BuchstabenFeld.neu(2 * (z.Zeilen_max + 1), z.Spalten_max + 1);
            Seite_fuellen(z, 2, fall.zeilenschritt);
            const std::vector<Malstueck> alt = Aufzeichnen(z, fall.flaeche, true);
            const std::vector<Malstueck> neu = Aufzeichnen(z, fall.flaeche, false);
            QVERIFY2(alt.size() > 1000, fall.name);
            const auto [a, n] =
                std::mismatch(alt.begin(), alt.end(), neu.begin(), neu.end(),
                              [](const Malstueck& x, const Malstueck& y) { return x.gleich(y); });
            QVERIFY2(a == alt.end() && n == neu.end(),
                     qPrintable(QStringLiteral("%1 (%2 und %3 Stücke): früher %4, jetzt %5")
                                    .arg(fall.name)
                                    .arg(alt.size())
                                    .arg(neu.size())
                                    .arg(a == alt.end() ? QString() : Beschreibung(*a),
                                         n == neu.end() ? QString() : Beschreibung(*n))));
        }
    }
};

TASTROLIX_TEST_MAIN(DruckseiteTest)
#include "druckseite_test.moc"
