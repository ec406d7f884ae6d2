#pragma once
// The sheet as assistive technology meets it: an accessible text ("Blatt") that holds the current
// page line by line, with the caret at the carriage's cell and each character's ribbon, style,
// marking and overstrikes as attributes. It is made only when a screen reader asks for the sheet,
// and built afresh from the document each time it is asked, so it never holds a stale page.

#include <QAccessibleWidget>

class Schreibflaeche;

class Blattzugang : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit Blattzugang(Schreibflaeche* blatt);

    // Installs the factory that gives every Schreibflaeche this interface; once per program.
    static void anmelden();

    void* interface_cast(QAccessible::InterfaceType art) override;
    QString text(QAccessible::Text art) const override;
    QAccessible::State state() const override;

    // --- QAccessibleTextInterface
    void selection(int index, int* anfang, int* ende) const override;
    int selectionCount() const override;
    void addSelection(int anfang, int ende) override;
    void removeSelection(int index) override;
    void setSelection(int index, int anfang, int ende) override;
    int cursorPosition() const override;
    void setCursorPosition(int stelle) override;
    QString text(int anfang, int ende) const override;
    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override;
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override;
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override;
    int characterCount() const override;
    QRect characterRect(int stelle) const override;
    int offsetAtPoint(const QPoint& punkt) const override;
    void scrollToSubstring(int anfang, int ende) override;
    QString attributes(int stelle, int* anfang, int* ende) const override;

  private:
    Schreibflaeche* blatt() const;
};
