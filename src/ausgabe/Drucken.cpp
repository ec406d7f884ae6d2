#include "Drucken.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ausgabe/logik/Druckgeometrie.h"
#include "bedienteile/Farben.h"
#include "model/Farbband.h"
#include "model/Zustand.h"

namespace {
// The page `seite` onto the printer's current page, in device pixels of the printable area.
void Seite_malen(const Zustand& z, int seite, QPainter& maler, QPrinter& drucker) {
    const QRectF papier = drucker.paperRect(QPrinter::DevicePixel);
    const QRectF druckbar = drucker.pageRect(QPrinter::DevicePixel);
    const Druckgeometrie g = Druckgeometrie_berechnen(
        z, drucker.widthMM(), drucker.heightMM(), static_cast<int>(druckbar.left() - papier.left()),
        static_cast<int>(druckbar.top() - papier.top()));
    // Tenths of a millimetre, y upwards, to device pixels, y downwards.
    const double pixel = drucker.resolution() / 254.0;
    const auto punkt = [pixel](int x, int y) { return QPointF(x * pixel, -y * pixel); };

    const int schriftpixel = static_cast<int>(g.Schrifthoehe * pixel);
    const auto zeichen = [&](const QPointF& ort, char16_t k) {
        maler.drawText(QRectF(ort, QSizeF(10 * g.Spaltenbreite * pixel, g.Zeilenhoehe * 2 * pixel)),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(QChar(k)));
    };
    const auto stil = [&](std::uint8_t attribut, Farbe& tinte) {
        tinte = Farbbandtinte(attribut, tinte);
        maler.setFont(Zellenschrift(z.Schriftart, schriftpixel, attribut));
        maler.setPen(Bildschirmfarbe(tinte));
    };

    Farbe tinte = 0;
    maler.setPen(Qt::black);
    maler.setFont(Zellenschrift(z.Schriftart, schriftpixel, 0));
    maler.setBackgroundMode(Qt::OpaqueMode);
    const int erste = z.Zeile_im_Feld(seite, 0);
    bool gemerkt = false;
    std::uint8_t gemerktes = 0;
    for (int zeile = 0; zeile <= z.Zeilen_max && zeile < Positionen_max; ++zeile) {
        const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(erste + zeile);
        for (int c = 0; c <= z.Spalten_max && c < Positionen_max; ++c) {
            if (zellen[c].frei()) continue;
            if (!gemerkt || zellen[c].attribut != gemerktes) {
                stil(zellen[c].attribut, tinte);
                const bool markiert = (zellen[c].attribut & Attribut::Markiert) != 0;
                maler.setBackground(Bildschirmfarbe(markiert ? z.Markierungsfarbe : z.Papierfarbe));
                gemerkt = true;
                gemerktes = zellen[c].attribut;
            }
            zeichen(punkt(g.Spalten_X[c], g.Zeilen_Y[zeile]), zellen[c].Zeichen);
        }
    }
    // Overstrikes on top, without covering what lies under them; entry 0 is never printed.
    maler.setBackgroundMode(Qt::TransparentMode);
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) {
        const XBuchstabe& x = z.XFeld[i];
        if (x.frei() || x.seite != seite || x.spalte < 0 || x.spalte > z.Spalten_max ||
            x.Zeile < 0 || x.Zeile > z.Zeilen_max) {
            continue;
        }
        stil(x.attribut, tinte);
        zeichen(punkt(g.Spalten_X[x.spalte], g.Zeilen_Y[x.Zeile]), x.Zeichen);
    }
    maler.setBackgroundMode(Qt::OpaqueMode);
}

const QString Druckfehler =
    QStringLiteral("Der Druckauftrag konnte nicht gestartet werden. Bitte prüfen Sie den Drucker.");
}  // namespace

bool Seiten_drucken(Zustand& z, QPrinter& drucker, const std::vector<int>& seiten,
                    QString& fehler) {
    const int bisher = z.akt_Seite;
    drucker.setDocName(Drucktitel(z));
    const bool eine_datei = drucker.outputFormat() == QPrinter::PdfFormat;
    bool gelungen = true;
    QPainter maler;
    for (std::size_t i = 0; i < seiten.size() && gelungen; ++i) {
        z.akt_Seite = seiten[i];
        if (eine_datei && i > 0) {
            drucker.newPage();
        } else if (!maler.begin(&drucker)) {
            gelungen = false;
            break;
        }
        Seite_malen(z, seiten[i], maler, drucker);
        if (!eine_datei) maler.end();
    }
    if (maler.isActive()) maler.end();
    z.akt_Seite = bisher;
    if (!gelungen) fehler = Druckfehler;
    return gelungen;
}

void Drucken(Zustand& z, QWidget* eltern, const std::function<void(const QString&)>& melden) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setCopyCount(1);
    drucker.setCollateCopies(true);
    drucker.setFromTo(1, 1);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, z.Seitenanzahl));
    if (dialog.exec() != QDialog::Accepted) return;
    const bool alle = drucker.printRange() != QPrinter::PageRange;
    QString fehler;
    if (!Seiten_drucken(z, drucker, Druckseiten(z, alle, drucker.fromPage(), drucker.toPage()),
                        fehler)) {
        melden(fehler);
    }
}
