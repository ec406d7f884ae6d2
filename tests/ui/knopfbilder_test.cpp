// The tool buttons' pictures are SVG files drawn at the ratio they are shown at: sharp at a
// device-pixel ratio of 3 as at 1, never a small picture blown up. Each button shows its own
// picture, or the icon theme's for what it does.

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>

#include "Fensterhilfen.h"
#include "bedienteile/Baumbilder.h"
#include "bedienteile/Spaetes_Bild.h"

namespace {
// How many pixels of the picture are not transparent.
int Gedeckt(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 0;
    }
    return n;
}

// What the SVG file draws over `groesse` at `verhaeltnis`, on a transparent ground.
QImage Gezeichnet(const QString& datei, QSize groesse, qreal verhaeltnis) {
    QImage bild(groesse * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    QSvgRenderer(datei).render(&maler);
    return bild;
}

// The buttons whose picture an icon theme gives where it has one, by the theme's name for it.
const std::map<QString, QString> Themenbilder = {
    {"Drucken_Button", "document-print"},   {"Kopieren_Button", "edit-copy"},
    {"Ausschneiden_Button", "edit-cut"},    {"Einfuegen_Button", "edit-paste"},
    {"Seitenwechsel_minus", "go-previous"}, {"Seitenwechsel_plus", "go-next"},
    {"SpeicherButton", "document-save"},    {"ZS_Laden_Button", "document-revert"},
    {"soundan", "audio-volume-high"},       {"Soundaus", "audio-volume-muted"},
};

// An icon theme "Probe" in `ordner` with a square of a colour of its own for each of those.
void Thema_anlegen(const QString& ordner) {
    QDir().mkpath(ordner + QStringLiteral("/Probe/scalable"));
    QFile index(ordner + QStringLiteral("/Probe/index.theme"));
    index.open(QIODevice::WriteOnly);
    index.write(
        "[Icon Theme]\nName=Probe\nDirectories=scalable\n\n[scalable]\nSize=24\n"
        "MinSize=8\nMaxSize=512\nType=Scalable\n");
    int n = 0;
    for (const auto& [knopf, thema] : Themenbilder) {
        QFile bild(ordner + QStringLiteral("/Probe/scalable/") + thema + QStringLiteral(".svg"));
        bild.open(QIODevice::WriteOnly);
        bild.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" "
                                  "height=\"24\"><rect x=\"2\" y=\"2\" width=\"20\" "
                                  "height=\"20\" fill=\"#%1\"/></svg>")
                       .arg(0x102030 * ++n % 0xFFFFFF, 6, 16, QLatin1Char('0'))
                       .toUtf8());
    }
}
}  // namespace

class KnopfbilderTest : public QObject {
    Q_OBJECT

  private slots:
    void jedesBildIstEinGueltigesSvg() {
        int anzahl = 0;
        for (QDirIterator it(QStringLiteral(":/knoepfe")); it.hasNext();) {
            const QString datei = it.next();
            QSvgRenderer svg(datei);
            QVERIFY2(svg.isValid(), qPrintable(datei));
            QCOMPARE(svg.defaultSize(), QSize(24, 24));
            ++anzahl;
        }
        QCOMPARE(anzahl, 29);
    }

    void bilderSindBeiJedemVerhaeltnisScharf() {
        Fensterprobe p;
        int mit_Bild = 0;
        for (auto* knopf : p.finde<QWidget>("Bedienbereich")->findChildren<QToolButton*>()) {
            if (knopf->icon().isNull()) continue;
            ++mit_Bild;
            const QSize groesse = knopf->iconSize();
            for (qreal verhaeltnis : {1.0, 1.5, 2.0, 3.0}) {
                const QPixmap bild = knopf->icon().pixmap(groesse, verhaeltnis);
                QVERIFY2(
                    bild.size() == groesse * verhaeltnis,
                    qPrintable(knopf->objectName() + QStringLiteral(" at %1").arg(verhaeltnis)));
                QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
                // Drawn, not empty: more than a tenth of the square is covered.
                QVERIFY2(Gedeckt(bild.toImage()) * 10 > bild.width() * bild.height() / 10,
                         qPrintable(knopf->objectName()));
            }
        }
        // The six ribbons, four marking and six editing commands, four line commands, four page
        // buttons, save, restore and the two sound buttons; M, TXT and the styles show captions.
        QCOMPARE(mit_Bild, 29);
    }

    // Every button shows its own picture, no two the same: without an icon theme the SVG of its
    // name, with one the theme's icon for what the button does where the theme has one.
    void jederKnopfZeigtSeinEigenesBild() {
        QTemporaryDir ordner;
        Thema_anlegen(ordner.path());
        const QStringList pfade = QIcon::themeSearchPaths();
        const QStringList ersatzpfade = QIcon::fallbackSearchPaths();
        const QString name = QIcon::themeName();
        QIcon::setFallbackSearchPaths({});
        for (const bool mit_thema : {false, true}) {
            QIcon::setThemeSearchPaths(mit_thema ? QStringList{ordner.path()} : QStringList{});
            QIcon::setThemeName(mit_thema ? QStringLiteral("Probe") : QStringLiteral("keines"));
            Fensterprobe p;
            std::vector<std::pair<QString, QImage>> gezeigt;
            for (auto* knopf : p.finde<QWidget>("Bedienbereich")->findChildren<QToolButton*>()) {
                if (knopf->icon().isNull()) continue;
                const QString knopfname = knopf->objectName();
                QString datei = QStringLiteral(":/knoepfe/%1.svg").arg(knopfname);
                if (!QFile::exists(datei))
                    datei = QStringLiteral(":/knoepfe/Farbband_%1.svg").arg(knopfname);
                if (mit_thema && Themenbilder.count(knopfname)) {
                    datei = ordner.filePath(
                        QStringLiteral("Probe/scalable/%1.svg").arg(Themenbilder.at(knopfname)));
                }
                const QString fall =
                    knopfname + (mit_thema ? QStringLiteral(" mit Thema") : QString());
                QVERIFY2(QFile::exists(datei), qPrintable(fall));
                QImage bild = knopf->icon()
                                  .pixmap(knopf->iconSize(), 2.0)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                bild.setDevicePixelRatio(1);
                QVERIFY2(bild == Gezeichnet(datei, knopf->iconSize(), 2.0), qPrintable(fall));
                for (const auto& [anderer, sein] : gezeigt) {
                    QVERIFY2(bild != sein, qPrintable(fall + QStringLiteral(" wie ") + anderer));
                }
                gezeigt.emplace_back(knopfname, bild);
            }
            QCOMPARE(gezeigt.size(), std::size_t{29});
        }
        QIcon::setThemeSearchPaths(pfade);
        QIcon::setFallbackSearchPaths(ersatzpfade);
        QIcon::setThemeName(name);
    }

    // A button's picture is made when it is first drawn, once for all copies of it.
    void bildEntstehtErstBeimZeichnen() {
        int gemacht = 0;
        const QIcon bild = Spaetes_Bild([&gemacht] {
            ++gemacht;
            return QIcon(QStringLiteral(":/knoepfe/soundan.svg"));
        });
        const QIcon kopie = bild;
        QToolButton knopf;
        knopf.setIcon(kopie);
        QVERIFY(!knopf.icon().isNull());
        (void)knopf.sizeHint();
        QCOMPARE(gemacht, 0);
        QCOMPARE(bild.pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48));
        QCOMPARE(kopie.pixmap(QSize(16, 16), 1.5).size(), QSize(24, 24));
        QCOMPARE(gemacht, 1);
    }

    // The folder and document pictures of the trees, drawn at every ratio and size they are
    // shown at.
    void baumbilderSindBeiJedemVerhaeltnisGezeichnet() {
        const Baumbilder& bilder = Baumbilder_zeichnen();
        for (qreal verhaeltnis : {1.0, 1.5, 2.0, 3.0}) {
            for (int seite : {16, 24}) {
                const QImage ordner =
                    bilder.Ordner.pixmap(QSize(seite, seite), verhaeltnis).toImage();
                const QImage dokument =
                    bilder.Dokument.pixmap(QSize(seite, seite), verhaeltnis).toImage();
                const QString fall = QStringLiteral("%1 px at %2").arg(seite).arg(verhaeltnis);
                QVERIFY2(ordner.size() == QSize(seite, seite) * verhaeltnis, qPrintable(fall));
                QCOMPARE(ordner.devicePixelRatio(), verhaeltnis);
                // On a transparent ground, more than half the square covered, by a different
                // picture each.
                QVERIFY2(qAlpha(ordner.pixel(0, 0)) == 0 && qAlpha(dokument.pixel(0, 0)) == 0,
                         qPrintable(fall));
                const int flaeche = ordner.width() * ordner.height();
                QVERIFY2(Gedeckt(ordner) * 2 > flaeche, qPrintable(fall));
                QVERIFY2(Gedeckt(dokument) * 2 > flaeche, qPrintable(fall));
                QVERIFY2(ordner != dokument, qPrintable(fall));
            }
        }
    }
};

TASTROLIX_TEST_MAIN(KnopfbilderTest)
#include "knopfbilder_test.moc"
