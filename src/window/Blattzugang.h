#pragma once
// The sheet as assistive technology meets it: an editable, multi-line accessible text ("Blatt")
// that holds the current page line by line, with the caret at the carriage's cell (a caret put
// elsewhere moves the carriage there) and each character's ribbon, style, marking and overstrikes
// as attributes; its description says the page and line the carriage stands on. It is made only
// when a screen reader asks for the sheet. The page's text is kept between questions and checked
// against the page before it answers one: once per request of a screen reader (`Textanfrage`), at
// every question outside a request, so it never answers from a page that has changed. Every place
// and range it is asked for is taken into the text first.

#include <QAccessibleWidget>
#include <cstdint>
#include <optional>

#include "window/logik/Seitentext.h"

class Schreibflaeche;

class Blattzugang : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit Blattzugang(Schreibflaeche* blatt);

    // Installs the factory that gives every Schreibflaeche this interface, and puts the front for
    // a screen reader's requests (Zugangsanfragen.h) before Qt's bridge whenever accessibility
    // comes on; once per program.
    static void anmelden();

    // The text of the page shown: the one kept while it is still the page's, else built anew.
    // The sheet's reports of its changes (Schreibflaeche::Zugang_melden) read it too.
    const Seitentext& Text() const;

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

    // Where the sheet stands on the screen; within one request it does not move.
    QPoint Ursprung() const;

    mutable std::optional<Seitentext> text_;
    // The request in which the kept text was last found to be the page's; 0 for none.
    mutable std::uint64_t geprueft_in_ = 0;
    mutable QPoint ursprung_;
    mutable std::uint64_t ursprung_in_ = 0;  // the request in which ursprung_ was taken
};
