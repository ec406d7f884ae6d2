#pragma once
// The status line below the tool buttons: column, line, page, characters, editing time and the
// insert-mode label.

#include <QFrame>
#include <QLabel>

struct Statustexte;

// A field of the status line. It paints as a label does, but keeps the picture of each text it
// has shown (in the pixmap cache): the column changes with every keystroke, and its field is
// then repainted with one copy instead of laying its text out again. It paints its own
// background, so the status line behind it is not repainted.
class Statusfeld : public QLabel {
    Q_OBJECT
  public:
    Statusfeld(const QString& text, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

  private:
    QPixmap Bild_malen(qreal dpr) const;
    void Aussehen_geaendert();
    // Names this field's look (size, font, palette) in the keys of its pictures; a new look
    // gets a new name, so a picture of an old look is never shown.
    QString aussehen_;
};

// A field that reports clicks (the character field recounts when clicked).
class Klickfeld : public Statusfeld {
    Q_OBJECT
  public:
    using Statusfeld::Statusfeld;

  signals:
    void geklickt();

  protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
};

class Statuspanel : public QFrame {
    Q_OBJECT
  public:
    explicit Statuspanel(QWidget* parent);

    // Rewrites the fields that have a new text.
    void anzeigen(const Statustexte& texte);
    void Steuerung_anzeigen(const QString& text);

  signals:
    void Zeichenpanel_geklickt();

  private:
    Statusfeld* Spaltenpanel;
    Statusfeld* Zeilenpanel;
    Statusfeld* Seitenpanel;
    Klickfeld* Zeichenpanel;
    Statusfeld* Zeitpanel;
    Statusfeld* Steuerungs_Label;
};
