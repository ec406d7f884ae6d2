#pragma once
// Controls the windows and dialogs share, named for a screen reader: buttons, captions, a bold
// heading, the read-only folder tree of the small file dialogs, and placing a window in the
// middle of its screen.

#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// A button named `name` whose accessible name is its text, with a tool tip (none when empty).
QPushButton* Knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern);

// The caption `text` of the control `fuer`: focusing the caption focuses the control, and both
// are read as `text`.
QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern);

// A bold heading named "Ueberschrift".
QLabel* Ueberschrift(const QString& text, QWidget* eltern);

// A read-only tree "Pfad_Liste" of one column without a header, one entry selectable at a time,
// read as `zugang`, with the tool tip `hinweis`.
QTreeWidget* Ordnerbaum(const QString& zugang, const QString& hinweis, QWidget* eltern);

// Moves the window into the middle of its screen's free area.
void Zentrieren(QWidget& fenster);
