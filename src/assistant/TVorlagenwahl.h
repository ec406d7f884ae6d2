#pragma once
// A template chooser of the assistant ("Vorlagen_Box" and "Vorlagen_Box2"): a fixed list of the
// templates in the template folder, "A4 Standard" first. Typing a character opens the list at
// once and searches it for that character. A name longer than the box is whole in its tool tip
// and in the opened list.

#include <QComboBox>

class TVorlagenwahl : public QComboBox {
    Q_OBJECT

  public:
    // Named `name`, listing only "A4 Standard" until it is filled.
    explicit TVorlagenwahl(const char* name, QWidget* parent = nullptr);

    // The templates of `ordner`, "A4 Standard" chosen; no change of choice is signalled.
    void Vorlagen_einlesen(const QString& ordner);

    // The opened list shows every name whole.
    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* taste) override;

  private:
    // How many characters of a name the closed box shows at least.
    static constexpr int Sichtbare_Zeichen = 18;
};
