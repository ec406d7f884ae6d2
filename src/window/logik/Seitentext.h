#pragma once
// The current page as a screen reader reads it: its lines joined by line breaks, each without its
// trailing blanks (blanks inside a line stay; a character that would break a line in a text
// reads as a blank) but the carriage's line, which, when it holds a
// character, reaches at least up to the carriage: a blank typed after a word is in the text at
// once, and the carriage stands at the line's end rather than beyond it. An empty line stays empty
// wherever the carriage stands on it. The carriage's cell as a place in that text, the
// character, word and line around a place, and what a character looks like (ribbon, style,
// marking, what was struck over it) as text attributes.
//
// A text is built once from the page and kept: it says itself whether it is still the page's
// (`Gilt_fuer`), and every place or part it is asked for is first taken into the text, so no
// question, however far off, reads outside it or costs more than its answer.

#include <QString>
#include <vector>

#include "model/Strukturen.h"

struct Zustand;

// A line within the page and a column.
struct Textstelle {
    int zeile = 0;
    int spalte = 0;
    bool operator==(const Textstelle&) const = default;
};

// A part of the text: from `anfang` up to, not including, `ende`.
struct Textbereich {
    int anfang = 0;
    int ende = 0;
    bool operator==(const Textbereich&) const = default;
};

// The units a screen reader reads by.
enum class Texteinheit { Zeichen, Wort, Zeile, Alles };

class Seitentext {
  public:
    // The text of the current page of `z`.
    explicit Seitentext(const Zustand& z);

    // Whether this is still the text of the current page of `z`: the same page of a grid of the
    // same shape, every cell as it was read, the carriage's line reaching as far. The page is
    // compared with a copy of it as memory, so a check costs a fraction of building the text; a
    // cell struck anew, even with what it held, or given another ribbon, style or marking, counts
    // as a change.
    bool Gilt_fuer(const Zustand& z) const;

    const QString& Text() const { return text_; }
    int Laenge() const { return static_cast<int>(text_.size()); }
    int Zeilenzahl() const { return static_cast<int>(anfaenge_.size()); }

    // A place taken into the text: before its start is its start, beyond its end its end.
    int Begrenzt(int stelle) const;
    // A part taken into the text: an end of -1 (a screen reader's "to the end") is the text's
    // end, both ends are taken into the text, and an end before the start gives the empty part
    // at the start.
    Textbereich Begrenzt(int anfang, int ende) const;

    // The place of a cell. A column beyond the line's last character (on a trailing blank) is the
    // place at the line's end; lines and columns outside the page are taken to its edge.
    int Stelle(Textstelle zelle) const;
    // The cell of a place (taken into the text): its line and column, the line's end giving the
    // column after its last character.
    Textstelle Zelle(int stelle) const;
    // The unit at, before and after a place (taken into the text); empty (anfang = ende) when
    // there is none.
    Textbereich Bereich_bei(int stelle, Texteinheit einheit) const;
    Textbereich Bereich_vor(int stelle, Texteinheit einheit) const;
    Textbereich Bereich_nach(int stelle, Texteinheit einheit) const;

  private:
    int Zeilenende(int zeile) const;
    int Zeile_der_Stelle(int stelle) const;

    QString text_;
    std::vector<int> anfaenge_;  // where each line of the page begins in the text
    // What the text was read from: the page's first row in the grid, the rows read, the grid's
    // width, and the cells of those rows as they were.
    int erste_ = 0, zeilen_ = 0, spalten_ = 0;
    std::vector<TBuchstabe> zellen_;
    // The line the carriage stands on and the blanks its text has up to the carriage.
    int wagenzeile_ = 0, blanke_bis_wagen_ = 0;
};

// The background a character stands on, as the screen shows it (0x00BBGGRR, no system colours).
struct Grundfarben {
    Farbe Papier = RGB(255, 255, 255);
    Farbe Markierung = RGB(0, 120, 215);
};

// The attributes of the character at a place, as "name:wert;" pairs in the form Qt's text
// interface hands on to assistive technology: colour, weight, style and background under their
// usual names ("color:rgb(255,0,0);font-weight:700;font-style:italic;background-color:..."), an
// overstruck character as struck through ("text-line-through-type:single;"), and, for a reader
// that takes the program's own names, the ribbon by its German name ("farbband:rot;"), a marking
// ("markiert:ja;") and the characters struck over it ("ueberschlag:X _;", a colon or semicolon
// named, as it would split the list). `lauf` receives the run of places around it on its line
// that have the same attributes. A line break and the text's end have none (their `lauf` is the
// place alone); a place outside the text is taken into it first. Costs the overstrike list once
// and the place's line, whatever the page.
QString Textattribute(const Zustand& z, const Seitentext& t, int stelle, Textbereich* lauf,
                      const Grundfarben& farben = {});

// The German name of a ribbon colour index ("schwarz", "blau", "rot", "grau", "grün", "orange").
QString Farbbandname(int farbindex);
