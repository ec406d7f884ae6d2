#pragma once
// Printing: the pages of the document on paper as a typewriter would have typed them, every
// character at its grid position measured from the paper's edge, in its ribbon colour and style,
// marked ones on the marking colour, overstrikes on top. Each printed page is a job of its own,
// titled by the first word of page 1; a printer that writes a PDF file gets one file of all the
// pages instead, so that no page replaces another.

#include <QString>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;
struct Zustand;

// Prints `seiten` on `drucker`; the current page is the same afterwards. False when the printing
// system refused the job; `fehler` then holds a German message.
bool Seiten_drucken(Zustand& z, QPrinter& drucker, const std::vector<int>& seiten, QString& fehler);

// The print dialog (all pages, or a range, first 1 to 1), then the chosen pages; a failure goes
// to `melden`.
void Drucken(Zustand& z, QWidget* eltern, const std::function<void(const QString&)>& melden);
