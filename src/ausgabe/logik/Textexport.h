#pragma once
// The text export: the characters of the grid as plain text lines, without colours, styles or
// overstrikes, for the clipboard or a text file. Three extents: the marked characters of the
// current page (marked cells of a line close up), the whole current page, or all pages; trailing
// blank lines are dropped.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/Zustand.h"
#include "storage/logik/Dateifehler.h"

enum class Exportumfang { Markiert, Aktuelle_Seite, Alle_Seiten };

// One line per grid row of the extent; with `leerzeile_danach` (the file export of the marked
// text and of the current page) every line is followed by an empty one. The trailing lines that
// hold nothing but blanks are removed (`memoOptim`).
QStringList Exportzeilen(const Zustand& z, Exportumfang umfang, bool leerzeile_danach = false);

// Removes, from the end, every line that is empty or only blanks, up to the first other line.
void memoOptim(QStringList& zeilen);

// The lines joined by CR LF with a CR LF after the last; empty for no lines.
QString Exporttext(const QStringList& zeilen);

// The text in Windows-1252, the single-byte code page of German text files; a character it
// cannot hold becomes "?". No byte-order mark.
QByteArray Als_Windows1252(const QString& text);

// Asked after each page written: false stops the writing there.
using Textfortschritt = std::function<bool()>;

struct Textergebnis {
    bool abgebrochen = false;  // stopped through the progress; nothing was replaced
    Dateifehler fehler;        // a German message; the old file stays as it was
};

// The text of all pages, as Exportzeilen gives it, in Windows-1252 with CR LF as the file `ziel`:
// written page by page beside it (Zieldatei) and put in its place only when it is whole and on
// the disk. A stop, a failed write or a full disk leave the old file as it was, byte for byte,
// and nothing beside it.
Textergebnis Textdatei_schreiben(const Zustand& z, const QString& ziel,
                                 const Textfortschritt& weiter = {});

inline const QString Meldung_Zwischenablage_gefuellt =
    QStringLiteral("Die Zwischenablage wurde mit dem gewählten Text gefüllt.");
// "Die Datei <pfad> wurde mit dem gewählten Text geschrieben."
QString Meldung_Datei_geschrieben(const QString& pfad);
