#pragma once
// Controls the windows and dialogs share, named for a screen reader: buttons, captions, a bold
// heading, the read-only folder tree of the small file dialogs, and placing a window in the
// middle of its screen. Fonts and sizes follow the user's font: nothing that shows text gets a
// size in pixels of its own.

#include <QFont>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;
class QWidget;

// `schrift` at `faktor` times the size of the application's font, so that it grows and shrinks
// with the font the user chose for the desktop.
QFont Schrift_relativ(QFont schrift, qreal faktor);

// A tree whose entries are never shortened: its column is as wide as its widest entry, and the
// tree scrolls sideways where that is wider than the tree.
void Seitwaerts_rollend(QTreeView* baum);

// A read-only text box as large as its text in its font needs, with at least `zeilen` lines:
// no line is cut and no scroll bar shows. Called again after the text or the font changed.
void Text_ganz_zeigen(QPlainTextEdit* memo, int zeilen = 1);

// The caption `text` as it is read: a single "&" marks the letter of its Alt key and is dropped,
// "&&" is an ampersand.
QString Ohne_Kuerzel(QString text);

// A button named `name` whose accessible name is its text, without the "&" before the letter of
// its Alt key, with a tool tip (none when empty).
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

// Hides every dialog that belongs to the window `fenster`: a dialog goes with its window.
void Dialoge_verbergen(QWidget& fenster);

// Gives the window its described size `breite` x `hoehe` as its first size, or the size its
// layout needs where that is larger; the user may make it larger or smaller from there down to
// what the layout needs.
void Anfangsgroesse(QWidget& fenster, int breite, int hoehe);
