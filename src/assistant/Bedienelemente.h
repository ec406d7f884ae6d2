#pragma once
// Controls the assistant's pages share: buttons and captions named for a screen reader.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A button named `name` whose accessible name is its text, with a tool tip.
QPushButton* Knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern);

// The caption `text` of the control `fuer`: focusing the caption focuses the control, and both
// are read as `text`.
QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern);
