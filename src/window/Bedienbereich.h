#pragma once
// The tool area at the top of the typewriter window: the row of tool panels with their buttons
// over a background picture, and the status line below them.

#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <vector>

class Statuspanel;

// The tool area's buttons, each named as the button (its object name is the same).
struct Werkzeugknoepfe {
    // Ribbon colours: at most one down, possibly none.
    QToolButton *schwarz, *blau, *rot, *gruen, *grau, *Orange;
    // Styles: exactly one down.
    QToolButton *Standard, *Standardfett, *Standardkursiv, *Fettkursiv;
    QToolButton *Markieren_Wort, *Markieren_zeile, *Markieren_Absatz, *Markieren_Seite,
        *Markierung_ausschalten;
    QToolButton *Markierung_formatieren, *Markierung_loeschen, *Drucken_Button, *Kopieren_Button,
        *Ausschneiden_Button, *Einfuegen_Button;
    // Insert a blank, delete a character, insert a blank line, delete the line; insert mode
    // and text export.
    QToolButton *SpeedButton2, *SpeedButton5, *SpeedButton7, *SpeedButton8, *Modus_Einfuegen_Button,
        *SpeedButton6;
    QToolButton *Seiten_plus_Button, *Seiten_minus_Button, *Seitenwechsel_minus,
        *Seitenwechsel_plus;
    QToolButton *SpeicherButton, *ZS_Laden_Button;
    QToolButton *soundan, *Soundaus;
};

// The attribute the pressed ribbon and style buttons select (never the mark).
std::uint8_t Gewaehltes_Attribut(const Werkzeugknoepfe& b);

class Bedienbereich : public QWidget {
    Q_OBJECT
  public:
    explicit Bedienbereich(QWidget* parent);

    const Werkzeugknoepfe& Knoepfe() const { return k_; }
    Statuspanel* Status() const { return status_; }

    // The ribbon colour index of the ribbon button that is down, or -1 when none is.
    int Farbband() const;
    // Whether a bold style (bold or bold italic) is down.
    bool Fett_gewaehlt() const;

  signals:
    // A ribbon or style button changed; the carriage picture follows.
    void Auswahl_geaendert();

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    QWidget* Panel_anlegen(const char* name, const QString& ueberschrift);
    // Buttons of which at most one is down, but which may all be up.
    static void Hoechstens_einer(const std::vector<QToolButton*>& knoepfe);

    Werkzeugknoepfe k_{};
    Statuspanel* status_;
    QPixmap hintergrund_;  // drawn once per size, not on every repaint of a button
};
