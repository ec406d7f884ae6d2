// The sheet on screen: paper, characters, overstrikes, marking, and the redraw that folds
// requests; and the picture after a single-cell update equals a full drawing.

#include <QElapsedTimer>
#include <QScreen>
#include <QToolButton>
#include <functional>

#include "Blattproben.h"
#include "Fensterhilfen.h"
#include "Statusfelder.h"
#include "bench/Grosse_Seite.h"
#include "window/Blattmaler.h"
#include "window/Schreibflaeche.h"

namespace {
// The colour of a device pixel.
QRgb Geraetepunkt(const QImage& bild, int x, int y) {
    return bild.pixel(x, y) & 0xFFFFFF;
}

// The colour at a point of the sheet in logical pixels, at whatever ratio the screen has.
QRgb Punkt(const QImage& bild, int x, int y) {
    const qreal dpr = bild.devicePixelRatio();
    return Geraetepunkt(bild, qRound(x * dpr), qRound(y * dpr));
}

// A page with every kind of cell: colours, styles, marking, overstrikes, wide glyphs.
void Bunte_Seite(Zustand& z) {
    Bunte_Zellen(z);
    z.BuchstabenFeld(1, 5) = {u' ', 32};  // a marked blank shows nothing
    for (int i = 1; i < 40; ++i) {
        z.XFeld[static_cast<std::size_t>(i)] = {u"/_X-"[i % 4], static_cast<std::uint8_t>(i % 8), i,
                                                (i * 3) % (z.Zeilen_max + 1), 1};
    }
}

// The standard page with every kind of cell, or the largest page fully typed; laid out for a
// background panel of 1120 x 800.
void Seite_anlegen(Zustand& z, bool gross) {
    if (gross) {
        Grosse_Seite_einrichten(z);
    } else {
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        BuchstabenFeld_neu(z);
    }
    blatt_berechnen(z, 1120, 800);
    if (!gross) Bunte_Seite(z);
}

// Draws the whole page with `maler` into `bild`: paper, characters, and the picture handed over;
// whether a marking was drawn goes to `markiert`.
void Ganz_zeichnen(Blattmaler& maler, QImage& bild, const Zustand& z, qreal dpr, bool& markiert) {
    maler.zeichnen(bild, z, z.Geometrie.Blatt.size(), dpr);
    maler.buchstaben_zeichnen(bild, z, dpr, markiert);
    maler.bereitstellen(bild, bild.rect());
}

// A fresh full drawing of the page.
QImage Volle_Zeichnung(const Zustand& z, qreal dpr, bool* markiert = nullptr) {
    QImage bild;
    Blattmaler maler;
    bool m = false;
    Ganz_zeichnen(maler, bild, z, dpr, m);
    if (markiert) *markiert = m;
    return bild;
}
}  // namespace

class BlattTest : public QObject {
    Q_OBJECT

  private slots:
    void leeresBlattHatRahmenRandUndSchreibbereich() {
        Fensterprobe p;
        auto* blatt = p.finde<Schreibflaeche>("Schreibflaeche");
        QVERIFY(blatt->isVisible());
        QCOMPARE(blatt->width(), 1090);
        QCOMPARE(blatt->height(), 1542);
        const QImage& bild = blatt->Bild();
        QCOMPARE(Punkt(bild, 0, 0), 0x808080u);
        QCOMPARE(Geraetepunkt(bild, bild.width() - 1, bild.height() - 1), 0x808080u);
        QCOMPARE(Punkt(bild, 5, 5), 0xFBFBFBu);
        QCOMPARE(Punkt(bild, 129, 300), 0xFBFBFBu);
        QCOMPARE(Punkt(bild, 130, 104), 0xFFFFFFu);
        QCOMPARE(Punkt(bild, 130, 103), 0xFBFBFBu);
        // The writing area ends one column width beyond the right margin (934 + 13).
        QCOMPARE(Punkt(bild, 946, 500), 0xFFFFFFu);
        QCOMPARE(Punkt(bild, 947, 500), 0xFBFBFBu);
        QCOMPARE(Punkt(bild, 500, 1422 + 19), 0xFFFFFFu);
        QCOMPARE(Punkt(bild, 500, 1422 + 20), 0xFBFBFBu);
        // The carriage stands at column 0 on the guide bar.
        QCOMPARE(p.finde<QWidget>("schlitten")->x(), 144);
        QCOMPARE(p.finde<QWidget>("schlitten")->y(), p.finde<QWidget>("waagen")->y());
    }

    void papierOhneFuellungUndGleicheFarben() {
        Fensterprobe p;
        p.z.Rand_fuellen = false;
        p.fenster->zeichnen();
        const QImage& umriss = p.finde<Schreibflaeche>("Schreibflaeche")->Bild();
        QCOMPARE(Punkt(umriss, 5, 5), 0xFFFFFFu);
        QCOMPARE(Punkt(umriss, 130, 300), 0xFBFBFBu);  // the outline
        QCOMPARE(Punkt(umriss, 131, 300), 0xFFFFFFu);

        p.z.Rand_fuellen = true;
        p.z.Randfarbe = p.z.Papierfarbe;
        p.fenster->zeichnen();
        const QImage& schlicht = p.finde<Schreibflaeche>("Schreibflaeche")->Bild();
        QCOMPARE(Punkt(schlicht, 130, 300), 0xFFFFFFu);
        QCOMPARE(Punkt(schlicht, 0, 300), 0x808080u);
    }

    void zweiAnforderungenGebenEineZeichnung() {
        Fensterprobe p;
        const int vorher = p.fenster->Neuzeichnungen();
        p.fenster->zeichne_mit_timer();
        p.fenster->zeichne_mit_timer();
        // Once the single-shot timer has run, no second redraw can follow.
        QTRY_VERIFY(!p.finde<QTimer>("Starttimer")->isActive());
        QCOMPARE(p.fenster->Neuzeichnungen(), vorher + 1);
    }

    void zeichenInIhrerFarbeUndMarkierungSchaltetKnoepfe() {
        Fensterprobe p;
        p.z.BuchstabenFeld(0, 0) = {u'M', Farbindex::rot | Attribut::Fett};
        p.fenster->buchstaben_zeichnen();
        const QImage& bild = p.finde<Schreibflaeche>("Schreibflaeche")->Bild();
        bool rot = false;
        for (int y = 104; y < 124; ++y) {
            for (int x = 130; x < 143; ++x) rot |= Punkt(bild, x, y) == 0xFF0000u;
        }
        QVERIFY(rot);
        QVERIFY(!p.z.Markierung_vorhanden);
        QVERIFY(!p.finde<QToolButton>("Kopieren_Button")->isEnabled());

        p.z.BuchstabenFeld(0, 0).attribut |= Attribut::Markiert;
        p.fenster->buchstaben_zeichnen();
        QVERIFY(p.z.Markierung_vorhanden);
        for (const char* name :
             {"Markierung_ausschalten", "Markierung_loeschen", "Markierung_formatieren",
              "Kopieren_Button", "Ausschneiden_Button"}) {
            QVERIFY2(p.finde<QToolButton>(name)->isEnabled(), name);
        }
        QVERIFY(!p.finde<QToolButton>("Einfuegen_Button")->isEnabled());
    }

    void ueberschlagFremderSeiteBleibtUnsichtbar() {
        Fensterprobe p;
        p.z.XFeld[1] = {u'X', 0, 2, 0, 2};
        p.fenster->zeichnen();
        p.fenster->buchstaben_zeichnen();
        const QImage& bild = p.finde<Schreibflaeche>("Schreibflaeche")->Bild();
        for (int y = 104; y < 124; ++y) {
            for (int x = 157; x < 170; ++x) QCOMPARE(Punkt(bild, x, y), 0xFFFFFFu);
        }
    }

    void seitenwechselVerbirgtDasBlattEineDrittelsekunde() {
        Fensterprobe p;
        auto* blatt = p.finde<QWidget>("Schreibflaeche");
        QElapsedTimer uhr;
        uhr.start();
        p.fenster->Seitenwechsel();
        QVERIFY(!blatt->isVisible());
        QVERIFY(!p.finde<QWidget>("waagen")->isVisible());
        QVERIFY(!p.finde<QWidget>("schlitten")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(blatt->isVisible(), 20000);
        // A third of a second; the desktop's timers may come up to 5 % early.
        QVERIFY2(uhr.elapsed() >= 316, qPrintable(QString::number(uhr.elapsed())));
    }

    void groessenaenderungLegtDasBlattNeuAus() {
        Fensterprobe p;
        auto* blatt = p.finde<QWidget>("Schreibflaeche");
        Ereigniszaehler versteckt(QEvent::Hide);
        blatt->installEventFilter(&versteckt);
        p.fenster->resize(1000, 800);
        QTRY_VERIFY(versteckt.anzahl > 0);
        QTRY_VERIFY_WITH_TIMEOUT(blatt->isVisible(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(p.finde<QWidget>("Schreibflaeche")->width(), 1000 - 30, 1000);
    }

    void vollesBildHatDenGanzenRahmen_data() { Seiten_und_Verhaeltnisse(); }
    void vollesBildHatDenGanzenRahmen() {
        QFETCH(bool, gross);
        QFETCH(qreal, dpr);
        Zustand z;
        Seite_anlegen(z, gross);
        const QImage bild = Volle_Zeichnung(z, dpr);
        const QSize logisch = z.Geometrie.Blatt.size();
        QCOMPARE(bild.size(), QSize(qRound(logisch.width() * dpr), qRound(logisch.height() * dpr)));
        const int r = bild.width() - 1;
        const int u = bild.height() - 1;
        for (const QPoint& p :
             {QPoint(0, 0), QPoint(r, 0), QPoint(0, u), QPoint(r, u), QPoint(r / 2, 0),
              QPoint(r / 2, u), QPoint(0, u / 2), QPoint(r, u / 2)}) {
            QCOMPARE(Geraetepunkt(bild, p.x(), p.y()), 0x808080u);
        }
        // Inside the frame the margin's colour, whatever the ratio.
        QCOMPARE(Geraetepunkt(bild, r - qCeil(dpr), u / 2), 0xFBFBFBu);
        QCOMPARE(Geraetepunkt(bild, r / 2, u - qCeil(dpr)), 0xFBFBFBu);
    }

    void nachgezogenesBildGleichtVollerZeichnung_data() { Seiten_und_Verhaeltnisse(); }
    void nachgezogenesBildGleichtVollerZeichnung() {
        QFETCH(bool, gross);
        QFETCH(qreal, dpr);
        Zustand z;
        Seite_anlegen(z, gross);

        Blattmaler maler;
        QImage bild;
        const QSize groesse = z.Geometrie.Blatt.size();
        bool markiert = false;
        maler.zeichnen(bild, z, groesse, dpr);
        maler.buchstaben_zeichnen(bild, z, dpr, markiert);
        QVERIFY(markiert);
        // The upper half is shown and painted; the lower half is painted later, from the page
        // as the picture records it.
        maler.bereitstellen(bild, QRect(0, 0, bild.width(), bild.height() / 2));
        QVERIFY(!maler.ganz_gemalt());

        // Each change alone, as a keystroke or a command leaves it; then the picture is brought
        // up to date and must equal a fresh full drawing.
        struct Aenderung {
            const char* was;
            std::function<void(Zustand&)> tun;
        };
        std::size_t frei = 100;
        const Aenderung aenderungen[] = {
            {"a letter",
             [](Zustand& s) {
                 s.BuchstabenFeld(1, 0) = {u'a', 0};
             }},
            {"red italic W",
             [](Zustand& s) {
                 s.BuchstabenFeld(1, 1) = {u'W', 2 | 16};
             }},
            {"an overstrike",
             [&](Zustand& s) {
                 s.XFeld[frei++] = {u'X', 1, 0, 0, 1};
             }},
            {"the last cell, marked",
             [](Zustand& s) {
                 s.BuchstabenFeld(s.Zeilen_max, s.Spalten_max) = {u'Q', 7 | 8 | 32};
             }},
            {"a character erased", [](Zustand& s) { s.BuchstabenFeld(0, 7).Zeichen = u' '; }},
            {"an overstrike freed", [](Zustand& s) { s.XFeld[3] = XBuchstabe{}; }},
            {"a marking cleared",
             [](Zustand& s) {
                 for (int c = 0; c <= s.Spalten_max; ++c) s.BuchstabenFeld(3, c).attribut &= 0x1F;
             }},
            {"an umlaut beside a neighbour",
             [](Zustand& s) {
                 s.BuchstabenFeld(2, 10) = {u'\u00c4', 16};
             }},
            {"a whole line gone",
             [](Zustand& s) {
                 for (int c = 0; c <= s.Spalten_max; ++c) s.BuchstabenFeld(6, c) = TBuchstabe{};
             }},
            {"every marking gone",
             [](Zustand& s) {
                 for (int r = 0; r <= s.Zeilen_max; ++r) {
                     for (int c = 0; c <= s.Spalten_max; ++c) {
                         s.BuchstabenFeld(r, c).attribut &= 0x1F;
                     }
                 }
             }},
            {"half the page anew",
             [](Zustand& s) {
                 for (int r = 0; r <= s.Zeilen_max / 2; ++r) {
                     for (int c = 0; c <= s.Spalten_max; ++c) s.BuchstabenFeld(r, c) = {u'#', 4};
                 }
             }},
        };
        for (const Aenderung& a : aenderungen) {
            a.tun(z);
            maler.buchstaben_zeichnen(bild, z, dpr, markiert);
            maler.bereitstellen(bild, bild.rect());
            bool auch_markiert = false;
            QVERIFY2(bild == Volle_Zeichnung(z, dpr, &auch_markiert), a.was);
            QCOMPARE(markiert, auch_markiert);
        }
    }

    // A struck cell is brought onto the picture with its surroundings and the overstrikes on it;
    // an overstrike that comes from another cell is left for the page's update, after which the
    // picture again equals a full drawing.
    void zelleGleichtVollerZeichnung_data() { Seiten_und_Verhaeltnisse(); }
    void zelleGleichtVollerZeichnung() {
        QFETCH(bool, gross);
        QFETCH(qreal, dpr);
        Zustand z;
        Seite_anlegen(z, gross);

        Blattmaler maler;
        QImage bild;
        bool markiert = false;
        z.XFeld[100] = XBuchstabe{};
        Ganz_zeichnen(maler, bild, z, dpr, markiert);

        // Cells at the edges of the page and in its middle.
        for (const QPoint& zelle : {QPoint(0, 1), QPoint(z.Spalten_max, z.Zeilen_max),
                                    QPoint(z.Spalten_max / 2, z.Zeilen_max / 2)}) {
            z.BuchstabenFeld(zelle.y(), zelle.x()) = {u'a', 0};
            QVERIFY(!maler.zelle_zeichnen(bild, z, dpr, zelle.y(), zelle.x()).isEmpty());
            QVERIFY(bild == Volle_Zeichnung(z, dpr));
        }
        z.XFeld[100] = {u'X', 1, 0, 1, 1};
        maler.zelle_zeichnen(bild, z, dpr, 1, 0);
        QVERIFY(bild == Volle_Zeichnung(z, dpr));
        QVERIFY2(maler.buchstaben_zeichnen(bild, z, dpr, markiert).isEmpty(), "nothing left over");

        // The overstrike moves two lines down and is struck there.
        z.BuchstabenFeld(3, 0) = {u'b', 0};
        z.XFeld[100] = {u'X', 1, 0, 3, 1};
        maler.zelle_zeichnen(bild, z, dpr, 3, 0);
        QVERIFY(!maler.buchstaben_zeichnen(bild, z, dpr, markiert).isEmpty());
        QVERIFY(bild == Volle_Zeichnung(z, dpr));
    }

    // Overstrikes are drawn in the order of their list, wherever they stand: where the ink of
    // neighbouring cells overlaps (lines far closer than the characters are high), the later
    // entry lies on top. The same overstrikes listed in the opposite order give another picture.
    void ueberschlaegeInDerReihenfolgeDerListe() {
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        z.Zeilen_max = Positionen_max - 1;
        BuchstabenFeld_neu(z);
        blatt_berechnen(z, 1120, 800);
        auto zeichnung = [&](bool umgekehrt) {
            for (int i = 1; i < 40; ++i) {
                const int zeile = umgekehrt ? 40 - i : i;
                z.XFeld[static_cast<std::size_t>(i)] = {
                    u"WM#@"[zeile % 4], static_cast<std::uint8_t>(zeile % 8), 5, zeile, 1};
            }
            return Volle_Zeichnung(z, 1.0);
        };
        QVERIFY(zeichnung(false) != zeichnung(true));
    }

    // A file or the clipboard may bring any UTF-16 code unit: control characters, combining
    // marks, lone surrogates, glyphs far wider than a cell. Each is drawn without harm, and the
    // picture still equals a full drawing.
    void jedesZeichenWirdGezeichnet() {
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        BuchstabenFeld_neu(z);
        blatt_berechnen(z, 1120, 800);
        const char16_t zeichen[] = {0x0000, 0x0009, 0x0014, 0x0080, 0x00D2, 0x0100, 0x0220,
                                    0x0300, 0x0A00, 0x2000, 0x2020, 0x6400, 0xD800, 0xDFFF,
                                    0xEE20, 0xFB00, 0xFDFD, 0xFF20, 0xFFFC, 0xFFFF};
        Blattmaler maler;
        QImage bild;
        bool markiert = false;
        maler.zeichnen(bild, z, z.Geometrie.Blatt.size(), 1.0);
        int spalte = 0;
        for (char16_t c : zeichen) {
            for (std::uint8_t attribut : {std::uint8_t{0}, std::uint8_t{3 | 8 | 16 | 32}}) {
                z.BuchstabenFeld(spalte % 2 * 30, spalte / 2) = {c, attribut};
                ++spalte;
            }
        }
        maler.buchstaben_zeichnen(bild, z, 1.0, markiert);
        maler.bereitstellen(bild, bild.rect());
        const QImage voll = Volle_Zeichnung(z, 1.0);
        QVERIFY(bild == voll);
    }

    // Every UTF-16 code unit, struck cell by cell, gives the picture a full drawing of the page
    // gives: a character comes from the same glyph of the same face whichever faces were loaded
    // by the time it was drawn (struck in the order of the code units, the first are drawn before
    // the faces the later ones need, the full drawing after). 1 024 code units at a time on the
    // largest page, in every style and ink.
    void jedeCodeeinheitGleichtVollerZeichnung() {
        Zustand z;
        Grosse_Seite_einrichten(z);
        blatt_berechnen(z, 1120, 800);
        const int spalten = z.Spalten_max + 1;
        const int stueck = 0x400;
        const std::uint8_t attribute[] = {0, 1 | 8, 2 | 16, 3 | 24, 4 | 32, 7 | 8 | 16 | 32};
        for (int anfang = 0; anfang < 0x10000; anfang += stueck) {
            Blattmaler maler;
            QImage bild;
            bool markiert = false;
            Ganz_zeichnen(maler, bild, z, 1.0, markiert);
            for (int i = 0; i < stueck; ++i) {
                const int zeile = i / spalten;
                const int spalte = i % spalten;
                const int einheit = anfang + i;
                z.BuchstabenFeld(zeile, spalte) = {static_cast<char16_t>(einheit),
                                                   attribute[einheit % 6]};
                maler.zelle_zeichnen(bild, z, 1.0, zeile, spalte);
            }
            QVERIFY2(bild == Volle_Zeichnung(z, 1.0),
                     qPrintable(QStringLiteral("U+%1 bis U+%2")
                                    .arg(anfang, 4, 16, QChar(u'0'))
                                    .arg(anfang + stueck - 1, 4, 16, QChar(u'0'))));
        }
    }

    // A page of one column and one line would make its character as wide as the paper, and the
    // picture of that character alone hundreds of megabytes: characters stop at a bounded size.
    void riesigeSpaltenZeichnenBegrenzteBuchstaben() {
        Zustand z;
        Standardseite_einrichten(z);
        z.Schriftart = Schriftart_von(0);
        z.Spalten_max = 1;
        z.Zeilen_max = 1;
        BuchstabenFeld_neu(z);
        blatt_berechnen(z, 1120, 800);
        QVERIFY(z.Geometrie.Schriftgroesse > 2 * Blattmaler::Schriftpixel_max);
        z.BuchstabenFeld(0, 0) = {u'M', 0};
        Blattmaler maler;
        QImage bild;
        bool markiert = false;
        Ganz_zeichnen(maler, bild, z, 1.0, markiert);
        QCOMPARE(maler.Schrift(0).pixelSize(), Blattmaler::Schriftpixel_max);
        int oben = bild.height();
        int unten = -1;
        const QRgb papier = bild.pixel(z.Geometrie.Spalten_X[0] + 1, bild.height() - 2);
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) != papier && qGray(bild.pixel(x, y)) < 128) {
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
            }
        }
        QVERIFY(unten >= oben);
        QVERIFY2(unten - oben < Blattmaler::Schriftpixel_max,
                 qPrintable(QString::number(unten - oben)));
    }

    void statusfelderSehenAusWieLabel() { Statusfelder_wie_Label_pruefen(); }

    // What reached the screen, piece by piece, while keys were struck (characters, overstrikes,
    // the carriage moving along its guide bar, the status line) equals the window painted anew.
    void gezeigtesFensterGleichtNeuGemaltem() {
        Fensterprobe p;
        auto gezeigt = [&] {
            return p.fenster->screen()
                ->grabWindow(p.fenster->winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        auto neu_gemalt = [&] {
            return p.fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The window has reached the screen whole; from here on only what changes is painted.
        QTRY_VERIFY(gezeigt() == neu_gemalt());
        QTest::keyClicks(p.fenster.get(), QStringLiteral("Hallo gjpq"));
        p.z.akt_Spalte = 1;
        QTest::keyClicks(p.fenster.get(), QStringLiteral("xyz"));
        QCOMPARE(p.finde<QLabel>("Spaltenpanel")->text(), QStringLiteral("Spalte 5 von 61"));
        QTRY_VERIFY(gezeigt() == neu_gemalt());
    }

    void tastenanschlagZeichnetNurSeineUmgebung() {
        Fensterprobe p;
        auto* blatt = p.finde<Schreibflaeche>("Schreibflaeche");
        const int vorher = p.fenster->Neuzeichnungen();
        QTest::keyClick(p.fenster.get(), 'k');
        // The delayed redraw after a stroke finds the picture up to date; once its single-shot
        // timer has run, no second redraw can follow.
        QTRY_VERIFY_WITH_TIMEOUT(!p.finde<QTimer>("Starttimer")->isActive(), 5000);
        QCOMPARE(p.fenster->Neuzeichnungen(), vorher + 1);
        QVERIFY(blatt->Bild() == Volle_Zeichnung(p.z, blatt->devicePixelRatioF()));
    }
};

TASTROLIX_TEST_MAIN(BlattTest)
#include "blatt_test.moc"
