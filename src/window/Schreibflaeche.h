#pragma once
// The sheet of paper on screen: a picture kept in an image, painted by the Blattmaler and shown
// as it is. A new layout paints what is shown; a keystroke repaints a cell's surroundings.

#include <QImage>
#include <QWidget>
#include <optional>

#include "Blattmaler.h"
#include "window/logik/Blattansage.h"

class Ansage;
struct Zustand;

class Schreibflaeche : public QWidget {
    Q_OBJECT
  public:
    Schreibflaeche(Zustand& z, QWidget* parent);

    // Lays the picture out anew at the widget's size; it is painted as it is shown.
    void zeichnen();
    // Brings the characters of the current page onto the paper, redrawing only what changed;
    // sets Markierung_vorhanden.
    void buchstaben_zeichnen();
    // Brings one cell of the current page (line within the page, column) onto the paper with its
    // surroundings; the characters of the whole page when the picture does not fit the page.
    void zelle_zeichnen(int zeile, int spalte);
    // The delayed redraw's drawing: paper and characters, where the paper is repainted only
    // when the layout, the page or the colours changed.
    void auffrischen();

    // The whole picture, every band painted.
    const QImage& Bild();

    // The document the sheet shows.
    const Zustand& Dokument() const { return z_; }
    // Tells a screen reader what a command changed: the text removed and inserted since the last
    // report (a cell struck over as that cell removed and inserted), the caret when the carriage's
    // cell moved, and what a sighted typist would notice at a glance (Blattansage). Costs nothing
    // while none is listening.
    void Zugang_melden();
    // A page was put in: the next report announces it.
    void Neues_Blatt() { neues_blatt_ = true; }
    // Says a few words through the screen reader, if one listens.
    void Ansagen(const QString& text);

  signals:
    void Maus_gedrueckt(QMouseEvent* ereignis);
    // A screen reader put its caret on a cell of the page (line within the page, column).
    void Wagen_verlangt(int zeile, int spalte);

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    // The keyboard rests on the panel around the sheet: when it gets there, a screen reader is
    // told that the sheet has it, as everything typed is written on the sheet.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    Zustand& z_;
    Blattmaler maler_;
    QImage bild_;
    // What a screen reader was last told: the page's text, the carriage's cell, its place in the
    // text and the characters struck over that cell.
    struct Gemeldet {
        QString text;
        Wagenstand wagen;
        int stelle = 0;
        int ueberschlaege = 0;
    };
    std::optional<Gemeldet> gemeldet_;
    bool neues_blatt_ = false;
    Ansage* ansage_;
};
