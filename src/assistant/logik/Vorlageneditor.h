#pragma once
// The template editor on the page "Vorlage erstellen": what the user set up (paper, spacing,
// margins, font, density) turned into the page setup of a new template with its computed grid,
// and the texts of the editor and of the deletion of a template.

#include <QString>
#include <QStringList>

struct Zustand;

// What the editor's controls hold; the initial values are those at program start.
struct Vorlagenentwurf {
    bool A3 = false;          // "Format A3", else "Format A4"
    int Zeilenabstand = 100;  // 100, 125, 150 or 200
    int Rand_links = 35;
    int Rand_oben = 15;
    int Rand_rechts = 15;
    int Rand_unten = 20;
    QString Schriftart = QStringLiteral("Courier New");
    int Zeichendichte = 10;  // 10 to 12 characters on 25.4 mm
};

// The margin spin edits' range in whole millimetres.
constexpr int Rand_min = 6;
constexpr int Rand_max = 40;

// A typed margin: a number outside the range counts as the nearer limit, text that is not a
// whole number as 6.
int Rand_aus_Text(const QString& text);

// The page setup of the new template in the state: paper (portrait), spacing, font, margins and
// density from the draft, Spalten_max and Zeilen_max from the two formulas, one empty page, the
// cursor at its start. The rest of the page setup (tabs, bell, colours) stays as it stands.
void Vorlage_aus_Entwurf(Zustand& z, const Vorlagenentwurf& entwurf);

// "<n> Zeichen auf 25,4 mm"
QString Dichtetext(int zeichendichte);
// The editor's font preview: "Dieser Text wurde mit", "dem Zeichensatz", then the name in double
// quotes followed by " geschrieben" (no full stop).
QStringList Editorvorschau(const QString& schriftart);

inline const QString Meldung_Standardvorlage_bleibt =
    QString::fromUtf8("Sie können die Vorlage \"A4 Standard\" nicht löschen.");
// "Möchten Sie die Vorlage "<name>" löschen?"
QString Frage_Vorlage_loeschen(const QString& name);
