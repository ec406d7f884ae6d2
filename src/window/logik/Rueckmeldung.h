#pragma once
// What an editing command may ask of the typewriter window, in the order it asks. The window
// implements it; tests implement it with a recorder and check the exact sequence.

#include <QString>

class Rueckmeldung {
  public:
    virtual ~Rueckmeldung() = default;

    // Play sound 1 to 14 (the sound rules decide whether anything is heard).
    virtual void SoundAbspielen(int n) = 0;
    // Play the carriage return (sound 7) for a carriage that travelled `spalten` columns back
    // (0 when it did not move): its sound lasts as long as the travel.
    virtual void Wagenruecklauf_abspielen(int spalten) = 0;
    // A plain message box with OK.
    virtual void Nachricht(const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Frage(const QString& text) = 0;

    // Ask for the delayed redraw: layout, paper, characters and carriage picture, once per event.
    virtual void zeichne_mit_timer() = 0;
    // Paint the empty paper now.
    virtual void zeichnen() = 0;
    // Draw all characters of the current page now.
    virtual void buchstaben_zeichnen() = 0;
    // Draw the characters of one cell of the current page now (line within the page, column):
    // what a full drawing would show there, at the cost of a few cells.
    virtual void zelle_zeichnen(int zeile, int spalte) = 0;
    // Show the carriage picture for the selected ribbon and style.
    virtual void bildzeichnen() = 0;
    // Clamp the cursor to the page and move the carriage marker to its column.
    virtual void bewegeschlitten() = 0;
    // Rewrite the status fields whose refresh flags are set.
    virtual void UpdateStatusPanel() = 0;
    // Take an interim save of the document under the command's label ("Zeile loeschen", ...);
    // only asked for when the document has a file name. False when it could not be written: the
    // window has shown why, and the command does not run, so it can always be undone.
    virtual bool Zwischenspeichern(const QString& grund) = 0;
    // Enable the page buttons and menu entries for the current page and page count.
    virtual void Seitensteuerung_aktualisieren() = 0;
    // The page changed: the sheet blanks for a moment as a new sheet is put in, the page's
    // characters are counted and the whole status line is refreshed.
    virtual void Seitenwechsel() = 0;
};
