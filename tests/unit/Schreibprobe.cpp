/*
 * Runs a step sequence against a document and checks the document after every step. Probenseite
 * builds the starting page from one 32-bit value, and Pruefenster stands in for the window: it
 * checks what each command asks of it and keeps the last interim save. For each Schritt,
 * ausfuehren copies the state, befehl maps the step to a command through Art_von and Teil, and
 * pruefen checks the invariants, with a save-and-load round trip on request. Folge_pruefen returns
 * the index and message of the first failure. Schritt_Text and Probenseite_Text describe the same
 * choices in words, so they must decode each value exactly as befehl and Probenseite do.
 */
#include "Schreibprobe.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <sstream>

#include "model/Blattgeometrie.h"
#include "model/Dokument.h"
#include "model/Statuszeile.h"
#include "storage/logik/Dokumentdatei.h"
#include "window/logik/Anschlag.h"
#include "window/logik/Cursorbefehle.h"
#include "window/logik/Loeschen_Einfuegen.h"
#include "window/logik/Markieren.h"
#include "window/logik/Mausposition.h"
#include "window/logik/Seiten.h"
#include "window/logik/Tastatur.h"
#include "window/logik/Zwischenablage.h"

namespace {
// The kinds of step. Typing and keys come up most, as they do for a user.
enum class Art {
    Tippen,
    Taste,
    Bewegung,
    Luecke,
    Modus,
    Markieren,
    Markierung,
    Ablage,
    Einfuegen,
    Seite,
    Sicherung,
    Wiederherstellen,
    Speichern_Laden,
    Maus,
};
// There are 32 slots, and befehl modulo 32 picks one, so weight comes from repetition: Tippen
// fills 10 slots, Taste 5, Luecke 3, and most other kinds fill 1. For example, befehl 45 gives 45
// % 32 = 13, which is a Taste slot.
constexpr std::array<Art, 32> Arten = {
    Art::Tippen,          Art::Tippen,    Art::Tippen,     Art::Tippen,     Art::Tippen,
    Art::Tippen,          Art::Tippen,    Art::Tippen,     Art::Tippen,     Art::Tippen,
    Art::Taste,           Art::Taste,     Art::Taste,      Art::Taste,      Art::Bewegung,
    Art::Bewegung,        Art::Luecke,    Art::Luecke,     Art::Luecke,     Art::Modus,
    Art::Markieren,       Art::Markieren, Art::Markierung, Art::Markierung, Art::Ablage,
    Art::Einfuegen,       Art::Seite,     Art::Sicherung,  Art::Maus,       Art::Wiederherstellen,
    Art::Speichern_Laden, Art::Taste};

Art Art_von(const Schritt& s) {
    return Arten[s.befehl % Arten.size()];
}

// Bits of a step's value: the low byte picks the variant, the rest the details.
unsigned Teil(const Schritt& s, int ab, unsigned anzahl) {
    // Shifts, then reduces modulo anzahl rather than masking, so a field reads every bit above ab.
    // For example, with wert 0x0512, Teil(s, 8, 24) is 5 and Teil(s, 0, 256) is 0x12.
    return (s.wert >> ab) % anzahl;
}

// Characters to type: blanks often, word separators, letters, digits, umlauts, and a few the
// typewriter refuses.
constexpr std::u16string_view Tippzeichen =
    u"        aeinrstAEZ019.,-!?()/:;_~\"[]#$%&^{}|@`ßäöüÄÖÜ§°²³´µéÈ'\\€\r\x7f";

std::uint8_t Attribut_von(const Schritt& s) {
    // Colour and style both come from the value's upper bits, which overlap. For wert 0x03070000,
    // (wert >> 16) = 775 and 775 % 6 = 1, giving blau, and (wert >> 24) = 3 gives Fett | Kursiv.
    constexpr std::uint8_t farben[] = {schwarz, blau, rot, grau, gruen, Orange};
    constexpr std::uint8_t stile[] = {0, Attribut::Fett, Attribut::Kursiv,
                                      Attribut::Fett | Attribut::Kursiv};
    return farben[Teil(s, 16, 6)] | stile[Teil(s, 24, 4)];
}

// Must match Tastennamen entry for entry: Taste_druecken and Schritt_Text index both tables with
// the same Teil(s, 8, Tastenzahl).
constexpr Taste Tasten[] = {Taste::Tab,      Taste::Bild_hoch, Taste::Bild_runter, Taste::Ende,
                            Taste::Pos1,     Taste::Rueck,     Taste::Entf,        Taste::Eingabe,
                            Taste::Umschalt, Taste::Feststell, Taste::Escape,      Taste::Links,
                            Taste::Rechts,   Taste::Hoch,      Taste::Runter,      Taste::Leertaste,
                            Taste::Andere};
constexpr const char* Tastennamen[] = {
    "Tab",    "Bild hoch", "Bild runter", "Ende",      "Pos1",   "Rück",
    "Entf",   "Eingabe",   "Umschalt",    "Feststell", "Escape", "Links",
    "Rechts", "Hoch",      "Runter",      "Leertaste", "andere"};
constexpr unsigned Tastenzahl = std::size(Tasten);

// Text from another program: blanks, letters, line breaks, a NUL, a lone surrogate, the euro.
QString Fremdtext(const Schritt& s) {
    // The length is 0 to 23, from Teil(s, 8, 24). A linear congruential sequence seeded from the
    // value picks each character, so the same step always yields the same text, and Schritt_Text
    // can list exactly what befehl pastes. OR-ing in 1 keeps the seed odd.
    constexpr char16_t vorrat[] = {u' ', u' ',   u'a', u'b', u'X', u'\r', u'\n',
                                   0,    0xD800, u'€', u'ä', u'.', u'~'};
    QString text;
    std::uint32_t x = s.wert | 1u;
    const unsigned laenge = Teil(s, 8, 24);
    for (unsigned i = 0; i < laenge; ++i) {
        x = x * 1664525u + 1013904223u;
        text += QChar(vorrat[(x >> 16) % std::size(vorrat)]);
    }
    return text;
}

void tippen(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    FormKeyPress(z, r, Tippzeichen[Teil(s, 8, Tippzeichen.size())], Attribut_von(s));
}

// A key as the window passes it on: the shortcut hook first, then the key-down handler; with
// some values the key is released again.
void Taste_druecken(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    // Shift is set when Teil(s, 16, 4) is 1, and Ctrl when Teil(s, 18, 3) is 1. FormKeyDown runs
    // only if FormShortCut returns false for the key.
    const Taste taste = Tasten[Teil(s, 8, Tastenzahl)];
    const Modifikatoren mod{Teil(s, 16, 4) == 1, Teil(s, 18, 3) == 1, false};
    if (!FormShortCut(z, r, taste, mod)) FormKeyDown(z, r, taste, mod);
    if (Teil(s, 20, 2) == 1) FormKeyUp(z, r, taste);
}

void bewegen(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    // The cases must stay in the order of the names that Schritt_Text gives for Art::Bewegung.
    switch (Teil(s, 0, 6)) {
        case 0:
            return ShiftTabExecute(z, r);
        case 1:
            return aWortendeExecute(z, r);
        case 2:
            return aWortanfangExecute(z, r);
        case 3:
            return Zeilenanfang1Click(z, r);
        case 4:
            return Zeilenende1Click(z, r);
        default:
            return Seitenanfang1Click(z, r);
    }
}

void Luecke(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    switch (Teil(s, 0, 5)) {
        case 0:
            return Zeichen_loeschen(z, r);
        case 1:
            return Zeichen_loeschen_Backspace(z, r);
        case 2:
            return Zeile_loeschen(z, r);
        case 3:
            return Leerzeichen_einfuegen(z, r);
        default:
            return Leerzeile_einfuegen(z, r);
    }
}

// The flags are toggled directly on the state, with no callback to the window, so the step asks
// for no drawing or status update.
void Modus(Zustand& z, const Schritt& s) {
    switch (Teil(s, 0, 3)) {
        case 0:
            z.Modus_Einfuegen = !z.Modus_Einfuegen;
            break;
        case 1:
            z.AutoZeilenUmbruch = !z.AutoZeilenUmbruch;
            break;
        default:
            z.SM_Modus = !z.SM_Modus;
            break;
    }
}

void markieren(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    // The buttons reset the mark first, the menu entries add to it.
    if (Teil(s, 8, 2) == 1) aMarkierung_ausschalten(z, r);
    // The order must match the names under Art::Markieren in Schritt_Text.
    switch (Teil(s, 0, 4)) {
        case 0:
            return aMarkieren_Wort(z, r);
        case 1:
            return aMarkieren_Zeile(z, r);
        case 2:
            return aMarkieren_Absatz(z, r);
        default:
            return aMarkieren_Seite(z, r);
    }
}

void Markierung(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    switch (Teil(s, 0, 3)) {
        case 0:
            return aMarkierung_ausschalten(z, r);
        case 1:
            return aMarkierung_formatieren(z, r, Attribut_von(s));
        default:
            return aMarkierung_loeschen(z, r);
    }
}

// Abbild identifies page insertion and deletion only by the page count changing by one, not by
// which case ran here.
void Seite(Zustand& z, Rueckmeldung& r, const Schritt& s) {
    switch (Teil(s, 0, 4)) {
        case 0:
            return aSeite_hinzufuegen(z, r);
        case 1:
            return aSeite_loeschen(z, r);
        case 2:
            return Seite_vor(z, r);
        default:
            return Seite_zurueck(z, r);
    }
}

// Built without the sanitizers' checks: it only reads the page block the grid gives it, after
// every step of the fuzzer, and unchecked the count is a plain vector loop.
__attribute__((no_sanitize("address", "undefined"))) int Belegte_Zellen_der_Seite(
    const Zustand& z) {
    // A page's rows are one block of the grid.
    const int zellen = (z.Zeilen_max + 1) * (z.Spalten_max + 1);
    // Counts every cell of the current page that is not a blank, so pruefen can compare the result
    // with z.Zeichenzahl. For a page of 3 columns and 2 lines, that is 6 cells read from the first
    // row onward.
    const TBuchstabe* erste = z.BuchstabenFeld.Zeile(z.Zeile_im_Feld(z.akt_Seite, 0));
    int n = 0;
    for (int i = 0; i < zellen; ++i) n += erste[i].Zeichen != u' ';
    return n;
}

// Which page of the document after a step each page before it became (0: deleted), and the one
// page the step may change; for the whole document replaced, nothing.
struct Seitenabbild {
    int veraendert = 0;  // the page (numbered after the step) the step may change, or 0
    int eingefuegt = 0;  // a page put in (numbered after the step), or 0
    int geloescht = 0;   // a page taken out (numbered before the step), or 0

    // Maps a page number from before the step to the one after it. With geloescht = 2, pages 1, 2,
    // 3 become 1, 0, 2. With eingefuegt = 2, pages 1, 2, 3 become 1, 3, 4.
    int nach(int seite) const {
        if (geloescht != 0) return seite == geloescht ? 0 : seite > geloescht ? seite - 1 : seite;
        if (eingefuegt != 0 && seite >= eingefuegt) return seite + 1;
        return seite;
    }
};

// Restoring and reloading replace the whole document, so no per-page map exists. A page step that
// keeps the count yields an empty map, so every page must stay. A step that deletes a page leaves
// veraendert at 0, so every surviving page must also be unchanged.
std::optional<Seitenabbild> Abbild(const Schritt& s, const Zustand& vorher, const Zustand& z) {
    switch (Art_von(s)) {
        case Art::Wiederherstellen:
        case Art::Speichern_Laden:
            return std::nullopt;
        case Art::Seite:
            if (z.Seitenanzahl == vorher.Seitenanzahl + 1) return Seitenabbild{0, z.akt_Seite, 0};
            if (z.Seitenanzahl == vorher.Seitenanzahl - 1) {
                return Seitenabbild{0, 0, vorher.akt_Seite};
            }
            return Seitenabbild{};
        default:
            // Every other kind may change only the page that was current before the step.
            return Seitenabbild{vorher.akt_Seite, 0, 0};
    }
}

// Takes the page size from a for both states, so callers pass states of the same page shape. Only
// Zeichen and attribut count in the cell-by-cell comparison.
bool gleiche_Seite(const Zustand& a, int seite_a, const Zustand& b, int seite_b) {
    // A page's rows are one block of the grid.
    const int zellen = (a.Zeilen_max + 1) * (a.Spalten_max + 1);
    const TBuchstabe* x = a.BuchstabenFeld.Zeile(a.Zeile_im_Feld(seite_a, 0));
    const TBuchstabe* y = b.BuchstabenFeld.Zeile(b.Zeile_im_Feld(seite_b, 0));
    // Mostly the page is as it was, byte for byte; cells rewritten with other padding take the
    // long way.
    if (std::memcmp(x, y, static_cast<std::size_t>(zellen) * sizeof(TBuchstabe)) == 0) return true;
    for (int i = 0; i < zellen; ++i) {
        if (x[i].Zeichen != y[i].Zeichen || x[i].attribut != y[i].attribut) return false;
    }
    return true;
}

bool leere_Seite(const Zustand& z, int seite) {
    const TBuchstabe* erste = z.BuchstabenFeld.Zeile(z.Zeile_im_Feld(seite, 0));
    // Stricter than blank: each cell must equal a default TBuchstabe, attribute included.
    return std::all_of(erste, erste + (z.Zeilen_max + 1) * (z.Spalten_max + 1),
                       [](const TBuchstabe& b) { return b == TBuchstabe{}; });
}

std::string Text(const XBuchstabe& x) {
    std::ostringstream s;
    s << "'" << QString(QChar(x.Zeichen)).toStdString() << "' attribute " << int(x.attribut)
      << " page " << x.seite << " line " << x.Zeile << " column " << x.spalte;
    return s.str();
}

// Other pages as they were: every cell, and every overstrike with its page renumbered.
std::optional<std::string> andere_Seiten_pruefen(const Zustand& vorher, const Zustand& z,
                                                 const Seitenabbild& a) {
    for (int seite = 1; seite <= vorher.Seitenanzahl; ++seite) {
        const int neu = a.nach(seite);
        // Deleted pages and the one page the step may change are skipped.
        if (neu == 0 || neu == a.veraendert) continue;
        if (!gleiche_Seite(vorher, seite, z, neu)) {
            return "page " + std::to_string(seite) + " changed (now page " + std::to_string(neu) +
                   ")";
        }
    }
    if (a.eingefuegt != 0 && !leere_Seite(z, a.eingefuegt)) return "the new page is not blank";
    // Mostly the list is as it was and no page moved: then no overstrike of another page changed.
    const XBuchstabe* alte = vorher.XFeld.data();
    const XBuchstabe* neue = z.XFeld.data();
    const std::size_t anzahl = z.XFeld.size();
    // (Compared as memory: an entry rewritten with other padding only takes the long way.)
    if (a.eingefuegt == 0 && a.geloescht == 0 && anzahl == vorher.XFeld.size() &&
        std::memcmp(neue, alte, anzahl * sizeof(XBuchstabe)) == 0) {
        return std::nullopt;
    }
    // Only indices below the new list's size are compared. An entry that was in use, off the
    // changed page and not on a deleted page must reappear at the same index with its page
    // renumbered. Any other entry in use must lie on the changed page.
    for (std::size_t i = 0; i < anzahl; ++i) {
        const XBuchstabe* alt = i < vorher.XFeld.size() ? alte + i : nullptr;
        const XBuchstabe& x = neue[i];
        std::optional<XBuchstabe> erwartet;
        if (alt && !alt->frei() && a.nach(alt->seite) != a.veraendert) {
            erwartet = *alt;
            erwartet->seite = a.nach(alt->seite);
            if (erwartet->seite == 0) erwartet.reset();
        }
        if (erwartet && x != *erwartet) {
            return "overstrike " + std::to_string(i) +
                   " of another page changed: " + Text(*erwartet) + " became " + Text(x);
        }
        if (!erwartet && !x.frei() && x.seite != a.veraendert) {
            return "overstrike " + std::to_string(i) + " appeared on another page: " + Text(x);
        }
    }
    return std::nullopt;
}
}  // namespace

// --- the window

void Pruefenster::SoundAbspielen(int n) {
    // Only sound numbers 1 to 14 are accepted.
    if (n < 1 || n > 14) melden("sound " + std::to_string(n) + " played");
}

// A return may travel from 0 up to Spalten_max columns.
void Pruefenster::Wagenruecklauf_abspielen(int spalten) {
    if (spalten < 0 || spalten > z_.Spalten_max) {
        melden("carriage return over " + std::to_string(spalten) + " columns");
    }
}

void Pruefenster::zelle_zeichnen(int zeile, int spalte) {
    if (zeile < 0 || zeile > z_.Zeilen_max || spalte < 0 || spalte > z_.Spalten_max) {
        melden("cell drawn outside the page: line " + std::to_string(zeile) + ", column " +
               std::to_string(spalte));
    }
}

// Reports a cursor off the page and then still moves the carriage, so the run goes on to pruefen,
// which checks the cursor again.
void Pruefenster::bewegeschlitten() {
    if (z_.akt_Spalte < 0 || z_.akt_Spalte > z_.Spalten_max || z_.akt_Zeile < 0 ||
        z_.akt_Zeile > z_.Zeilen_max) {
        melden("the carriage moved with the cursor outside the page: line " +
               std::to_string(z_.akt_Zeile) + ", column " + std::to_string(z_.akt_Spalte));
    }
    ::bewegeschlitten(z_);
}

void Pruefenster::UpdateStatusPanel() {
    const Statustexte t = ::UpdateStatusPanel(z_);
    // Keeps only the character text, which is the part pruefen compares. A status update that
    // returns no such text leaves the previous one.
    if (t.Zeichen) Zeichenfeld = *t.Zeichen;
}

bool Pruefenster::Zwischenspeichern(const QString& grund) {
    // Only reported: the save goes ahead either way.
    if (z_.Dateiname.isEmpty())
        melden("interim save \"" + grund.toStdString() + "\" without a name");
    // A successful save keeps a full copy of the state for Art::Wiederherstellen. The refusal flag
    // accumulates over the step and is reset only in ausfuehren.
    if (Zwischenspeichern_gelingt) Sicherung = z_;
    Sicherung_abgelehnt |= !Zwischenspeichern_gelingt;
    return Zwischenspeichern_gelingt;
}

void Pruefenster::Seitenwechsel() {
    // Sets the four display flags first, so the status update that follows rewrites the whole
    // line, as the window does on a page change.
    z_.Anzeige_Seite = z_.Anzeige_Zeile = z_.Anzeige_Spalte = z_.Anzeige_Zeichen = true;
    Zeichen_zaehlen(z_);
    UpdateStatusPanel();
}

// --- pages and steps in words

Zustand Probenseite(std::uint32_t wahl) {
    Zustand z;
    Standardseite_einrichten(z);
    // Cases 0 and 1 give small pages. For wahl 16, (16 >> 2) % 9 = 4 gives Spalten_max 5, meaning
    // 6 columns, and the other fields are 0, giving 2 lines, tabs every 1 and bell 0. Case 2 keeps
    // the standard page. Case 3 gives 134 columns by 127 lines.
    switch (wahl % 4) {
        case 0:
        case 1:
            z.Spalten_max = 1 + static_cast<int>((wahl >> 2) % 9);
            z.Zeilen_max = 1 + static_cast<int>((wahl >> 6) % 7);
            z.Tabulatorweite = 1 + static_cast<int>((wahl >> 9) % 5);
            z.Klingelabstand = static_cast<int>((wahl >> 12) % 4);
            break;
        case 2:
            break;  // the standard page
        default:
            z.Spalten_max = 133;
            z.Zeilen_max = 126;
            z.Blattbreite_mm = 297;
            z.Blatthoehe_mm = 420;
            break;
    }
    BuchstabenFeld_neu(z);
    // Bits 16 and up place the cursor, reduced modulo the page size so it always starts on the
    // page.
    z.akt_Zeile = (wahl >> 16) % (z.Zeilen_max + 1);
    z.akt_Spalte = (wahl >> 20) % (z.Spalten_max + 1);
    Dokument_neu_Werte(z);
    // Fixed arguments, so every run lays the sheet out alike.
    blatt_berechnen(z, 1120, 700);
    return z;
}

std::string Probenseite_Text(std::uint32_t wahl) {
    // Builds the page again so the text reports the values Probenseite really set. The maxima are
    // shown plus one, as counts.
    const Zustand z = Probenseite(wahl);
    std::ostringstream s;
    s << "page of " << z.Spalten_max + 1 << " columns and " << z.Zeilen_max + 1
      << " lines, tabs every " << z.Tabulatorweite << ", bell " << z.Klingelabstand
      << " before the end, cursor line " << z.akt_Zeile << " column " << z.akt_Spalte;
    return s.str();
}

std::string Schritt_Text(const Schritt& s) {
    std::ostringstream t;
    // The kinds that choose by v % 2 read bit 0 of the value, as befehl does.
    const unsigned v = Teil(s, 0, 256);
    switch (Art_von(s)) {
        case Art::Tippen: {
            const char16_t k = Tippzeichen[Teil(s, 8, Tippzeichen.size())];
            t << "type U+" << std::hex << int(k) << std::dec << " '"
              << QString(QChar(k)).toStdString() << "' attribute " << int(Attribut_von(s));
            break;
        }
        case Art::Taste:
            t << "key " << Tastennamen[Teil(s, 8, Tastenzahl)]
              << (Teil(s, 16, 4) == 1 ? " +Shift" : "") << (Teil(s, 18, 3) == 1 ? " +Ctrl" : "")
              << (Teil(s, 20, 2) == 1 ? ", released" : "");
            break;
        case Art::Bewegung: {
            const char* namen[] = {"Shift+Tab",  "word left", "word right",
                                   "line start", "line end",  "page start"};
            t << namen[Teil(s, 0, 6)];
            break;
        }
        case Art::Luecke: {
            const char* namen[] = {"delete character", "delete character left", "delete line",
                                   "insert blank", "insert line"};
            t << namen[Teil(s, 0, 5)];
            break;
        }
        case Art::Modus: {
            const char* namen[] = {"insert mode", "automatic wrap", "SM mode"};
            t << "switch " << namen[Teil(s, 0, 3)];
            break;
        }
        case Art::Markieren: {
            const char* namen[] = {"word", "line", "paragraph", "page"};
            t << (Teil(s, 8, 2) == 1 ? "button " : "menu ") << "mark " << namen[Teil(s, 0, 4)];
            break;
        }
        case Art::Markierung: {
            const char* namen[] = {"reset the mark", "format the mark with attribute ",
                                   "delete the mark"};
            t << namen[Teil(s, 0, 3)];
            if (Teil(s, 0, 3) == 1) t << int(Attribut_von(s));
            break;
        }
        case Art::Ablage:
            t << (v % 2 == 0 ? "copy" : "cut");
            break;
        case Art::Einfuegen:
            if (v % 2 == 0) {
                t << "paste the clipboard";
            } else {
                t << "paste from another program:";
                for (QChar c : Fremdtext(s)) t << " U+" << std::hex << int(c.unicode()) << std::dec;
            }
            break;
        case Art::Seite: {
            const char* namen[] = {"add a page", "delete the page", "turn forward", "turn back"};
            t << namen[Teil(s, 0, 4)];
            break;
        }
        case Art::Sicherung: {
            const char* namen[] = {"interim saves fail", "interim saves work",
                                   "document gets a name", "document loses its name"};
            t << namen[Teil(s, 0, 4)];
            break;
        }
        case Art::Wiederherstellen:
            t << "restore the last interim save";
            break;
        case Art::Speichern_Laden:
            t << "save and open again";
            break;
        case Art::Maus:
            t << (v % 2 == 0 ? "click on the sheet at " : "click on the guide bar at ")
              << static_cast<int>(Teil(s, 8, 1400)) - 40 << ", "
              << static_cast<int>(Teil(s, 20, 2000)) - 40;
            break;
    }
    return t.str();
}

// --- the run

Schreibprobe::Schreibprobe(std::uint32_t seitenwahl) : z_(Probenseite(seitenwahl)), fenster_(z_) {
    // Fills Zeichenfeld before any step, so the first check in pruefen has a status text to
    // compare.
    fenster_.UpdateStatusPanel();
}

void Schreibprobe::befehl(const Schritt& s) {
    Zustand& z = z_;
    Pruefenster& r = fenster_;
    const unsigned v = Teil(s, 0, 256);
    switch (Art_von(s)) {
        case Art::Tippen:
            return tippen(z, r, s);
        case Art::Taste:
            return Taste_druecken(z, r, s);
        case Art::Bewegung:
            return bewegen(z, r, s);
        case Art::Luecke:
            return Luecke(z, r, s);
        case Art::Modus:
            return Modus(z, s);
        case Art::Markieren:
            return markieren(z, r, s);
        case Art::Markierung:
            return Markierung(z, r, s);
        case Art::Ablage: {
            const QString text =
                v % 2 == 0 ? Markierung_kopieren(z) : Markierung_ausschneiden(z, r);
            // An empty copy or cut leaves the previous clipboard text in place.
            if (!text.isEmpty()) ablage_ = text;
            return;
        }
        case Art::Einfuegen:
            return Text_einfuegen(z, r, v % 2 == 0 ? ablage_ : Fremdtext(s));
        case Art::Seite:
            return Seite(z, r, s);
        case Art::Sicherung:
            // Only v % 4 is used, so 0 to 3 map to fail, work, name, and no name.
            switch (v % 4) {
                case 0:
                    r.Zwischenspeichern_gelingt = false;
                    break;
                case 1:
                    r.Zwischenspeichern_gelingt = true;
                    break;
                case 2:
                    z.Dateiname = QStringLiteral("/Dokumente/2024-05-01 10-00-00 Probe.qxt");
                    break;
                default:
                    z.Dateiname.clear();
                    break;
            }
            return;
        case Art::Wiederherstellen:
            // The restore dialog loads the save; the window refreshes as for a new sheet.
            if (!r.Sicherung) return;
            // Dokument_uebernehmen yields a reason on failure, so a truthy result means the saved
            // copy was refused.
            if (Dokument_uebernehmen(z, Dokument_Bytes(*r.Sicherung))) {
                r.Fehler = "the interim save could not be loaded";
                return;
            }
            r.Seitensteuerung_aktualisieren();
            r.Seitenwechsel();
            r.zeichne_mit_timer();
            return;
        case Art::Speichern_Laden: {
            // Saved and opened again, as the window opens a document.
            const QByteArray bytes = Dokument_Bytes(z);
            // Derived values are recomputed after loading, as when the window opens a document,
            // before the status line is refreshed.
            if (Dokument_uebernehmen(z, bytes)) {
                r.Fehler = "the saved document could not be loaded";
                return;
            }
            Dokument_neu_Werte(z);
            Zeichen_zaehlen(z);
            r.UpdateStatusPanel();
            return;
        }
        case Art::Maus: {
            // x runs from -40 to 1359 and y from -40 to 1959, so some clicks fall outside the
            // sheet.
            const int x = static_cast<int>(Teil(s, 8, 1400)) - 40;
            const int y = static_cast<int>(Teil(s, 20, 2000)) - 40;
            if (v % 2 == 0) return SchreibflaecheMouseDown(z, r, x, y);
            return Image1MouseDown(z, r, x);
        }
    }
}

std::optional<std::string> Schreibprobe::ausfuehren(const Schritt& s, bool rundreise) {
    // Kept from step to step, so that the copy reuses its memory.
    vorher_ = z_;
    fenster_.Sicherung_abgelehnt = false;
    befehl(s);
    // A problem reported by the window or by befehl ends the step before the state checks.
    if (fenster_.Fehler) return fenster_.Fehler;
    return pruefen(s, vorher_, rundreise);
}

std::optional<std::string> Schreibprobe::pruefen(const Schritt& s, const Zustand& vorher,
                                                 bool rundreise) const {
    const Zustand& z = z_;
    // The checks run in order from the grid's shape, to the cursor, the count, the status text,
    // the overstrikes, refused saves and other pages, and finally the round trip. Each later check
    // can rely on the ones before it.
    if (!Feld_passt(z)) return std::string("the grid does not fit the page setup and page count");
    if (z.akt_Zeile < 0 || z.akt_Zeile > z.Zeilen_max || z.akt_Spalte < 0 ||
        z.akt_Spalte > z.Spalten_max) {
        return "the cursor left the page: line " + std::to_string(z.akt_Zeile) + ", column " +
               std::to_string(z.akt_Spalte);
    }
    const int gezaehlt = Belegte_Zellen_der_Seite(z);
    if (z.Zeichenzahl != gezaehlt) {
        return "the count is " + std::to_string(z.Zeichenzahl) + ", the page holds " +
               std::to_string(gezaehlt) + " characters";
    }
    // The text the field must show, made anew only when the count or the page's capacity changed.
    if (soll_zaehlung_ != std::pair(gezaehlt, z.Zeichen_max)) {
        soll_zaehlung_ = {gezaehlt, z.Zeichen_max};
        soll_zeichenfeld_ = QStringLiteral("Zeichen %1 von %2").arg(gezaehlt).arg(z.Zeichen_max);
    }
    const QString& soll = soll_zeichenfeld_;
    if (fenster_.Zeichenfeld != soll) {
        return "the status line shows \"" + fenster_.Zeichenfeld.toStdString() + "\", not \"" +
               soll.toStdString() + "\"";
    }
    // Every overstrike on a cell; when the list is byte for byte as before the step, on a page of
    // the same shape, what held then holds now (a new page has none).
    const bool ueberschlaege_wie_vorher =
        z.XFeld.size() == vorher.XFeld.size() && z.Spalten_max == vorher.Spalten_max &&
        z.Zeilen_max == vorher.Zeilen_max && z.Seitenanzahl == vorher.Seitenanzahl &&
        std::memcmp(z.XFeld.data(), vorher.XFeld.data(), z.XFeld.size() * sizeof(XBuchstabe)) == 0;
    for (const XBuchstabe& x :
         ueberschlaege_wie_vorher ? std::span<const XBuchstabe>() : std::span(z.XFeld)) {
        if (!x.frei() && (x.spalte < 0 || x.spalte > z.Spalten_max || x.Zeile < 0 ||
                          x.Zeile > z.Zeilen_max || x.seite < 1 || x.seite > z.Seitenanzahl)) {
            return "an overstrike stands on no cell: " + Text(x);
        }
    }
    // (Ctrl+Enter still returns the carriage when its blank line is refused: it moves no text.)
    if (fenster_.Sicherung_abgelehnt &&
        (z.BuchstabenFeld != vorher.BuchstabenFeld || z.XFeld != vorher.XFeld ||
         z.Seitenanzahl != vorher.Seitenanzahl || z.akt_Seite != vorher.akt_Seite)) {
        return std::string("the text changed although the interim save failed");
    }
    // Steps that replace the whole document yield no map, so they skip the per-page check.
    if (const std::optional<Seitenabbild> abbild = Abbild(s, vorher, z)) {
        if (auto fehler = andere_Seiten_pruefen(vorher, z, *abbild)) return fehler;
    }
    return rundreise ? Rundreise_pruefen() : std::nullopt;
}

std::optional<std::string> Schreibprobe::Rundreise_pruefen() const {
    // Saves, loads into a fresh state and saves again. The two byte sequences must be equal.
    const QByteArray gespeichert = Dokument_Bytes(z_);
    Zustand geladen;
    if (auto grund = Dokument_uebernehmen(geladen, gespeichert)) {
        return "the saved document is refused: " + grund->toStdString();
    }
    if (Dokument_Bytes(geladen) != gespeichert) return std::string("the loaded document differs");
    return std::nullopt;
}

std::optional<Befund> Folge_pruefen(std::uint32_t seitenwahl, const std::vector<Schritt>& folge,
                                    std::size_t rundreise_alle) {
    // A fresh Schreibprobe per sequence, so runs do not share state.
    Schreibprobe probe(seitenwahl);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        // With rundreise_alle 10 and 25 steps, round trips follow indices 9, 19 and 24, the last
        // step always included. rundreise_alle must not be 0.
        const bool rundreise = (i + 1) % rundreise_alle == 0 || i + 1 == folge.size();
        if (auto fehler = probe.ausfuehren(folge[i], rundreise)) return Befund{i, *fehler};
    }
    return std::nullopt;
}
