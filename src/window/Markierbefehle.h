#pragma once
// The typewriter window's commands on ribbon, style and mark, and the character clipboard: the
// colour and style buttons with their shortcuts and menu ticks, the four marking commands (a
// button replaces the mark, a menu entry adds to it), reset, format and delete of the mark, and
// copy, cut and paste through the desktop's clipboard.

#include <QObject>

struct Aktionen;
struct Werkzeugknoepfe;
struct Zustand;
class Rueckmeldung;

class Markierbefehle : public QObject {
    Q_OBJECT
  public:
    Markierbefehle(Zustand& z, Rueckmeldung& r, const Aktionen& a, const Werkzeugknoepfe& b,
                   QObject* parent);

  private:
    void Farben_verbinden();
    void Schriftschnitte_verbinden();
    void Markieren_verbinden();
    void Zwischenablage_verbinden();
    // Ctrl+F and Ctrl+K: bold or italic switched, the other kept.
    void Fett_umschalten();
    void Kursiv_umschalten();
    // Puts a copied or cut text on the desktop's clipboard; the paste button lights up.
    void In_die_Zwischenablage(const QString& text);

    Zustand& z_;
    Rueckmeldung& r_;
    const Aktionen& a_;
    const Werkzeugknoepfe& b_;
};
