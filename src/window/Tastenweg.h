#pragma once
// The way of a key through the typewriter window: the window's own shortcut keys first, then the
// shortcuts of menus and commands (Qt's shortcut map), then key-down, the key's character and
// finally its release. The editing itself happens in the display-free commands.
//
// The window owns one Tastenweg and installs it as the application's event filter: it takes the
// keys meant for that window, once, and sees every key before the window's controls do.

#include <QObject>
#include <cstdint>

class QKeyEvent;
class QWidget;
class Rueckmeldung;
struct Werkzeugknoepfe;
struct Zustand;

class Tastenweg : public QObject {
    Q_OBJECT

  public:
    // The keys of `fenster` go to the commands on `z`, which answer through `r`; a character is
    // struck with the ribbon and style of the buttons `knoepfe`.
    Tastenweg(QWidget& fenster, Zustand& z, Rueckmeldung& r, const Werkzeugknoepfe& knoepfe);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    bool Taste_gedrueckt(QKeyEvent* ereignis);
    void Taste_losgelassen(QKeyEvent* ereignis);
    void Zeichen_eingegeben(const QString& text);
    std::uint8_t Attribut_der_Knoepfe() const;

    QWidget& fenster_;
    Zustand& z_;
    Rueckmeldung& r_;
    const Werkzeugknoepfe& knoepfe_;
};
