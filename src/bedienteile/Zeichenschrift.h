#pragma once
// Which glyph of which face draws a character, for the sheet on screen and the page on paper
// alike, decided once per UTF-16 code unit and kept for the program's run.
//
// Qt's font merging finds a face for a character the typewriter face lacks by what it has loaded
// before: a face not yet loaded is asked through fontconfig's list of the characters it covers, a
// loaded one through its own table, and the two differ (control characters, blank glyphs). The
// same character could thus come from one face when a keystroke drew it and from another when
// the page was drawn anew. Here the choice is made once: the typewriter face when it has the
// character; otherwise the first face in fontconfig's order of preference for the typewriter face
// that covers it, by fontconfig's list and by its own table; otherwise the typewriter face's mark
// for a missing glyph. Every path sets the character in that face alone, without Qt's merging,
// and draws the glyphs by their index from it, so none can choose otherwise, whatever fonts are
// installed.
//
// For the thread that paints (the faces are Qt's font engines).

#include <QRawFont>
#include <QString>
#include <cstdint>
#include <vector>

// The face chosen for a character and the character set in it.
struct Zeichenglyphe {
    int schnitt = -1;       // the face (Zeichenschnitt); -1: the code unit shows nothing
    int hauptschnitt = -1;  // the typewriter face of the same style
    quint32 index = 0;      // the character's glyph in the face by its table (0: none has it)
    char32_t gesetzt = 0;   // the character set for the code unit
    bool operator==(const Zeichenglyphe&) const = default;
};

// Maps each of the program's named type faces (and the interface font) that is not installed
// to a free face that looks like it. Once, before any character is set.
void Schriften_ersetzen();

// The face for `zeichen` in the family `familie` with the style of `attribut` (bold, italic; the
// other bits do not matter). A tab and a carriage return are set as a blank, a line break (line
// feed, U+2028, U+2029), U+009C and a soft hyphen (where no line breaks) show nothing, a lone
// surrogate shows as U+FFFD.
Zeichenglyphe Zeichenglyphe_waehlen(const QString& familie, std::uint8_t attribut,
                                    char16_t zeichen);

// The face `schnitt` at a size in pixels (at least 1).
QRawFont Zeichenschnitt(int schnitt, int pixelgroesse);

// A character set alone in its face at a size, as text layout sets it there (a mark alone, a
// letter of a joining script in its isolated form): the glyphs from the face, each placed from
// the character's point on the baseline, and how far the character advances.
struct Zeichensatz {
    QRawFont schnitt;
    std::vector<quint32> glyphen;
    std::vector<QPointF> orte;
    qreal vorschub = 0;
};
Zeichensatz Zeichen_setzen(const Zeichenglyphe& g, int pixelgroesse);
