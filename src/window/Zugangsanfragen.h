#pragma once
// A screen reader's requests through AT-SPI, taken before Qt's own bridge answers them.
//
// Qt's bridge measures a range of a text by asking for the rectangle of every character from the
// range's start to its end as the request gives them, without taking the range into the text: a
// range up to 2147483647 keeps the program busy for good. So the front answers the extents of a
// range itself, the range taken into the text first, and hands every other request on to Qt's
// bridge unchanged. While a request to a text is answered it is marked (`Textanfrage`): a text
// cannot change meanwhile, so it need be checked against its document once per request, not at
// each of the questions Qt asks of it.

#include <QRect>
#include <cstdint>

class QAccessibleTextInterface;

// Puts the front before Qt's bridge once the bridge is on the accessibility bus. Does nothing
// where there is no bridge or when the front is already there, so it may be called whenever a
// screen reader may have come.
void Zugangsanfragen_vorschalten();

// The answering of one request to a text, from its construction to its end. Requests do not
// overlap: one opened while another is open belongs to it.
class Textanfrage {
  public:
    Textanfrage();
    ~Textanfrage();
    Textanfrage(const Textanfrage&) = delete;
    Textanfrage& operator=(const Textanfrage&) = delete;

    // The number of the request being answered now, never the same twice in a run; 0 outside
    // every request.
    static std::uint64_t Laufende();

  private:
    bool eroeffnet_ = false;  // whether this one opened the request, rather than one around it
};

// The rectangle around the characters of a text from `anfang` up to, not including, `ende`, in
// screen coordinates, the range first taken into the text (an end of -1 is the text's end); an
// empty rectangle for an empty range. One request: the text is asked for each character's
// rectangle within it.
QRect Bereichsumriss(QAccessibleTextInterface& text, int anfang, int ende);
