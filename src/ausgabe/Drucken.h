#pragma once
// Printing: the pages of the document on paper as a typewriter would have typed them
// (`Seitenmaler`). Each printed page is a job of its own, titled by the first word of page 1; a
// printer that writes a PDF file gets one file of all the pages instead, so that no page replaces
// another, and that file is written as every other output is: beside its target and put in its
// place only when it is whole (`Pdf_schreiben`).

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPageLayout;
class QPrinter;
class QWidget;
struct Zustand;

// After each page: how many pages are done and how many there are in all. False stops the
// printing there.
using Druckfortschritt = std::function<bool(int fertig, int gesamt)>;

struct Druckergebnis {
    bool abgebrochen = false;       // stopped through the progress; nothing was replaced
    std::optional<QString> fehler;  // a German message; the old file stays as it was
};

// All of `seiten` as one PDF file at `ziel` on pages of `layout` at `aufloesung` dots per inch.
// Every write, the end of the PDF, its size on the disk and its end marker are checked before it
// replaces what was at `ziel`; too little memory is a failure like any other.
Druckergebnis Pdf_schreiben(const Zustand& z, const QString& ziel, const std::vector<int>& seiten,
                            const QPageLayout& layout, int aufloesung,
                            const Druckfortschritt& fortschritt = {});

// Prints `seiten` on `drucker`, each page a job of its own, asking the print server before each
// whether the printer takes it (a German message when it is stopped or not reachable); the
// current page is the same afterwards. A printer that writes a PDF file goes through
// Pdf_schreiben, and refuses to write over the open document's file.
Druckergebnis Seiten_drucken(const Zustand& z, QPrinter& drucker, const std::vector<int>& seiten,
                             const Druckfortschritt& fortschritt = {});

// The print dialog (all pages, or a range, first 1 to 1), then the chosen pages with a progress
// dialog that can stop them; a failure goes to `melden`.
void Drucken(Zustand& z, QWidget* eltern, const std::function<void(const QString&)>& melden);

// The message for too little memory, naming what was to be written.
QString Meldung_Speicher_zu_knapp(const QString& ziel);
