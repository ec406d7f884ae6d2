#include "Seitenwerte.h"

#include "Bytefolge.h"

namespace {
// What a sheet of paper can be, in mm a side: from a small card to a plan. Beyond it a file
// is damaged or hostile, and its sheet would be a picture no screen can hold.
constexpr int Blattmass_min = 50;
constexpr int Blattmass_max = 1000;
// Limits that keep every sum and product of the sheet geometry and the editing commands well
// inside int; no real typewriter comes near them.
constexpr int Teilung_max = 1000;  // characters per inch, line spacing in percent
constexpr int Bearbeitungsstunden_max = 1000000;

bool zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}
}  // namespace

Seitenwerte Seitenwerte_von(const Zustand& z) {
    Seitenwerte w;
    w.Seite = z.Seite();
    w.akt_Zeile = z.akt_Zeile;
    w.akt_Spalte = z.akt_Spalte;
    w.akt_Seite = z.akt_Seite;
    w.Bearbeitungszeit_Min = z.Bearbeitungszeit_Min;
    w.Bearbeitungszeit_Std = z.Bearbeitungszeit_Std;
    w.Seitenanzahl = z.Seitenanzahl;
    return w;
}

void Seitenwerte_setzen(Zustand& z, const Seitenwerte& w, Seitenformat format) {
    z.Seite() = w.Seite;
    z.akt_Zeile = w.akt_Zeile;
    z.akt_Spalte = w.akt_Spalte;
    if (format == Seitenformat::Dokument) z.akt_Seite = w.akt_Seite;
    z.Bearbeitungszeit_Min = w.Bearbeitungszeit_Min;
    z.Bearbeitungszeit_Std = w.Bearbeitungszeit_Std;
    z.Seitenanzahl = w.Seitenanzahl;
}

std::optional<QString> Seitenwerte_pruefen(const Seitenwerte& w, Seitenformat format) {
    const Seiteneinrichtung& e = w.Seite;
    const int grenze = Positionen_max - 1;
    if (!zwischen(e.Zeilen_max, 1, grenze) || !zwischen(e.Spalten_max, 1, grenze)) {
        return QString::fromUtf8("Die Zeilen- oder Spaltenzahl liegt außerhalb von 1 bis 300.");
    }
    // A template stores no current page; its page count only divides the capacity it shows.
    const bool seite_ok =
        format == Seitenformat::Vorlage || zwischen(w.akt_Seite, 1, w.Seitenanzahl);
    if (w.Seitenanzahl < 1 || !seite_ok || !zwischen(w.akt_Zeile, 0, e.Zeilen_max) ||
        !zwischen(w.akt_Spalte, 0, e.Spalten_max)) {
        return QString::fromUtf8("Die Seitenzahl oder die Schreibposition ist ungültig.");
    }
    const bool masse_ok =
        zwischen(e.Blattbreite_mm, Blattmass_min, Blattmass_max) &&
        zwischen(e.Blatthoehe_mm, Blattmass_min, Blattmass_max) &&
        zwischen(e.Rand_links, 0, Blattmass_max) && zwischen(e.Rand_rechts, 0, Blattmass_max) &&
        zwischen(e.Rand_oben, 0, Blattmass_max) && zwischen(e.Rand_unten, 0, Blattmass_max);
    // The margins leave a writing area: the geometry divides its width and height.
    const bool blatt_ok = masse_ok && e.Rand_links + e.Rand_rechts < e.Blattbreite_mm &&
                          e.Rand_oben + e.Rand_unten < e.Blatthoehe_mm;
    const bool schrift_ok =
        zwischen(e.Zeichendichte, 1, Teilung_max) && zwischen(e.Zeilenabstand, 1, Teilung_max) &&
        zwischen(e.Tabulatorweite, 1, grenze) && zwischen(e.Klingelabstand, 0, grenze);
    const bool zeit_ok = zwischen(w.Bearbeitungszeit_Min, 0, 59) &&
                         zwischen(w.Bearbeitungszeit_Std, 0, Bearbeitungsstunden_max);
    if (!blatt_ok || !schrift_ok || !zeit_ok) {
        return QString::fromUtf8("Die Seiteneinrichtung ist ungültig.");
    }
    return std::nullopt;
}

namespace {
// One stored field of each kind: int32, a colour as int32, a byte, a flag as a byte.
struct Feldschreiber {
    Byteschreiber& s;
    void operator()(int wert) const { s.i32(wert); }
    void operator()(Farbe wert) const { s.u32(wert); }
    void operator()(std::uint8_t wert) const { s.u8(wert); }
    void operator()(bool wert) const { s.u8(wert ? 1 : 0); }
};

struct Feldleser {
    Byteleser& l;
    void operator()(int& wert) const { l.i32(wert); }
    void operator()(Farbe& wert) const { l.u32(wert); }
    void operator()(std::uint8_t& wert) const { l.u8(wert); }
    void operator()(bool& wert) const {
        std::uint8_t b = 0;
        if (l.u8(b)) wert = b != 0;
    }
};

// Calls `feld` for every stored value of `w` in file order.
template <class W, class F>
void Seitenfelder(W& w, Seitenformat format, F&& feld) {
    auto& e = w.Seite;
    feld(e.Blattbreite_mm);
    feld(e.Blatthoehe_mm);
    feld(e.Rand_links);
    feld(e.Rand_rechts);
    feld(e.Rand_oben);
    feld(e.Rand_unten);
    feld(e.Schriftindex);
    feld(e.Zeichendichte);
    feld(e.Zeilenabstand);
    feld(e.Tabulatorweite);
    feld(e.Randfarbe);
    feld(e.Rand_fuellen);
    feld(e.Blattrahmenfarbe);
    feld(e.Papierfarbe);
    feld(e.Klingelabstand);
    feld(w.akt_Zeile);
    feld(w.akt_Spalte);
    if (format == Seitenformat::Dokument) feld(w.akt_Seite);
    feld(w.Bearbeitungszeit_Min);
    feld(w.Bearbeitungszeit_Std);
    feld(w.Seitenanzahl);
    feld(e.Zeilen_max);
    feld(e.Spalten_max);
}
}  // namespace

void Seitenwerte_schreiben(Byteschreiber& s, const Seitenwerte& w, Seitenformat format) {
    Seitenfelder(w, format, Feldschreiber{s});
}

void Seitenwerte_lesen(Byteleser& l, Seitenwerte& w, Seitenformat format) {
    Seitenfelder(w, format, Feldleser{l});
}
