#include "Bildausgabe.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <new>

#include "ausgabe/Druckseite.h"
#include "ausgabe/logik/Bilddateien.h"
#include "model/Zustand.h"
#include "storage/logik/Zieldatei.h"
#include "storage/logik/Zielordner.h"

namespace {
// The printable area exactly as a PDF of this layout and resolution has it.
Druckflaeche Flaeche_wie_im_Pdf(const QPageLayout& layout, int aufloesung) {
    QBuffer leer;
    QPdfWriter vorbild(&leer);
    vorbild.setResolution(aufloesung);
    vorbild.setPageLayout(layout);
    return Druckflaeche_von(vorbild);
}

// One page painted onto the whole sheet of paper `bild`, white before.
void Seite_aufs_Papier(const Zustand& z, QImage& bild, const Druckflaeche& flaeche, int seite) {
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.scale(Bildaufloesung / flaeche.Aufloesung, Bildaufloesung / flaeche.Aufloesung);
    // The PDF writer paints from the printable area's corner.
    maler.translate(flaeche.Offset_X, flaeche.Offset_Y);
    Seitenmaler(z, maler, flaeche).Seite_malen(seite);
}

// Hands the encoder's bytes on to the file while `weiter` holds; then refuses them, so that a
// long page stops within a few milliseconds of being asked to.
class Abbrechbar : public QIODevice {
  public:
    Abbrechbar(QIODevice& ziel, const std::function<bool()>& weiter)
        : ziel_(ziel), weiter_(weiter) {
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    bool abgebrochen = false;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override {
        if (weiter_ && !weiter_()) {
            abgebrochen = true;
            return -1;
        }
        return ziel_.write(daten, laenge);
    }

  private:
    QIODevice& ziel_;
    const std::function<bool()>& weiter_;
};

// zlib's fastest level (Qt's quality 80): half the time of its default for a page full of
// characters, for a file a tenth larger.
constexpr int Png_Qualitaet = 80;

struct Bildausgang {
    Dateifehler fehler;
    bool abgebrochen = false;
};

// A picture whose writer failed is cut short and fails the end check, if the disk had no reason.
Bildausgang Bild_schreiben(const QImage& bild, const QString& pfad,
                           const std::function<bool()>& weiter) {
    Zieldatei datei(pfad);
    if (Dateifehler fehler = datei.Anlegen()) return {fehler};
    Abbrechbar geraet(datei, weiter);
    QImageWriter schreiber(&geraet, "png");
    schreiber.setQuality(Png_Qualitaet);
    const bool geschrieben = schreiber.write(bild);
    if (geraet.abgebrochen) return {std::nullopt, true};
    if (Dateifehler fehler = datei.Abschliessen(Png_Schluss_pruefen)) return {fehler};
    if (!geschrieben)
        return {Fehler_Erstellen(pfad, QString::fromUtf8("Das Bild ließ sich nicht anlegen."))};
    return {};
}
}  // namespace

Druckergebnis Png_schreiben(const Zustand& z, const QString& ordner, const QStringList& namen,
                            const QPageLayout& layout, int druckaufloesung,
                            const Druckfortschritt& fortschritt,
                            const std::function<bool()>& weiter) {
    Zielordner zielordner(ordner);
    if (Dateifehler fehler = zielordner.Anlegen(namen)) return {false, fehler};
    try {
        const Druckflaeche flaeche = Flaeche_wie_im_Pdf(layout, druckaufloesung);
        // The whole sheet, rounded to the nearest pixel (Qt's own pixel rectangle is cut short).
        const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
        const QSize papier(qRound(mm.width() / 25.4 * Bildaufloesung),
                           qRound(mm.height() / 25.4 * Bildaufloesung));
        QImage bild(papier, QImage::Format_RGB32);
        if (bild.isNull()) throw std::bad_alloc();
        bild.setDotsPerMeterX(qRound(Bildaufloesung / 0.0254));
        bild.setDotsPerMeterY(qRound(Bildaufloesung / 0.0254));
        const int gesamt = static_cast<int>(namen.size());
        for (int i = 0; i < gesamt; ++i) {
            Seite_aufs_Papier(z, bild, flaeche, i + 1);
            if (weiter && !weiter()) return {true, std::nullopt};
            const QString& name = namen[i];
            Bildausgang ausgang = Bild_schreiben(bild, zielordner.Zwischenpfad(name), weiter);
            if (ausgang.abgebrochen) return {true, std::nullopt};
            if (ausgang.fehler) {
                // The message names the picture's place in the target folder, not the hidden one.
                ausgang.fehler->replace(zielordner.Zwischenpfad(name), zielordner.Pfad(name));
                return {false, ausgang.fehler};
            }
            if (fortschritt && !fortschritt(i + 1, gesamt)) return {true, std::nullopt};
        }
    } catch (const std::bad_alloc&) {
        return {false, Meldung_Speicher_zu_knapp(ordner)};
    }
    return {false, zielordner.Einsetzen()};
}
