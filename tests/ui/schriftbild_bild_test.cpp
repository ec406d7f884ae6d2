// The typed look ("Schriftbild wie auf Papier") on the sheet and on the printed page: every strike
// varies in ink and place within its bounds, the same way at every drawing, after saving and
// reopening, on screen and on paper; the stroke's redraw equals a full drawing; switched off,
// nothing of it remains.

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <functional>

#include "Blattproben.h"
#include "Fensterhilfen.h"
#include "Malprotokoll.h"
#include "app/Programmfenster.h"
#include "ausgabe/Druckseite.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "bench/Grosse_Seite.h"
#include "storage/logik/Dokumentdatei.h"
#include "window/Blattmaler.h"
#include "window/Schreibflaeche.h"

namespace {
// The standard page laid out for a background panel of 1120 x 800.
Zustand Standardblatt(bool schriftbild) {
    Zustand z;
    Standardseite_einrichten(z);
    z.Schriftart = Schriftart_von(0);
    BuchstabenFeld_neu(z);
    blatt_berechnen(z, 1120, 800);
    z.Schriftbild_Papier = schriftbild;
    return z;
}

// Every ink, bold, italic and marked, wide and narrow glyphs, piles of overstrikes on a few cells.
void Bunte_Seite(Zustand& z) {
    Bunte_Zellen(z);
    for (int i = 1; i < 40; ++i) {
        z.XFeld[static_cast<std::size_t>(i)] = {u"/_X-"[i % 4], static_cast<std::uint8_t>(i % 8),
                                                i % 7, (i * 3) % 9, 1};
    }
}

QImage Volle_Zeichnung(const Zustand& z, qreal dpr) {
    Blattmaler maler;
    QImage bild;
    bool markiert = false;
    maler.zeichnen(bild, z, z.Geometrie.Blatt.size(), dpr);
    maler.buchstaben_zeichnen(bild, z, dpr, markiert);
    maler.bereitstellen(bild, bild.rect());
    return bild;
}

// The page as the printer gets it, painted onto a picture of the paper at 300 dots per inch.
constexpr Druckflaeche Papier{210, 297, 0, 0, 300};
QImage Gedruckt(const Zustand& z) {
    QImage bild(qRound(Papier.Breite_mm * Papier.Aufloesung / 25.4),
                qRound(Papier.Hoehe_mm * Papier.Aufloesung / 25.4), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Seitenmaler seite(z, maler, Papier);
    seite.Seite_malen(1);
    return bild;
}

// The ink around a cell: how much of it (darkness summed over the colour channels) and its
// middle, relative to the cell's corner.
struct Tinte {
    double menge = 0;
    QPointF mitte;
};
Tinte Tinte_bei(const QImage& bild, QPointF ecke, double teilung) {
    // Two columns to each side and two lines' worth above and below: cells measured together
    // stand farther apart.
    const QRect bereich =
        QRectF(ecke - QPointF(2 * teilung, 2 * teilung), QSizeF(5 * teilung, 6 * teilung))
            .toAlignedRect() &
        bild.rect();
    Tinte t;
    double sx = 0, sy = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            const double d = 3 * 255 - qRed(p) - qGreen(p) - qBlue(p);
            t.menge += d;
            sx += d * x;
            sy += d * y;
        }
    }
    if (t.menge > 0) t.mitte = QPointF(sx / t.menge, sy / t.menge) - ecke;
    return t;
}

// A medium: the column pitch in its pixels and, for a page, the ink at each cell.
struct Medium {
    const char* name;
    std::function<double(const Zustand&)> teilung;
    std::function<std::function<Tinte(int zeile, int spalte)>(const Zustand&)> messen;
};

Medium Bildschirm(qreal dpr, const char* name) {
    auto teilung = [dpr](const Zustand& z) { return z.Geometrie.Spaltenbreite_px * dpr; };
    return {name, teilung, [=](const Zustand& z) {
                const QImage bild = Volle_Zeichnung(z, dpr);
                const double t = teilung(z);
                return std::function<Tinte(int, int)>([=, g = z.Geometrie](int zeile, int spalte) {
                    const QPointF ecke(qRound(g.Spalten_X[static_cast<std::size_t>(spalte)] * dpr),
                                       qRound(g.Zeilen_Y[static_cast<std::size_t>(zeile)] * dpr));
                    return Tinte_bei(bild, ecke, t);
                });
            }};
}

// The printed page: the ink as it lands on a picture of the paper, its middle from the glyphs'
// outlines as the painter gets them (a picture's pixels would round a glyph's place).
Medium Papierseite() {
    const double pixel = Papier.Aufloesung / 254.0;
    auto teilung = [=](const Zustand& z) {
        return Druckgeometrie_berechnen(z, Papier.Breite_mm, Papier.Hoehe_mm, 0, 0).Spaltenbreite *
               pixel;
    };
    return {"printed page", teilung, [=](const Zustand& z) {
                const QImage bild = Gedruckt(z);
                auto protokoll = std::make_shared<Protokollblatt>();
                {
                    QPainter maler(protokoll.get());
                    Seitenmaler(z, maler, Papier).Seite_malen(1);
                }
                const Druckgeometrie g =
                    Druckgeometrie_berechnen(z, Papier.Breite_mm, Papier.Hoehe_mm, 0, 0);
                const double t = teilung(z);
                return std::function<Tinte(int, int)>([=](int zeile, int spalte) {
                    const QPointF ecke(g.Spalten_X[static_cast<std::size_t>(spalte)] * pixel,
                                       -g.Zeilen_Y[static_cast<std::size_t>(zeile)] * pixel);
                    Tinte tinte = Tinte_bei(bild, ecke, t);
                    const QRectF nah(ecke - QPointF(t, t), QSizeF(3 * t, 4 * t));
                    QPointF summe;
                    int punkte = 0;
                    for (const Malstueck& s : protokoll->maler.stuecke) {
                        if (s.kasten || !nah.contains(s.punkte.front())) continue;
                        for (const QPointF& p : s.punkte) summe += p;
                        punkte += static_cast<int>(s.punkte.size());
                    }
                    tinte.mitte = punkte ? summe / punkte - ecke : QPointF();
                    return tinte;
                });
            }};
}

std::vector<Medium> Medien() {
    return {Bildschirm(1.0, "screen, ratio 1"), Bildschirm(2.0, "screen, ratio 2"), Papierseite()};
}

// Twelve cells far apart from each other.
QPoint Zwoelf_Zellen(int k) {
    return {6 + 8 * (k % 4), 3 + 6 * (k / 4)};  // column, line
}
}  // namespace

class SchriftbildBildTest : public QObject {
    Q_OBJECT

  private slots:
    // Twelve strikes of one letter: switched on, not all alike, each within 40 % of the plain ink
    // and shifted by less than a tenth of a column; switched off, all alike.
    void zwoelfAnschlaegeEinesBuchstabens() {
        for (const Medium& m : Medien()) {
            for (const char16_t buchstabe : {u'm', u'H'}) {
                Zustand schlicht = Standardblatt(false);
                for (int k = 0; k < 12; ++k) {
                    const QPoint c = Zwoelf_Zellen(k);
                    schlicht.BuchstabenFeld(c.y(), c.x()) = {buchstabe, 0};
                }
                Zustand papier = schlicht;
                papier.Schriftbild_Papier = true;
                const auto ohne = m.messen(schlicht);
                const auto mit = m.messen(papier);
                const double teilung = m.teilung(schlicht);
                double kleinste[2] = {1e300, 1e300};
                double groesste[2] = {0, 0};
                for (int k = 0; k < 12; ++k) {
                    const QPoint c = Zwoelf_Zellen(k);
                    const Tinte vorher = ohne(c.y(), c.x());
                    const Tinte jetzt = mit(c.y(), c.x());
                    for (int i = 0; i < 2; ++i) {
                        const double menge = i ? jetzt.menge : vorher.menge;
                        kleinste[i] = std::min(kleinste[i], menge);
                        groesste[i] = std::max(groesste[i], menge);
                    }
                    const QByteArray wo = QByteArray(m.name) + ", cell " + QByteArray::number(k) +
                                          ", " + QString(QChar(buchstabe)).toUtf8();
                    QVERIFY2(vorher.menge > 0, wo);
                    const double anteil = jetzt.menge / vorher.menge;
                    QVERIFY2(anteil >= 0.6 && anteil <= 1.4,
                             wo + ": ink " + QByteArray::number(anteil));
                    const QPointF schub = (jetzt.mitte - vorher.mitte) / teilung;
                    QVERIFY2(std::abs(schub.x()) < 0.1 && std::abs(schub.y()) < 0.1,
                             wo + ": shift " + QByteArray::number(schub.x()) + ", " +
                                 QByteArray::number(schub.y()));
                }
                // Without the typed look the strikes differ at most by where a glyph falls on the
                // printer's pixels; with it, by their pressure.
                QVERIFY2(groesste[0] / kleinste[0] < 1.03, m.name);
                QVERIFY2(groesste[1] / kleinste[1] > 1.1, m.name);
            }
        }
    }

    // Ink on ink is darker: an overstrike of the same letter adds more ink to the cell with the
    // typed look than without it, where the second letter covers the first exactly.
    void ueberschlagGibtMehrTinte() {
        for (const Medium& m : Medien()) {
            auto zuwachs = [&](bool schriftbild, std::uint8_t attribut) {
                Zustand z = Standardblatt(schriftbild);
                z.BuchstabenFeld(5, 10) = {u'X', attribut};
                const double einmal = m.messen(z)(5, 10).menge;
                z.XFeld[1] = {u'X', attribut, 10, 5, 1};
                return m.messen(z)(5, 10).menge / einmal;
            };
            for (const std::uint8_t attribut : {std::uint8_t{0}, std::uint8_t{rot}}) {
                const double mit = zuwachs(true, attribut);
                const double ohne = zuwachs(false, attribut);
                QVERIFY2(mit > ohne + 0.02, QByteArray(m.name) + ": " + QByteArray::number(mit) +
                                                " against " + QByteArray::number(ohne));
            }
        }
    }

    // The look is the document's: two drawings give the same picture, and so does the document
    // saved and opened again; switched off and on again, the first picture comes back whole.
    void gleichesDokumentGleichesBild() {
        Zustand z = Standardblatt(true);
        Bunte_Seite(z);
        Zustand wieder = Standardblatt(true);
        QCOMPARE(Dokument_uebernehmen(wieder, Dokument_Bytes(z)), std::nullopt);
        wieder.Schriftart = z.Schriftart;
        blatt_berechnen(wieder, 1120, 800);
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
            const QImage erste = Volle_Zeichnung(z, dpr);
            QVERIFY(erste == Volle_Zeichnung(z, dpr));
            QVERIFY(erste == Volle_Zeichnung(wieder, dpr));

            Zustand aus = z;
            aus.Schriftbild_Papier = false;
            QVERIFY(erste != Volle_Zeichnung(aus, dpr));

            // One painter, its caches filled by the other look in between.
            Blattmaler maler;
            QImage bild;
            bool markiert = false;
            maler.zeichnen(bild, z, z.Geometrie.Blatt.size(), dpr);
            for (const Zustand* s : {&z, &aus, &z}) {
                maler.buchstaben_zeichnen(bild, *s, dpr, markiert);
                maler.bereitstellen(bild, bild.rect());
                QVERIFY(bild == Volle_Zeichnung(*s, dpr));
            }
        }
        const QImage gedruckt = Gedruckt(z);
        QVERIFY(gedruckt == Gedruckt(z));
        QVERIFY(gedruckt == Gedruckt(wieder));
        Zustand aus = z;
        aus.Schriftbild_Papier = false;
        QVERIFY(gedruckt != Gedruckt(aus));
    }

    // Screen and paper put each strike at the same place of its cell: the shift of every
    // letter's ink, measured in columns on the sheet and on the printed page, agrees to a pixel
    // of the printed page. The sheet is drawn at ratio 4, so that its own pixels hardly blur
    // the measure.
    void bildschirmUndPapierSetzenGleich() {
        const Medium medien[] = {Bildschirm(4.0, "screen, ratio 4"), Papierseite()};
        Zustand schlicht = Standardblatt(false);
        const QString buchstaben = QStringLiteral("HmWiAqg#Ä@/l");
        for (int k = 0; k < 12; ++k) {
            const QPoint c = Zwoelf_Zellen(k);
            schlicht.BuchstabenFeld(c.y(), c.x()) = {buchstaben[k].unicode(),
                                                     static_cast<std::uint8_t>(k % 3 == 0 ? 8 : 0)};
        }
        Zustand papier = schlicht;
        papier.Schriftbild_Papier = true;
        std::function<Tinte(int, int)> ohne[2], mit[2];
        for (int i = 0; i < 2; ++i) {
            ohne[i] = medien[i].messen(schlicht);
            mit[i] = medien[i].messen(papier);
        }
        const double papierteilung = medien[1].teilung(schlicht);
        for (int k = 0; k < 12; ++k) {
            const QPoint c = Zwoelf_Zellen(k);
            QPointF schub[2];
            for (int i = 0; i < 2; ++i) {
                schub[i] = (mit[i](c.y(), c.x()).mitte - ohne[i](c.y(), c.x()).mitte) /
                           medien[i].teilung(schlicht);
            }
            const QPointF abstand = (schub[0] - schub[1]) * papierteilung;
            QVERIFY2(std::abs(abstand.x()) <= 1.0 && std::abs(abstand.y()) <= 1.0,
                     qPrintable(QStringLiteral("%1: %2, %3 pixels apart")
                                    .arg(buchstaben[k])
                                    .arg(abstand.x())
                                    .arg(abstand.y())));
        }
    }

    // A stroke redraws its cell and the delayed redraw what else changed, as without the typed
    // look: the picture always equals a full drawing, also where an overstrike comes or goes under
    // others on its cell (which then lie one place lower or higher among its strikes), on the
    // standard and the largest page, at every ratio.
    void anschlagGleichtVollerZeichnung_data() { Seiten_und_Verhaeltnisse(); }
    void anschlagGleichtVollerZeichnung() {
        QFETCH(bool, gross);
        QFETCH(qreal, dpr);
        Zustand z;
        if (gross) {
            Grosse_Seite_einrichten(z);
            blatt_berechnen(z, 1120, 800);
        } else {
            z = Standardblatt(true);
            Bunte_Seite(z);
        }
        z.Schriftbild_Papier = true;
        Blattmaler maler;
        QImage bild;
        bool markiert = false;
        maler.zeichnen(bild, z, z.Geometrie.Blatt.size(), dpr);
        maler.buchstaben_zeichnen(bild, z, dpr, markiert);
        maler.bereitstellen(bild, QRect(0, 0, bild.width(), bild.height() / 2));

        std::size_t frei = 200;
        const struct {
            const char* was;
            QPoint zelle;  // column, line: struck as a keystroke strikes
            std::function<void(Zustand&)> tun;
        } aenderungen[] = {
            {"a letter",
             {0, 1},
             [](Zustand& s) {
                 s.BuchstabenFeld(1, 0) = {u'a', 0};
             }},
            {"bold red W",
             {1, 1},
             [](Zustand& s) {
                 s.BuchstabenFeld(1, 1) = {u'W', 2 | 8};
             }},
            {"an overstrike on a pile",
             {3, 3},
             [&](Zustand& s) {
                 s.XFeld[frei++] = {u'M', 1, 3, 3, 1};
             }},
            {"a second one there",
             {3, 3},
             [&](Zustand& s) {
                 s.XFeld[frei++] = {u'#', 0, 3, 3, 1};
             }},
            {"the first of the pile gone",
             {3, 3},
             [&](Zustand& s) { s.XFeld[frei - 2] = XBuchstabe{}; }},
            {"the last cell, marked",
             {-1, -1},
             [](Zustand& s) {
                 s.BuchstabenFeld(s.Zeilen_max, s.Spalten_max) = {u'Q', 7 | 8 | 32};
             }},
            {"a character erased",
             {7, 0},
             [](Zustand& s) { s.BuchstabenFeld(0, 7).Zeichen = u' '; }},
            {"an early overstrike freed", {-1, -1}, [](Zustand& s) { s.XFeld[3] = XBuchstabe{}; }},
            {"a whole line gone",
             {-1, -1},
             [](Zustand& s) {
                 for (int c = 0; c <= s.Spalten_max; ++c) s.BuchstabenFeld(6, c) = TBuchstabe{};
             }},
        };
        for (const auto& a : aenderungen) {
            a.tun(z);
            const bool anschlag = a.zelle.x() >= 0;
            if (anschlag) maler.zelle_zeichnen(bild, z, dpr, a.zelle.y(), a.zelle.x());
            maler.buchstaben_zeichnen(bild, z, dpr, markiert);
            maler.bereitstellen(bild, bild.rect());
            QVERIFY2(bild == Volle_Zeichnung(z, dpr), a.was);
            if (anschlag) {
                QVERIFY2(maler.buchstaben_zeichnen(bild, z, dpr, markiert).isEmpty(), a.was);
            }
        }
    }

    // The option on the assistant's page "Einstellungen" takes effect on the open sheet at once.
    void einstellungWirktSofortAufsOffeneBlatt() {
        QTemporaryDir heim;
        Zustand z;
        Soundrecorder ton;
        Programmfenster f(z, ton,
                          Ordnerquellen{heim.path(), {QStringLiteral(TASTROLIX_STARTERBAUM)}});
        f.Assistent.show();
        auto* option =
            f.Assistent.findChild<QCheckBox*>(QStringLiteral("Schriftbild_Papier_Checkbox"));
        QVERIFY(option);
        QCOMPARE(option->text(), QStringLiteral("Schriftbild wie auf Papier"));
        QCOMPARE(option->accessibleName(), option->text());
        QVERIFY(!option->isChecked());
        f.Assistent.findChild<QPushButton*>(QStringLiteral("Dokument_neu"))->click();
        QTRY_VERIFY(f.Tastrolix.isVisible());
        Blatt_abwarten(f.Tastrolix);
        QTest::keyClicks(&f.Tastrolix, QStringLiteral("Mmmm Hhhh"));
        Blatt_abwarten(f.Tastrolix);
        auto* blatt = f.Tastrolix.findChild<Schreibflaeche*>(QStringLiteral("Schreibflaeche"));
        const QImage vorher = blatt->Bild().copy();

        option->setChecked(true);
        QVERIFY(z.Schriftbild_Papier);
        QTRY_VERIFY(blatt->Bild() != vorher);
        option->setChecked(false);
        QVERIFY(!z.Schriftbild_Papier);
        QTRY_VERIFY(blatt->Bild() == vorher);
    }
};

TASTROLIX_TEST_MAIN(SchriftbildBildTest)
#include "schriftbild_bild_test.moc"
