// The sheet's text as a screen reader reads it (window/logik/Seitentext.h), fed with random
// pages and random questions. The first bytes shape the document (columns, lines, pages, the
// page shown, the carriage, which may stand off the page); every further five bytes either strike
// a cell, a run of cells or an overstrike on any page, or ask the text something at any place,
// however far off. Every answer must agree with the page: the text is the page's lines joined by
// line breaks, a place and its cell lead back to each other, a character's place holds the
// character of its cell, every part lies inside the text and is a whole character, word or line,
// the attributes of a place are those of its cell and their run is as long as they stay the same.
// A text kept while the page changes must never claim to be the page's when it is not, and the
// extents of a range ask for no character outside the text.

#include <QAccessibleTextInterface>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "Fuzzhilfen.h"
#include "model/Dokument.h"
#include "model/Farbband.h"
#include "model/Zustand.h"
#include "window/Zugangsanfragen.h"
#include "window/logik/Seitentext.h"

namespace {
void Pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

// Characters a cell may hold after a file was loaded: blanks, letters, separators, control
// characters, halves of surrogate pairs, combining marks, the line break, a noncharacter.
constexpr char16_t Zeichenvorrat[] = {u' ', u' ',   u'a',   u'b',   u'X',  u'.',   u'-',    u':',
                                      u';', u'\t',  u'\r',  u'\n',  0,     0xD800, 0xDC00,  u'ä',
                                      u'€', 0x0301, 0x2028, 0xFFFF, u'\\', 0x00A0, u'\x7f', u'w'};

// A place to ask for: inside the text mostly, at its ends, just beyond them or far off.
int Stelle_von(std::uint8_t a, std::uint8_t b, int laenge) {
    switch (a % 8) {
        case 0:
            return -1 - b;
        case 1:
            return laenge + b % 4;
        case 2:
            return b % 2 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        default:
            return laenge == 0 ? 0 : (b << 8 | a) % (laenge + 1);
    }
}

// A cell's character in the text: one that would break a line in a text reads as a blank.
QChar Gelesen(char16_t k) {
    constexpr char16_t umbrueche[] = {u'\n', u'\r', u'\v', u'\f', 0x85, 0x2028, 0x2029};
    return std::find(std::begin(umbrueche), std::end(umbrueche), k) != std::end(umbrueche)
               ? QChar(u' ')
               : QChar(k);
}

// The page's text by its definition: each line without its trailing blanks, the carriage's line
// reaching up to the carriage when it holds a character.
QString Erwarteter_Text(const Zustand& z, int& zeilen) {
    const int spalten = z.BuchstabenFeld.Spalten();
    const int erste = z.Zeile_im_Feld(z.akt_Seite, 0);
    zeilen = erste < 0 ? 0 : std::clamp(z.BuchstabenFeld.Zeilen() - erste, 0, z.Zeilen_max + 1);
    QString text;
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        if (zeile > 0) text += QLatin1Char('\n');
        int laenge = spalten;
        while (laenge > 0 && z.BuchstabenFeld(erste + zeile, laenge - 1).frei()) --laenge;
        for (int c = 0; c < laenge; ++c)
            text += Gelesen(z.BuchstabenFeld(erste + zeile, c).Zeichen);
        if (laenge > 0 && zeile == std::clamp(z.akt_Zeile, 0, zeilen - 1)) {
            const int wagen = std::clamp(z.akt_Spalte, 0, spalten);
            for (int c = laenge; c < wagen; ++c) text += QLatin1Char(' ');
        }
    }
    return text;
}

bool Wortzeichen(QChar c) {
    return c != QLatin1Char(' ') && c != QLatin1Char('\n');
}

// A part is inside the text and is the unit found at its own start.
void Pruefe_Teil(const Seitentext& t, Textbereich b, Texteinheit einheit) {
    Pruefen(b.anfang >= 0 && b.anfang <= b.ende && b.ende <= t.Laenge());
    if (b.anfang == b.ende) return;
    Pruefen(t.Bereich_bei(b.anfang, einheit) == b);
}

// Every unit at, before and after a place.
void Pruefe_Einheiten(const Seitentext& t, int stelle) {
    const QString& text = t.Text();
    const int laenge = t.Laenge();
    const int b = t.Begrenzt(stelle);
    Pruefen(b >= 0 && b <= laenge && (stelle < 0 || stelle > laenge || b == stelle));
    Pruefen(t.Bereich_bei(stelle, Texteinheit::Alles) == (Textbereich{0, laenge}));
    for (Texteinheit einheit : {Texteinheit::Zeichen, Texteinheit::Wort, Texteinheit::Zeile}) {
        const Textbereich hier = t.Bereich_bei(stelle, einheit);
        Pruefen(hier.anfang >= 0 && hier.anfang <= hier.ende && hier.ende <= laenge);
        if (einheit == Texteinheit::Zeile) {
            // The whole line around the place, and no line break in it.
            Pruefen(hier.anfang <= b && b <= hier.ende);
            Pruefen(hier.anfang == 0 || text[hier.anfang - 1] == QLatin1Char('\n'));
            Pruefen(hier.ende == laenge || text[hier.ende] == QLatin1Char('\n'));
            for (int i = hier.anfang; i < hier.ende; ++i) Pruefen(text[i] != QLatin1Char('\n'));
        } else if (b == laenge) {
            Pruefen(hier.anfang == laenge && hier.ende == laenge);
        } else if (einheit == Texteinheit::Zeichen || text[b] == QLatin1Char('\n')) {
            Pruefen(hier == (Textbereich{b, b + 1}));
        } else {
            // A word or the blanks between words, as long as it goes.
            Pruefen(hier.anfang <= b && b < hier.ende);
            const bool wort = Wortzeichen(text[b]);
            auto gleich = [&](int i) {
                return text[i] != QLatin1Char('\n') && Wortzeichen(text[i]) == wort;
            };
            for (int i = hier.anfang; i < hier.ende; ++i) Pruefen(gleich(i));
            Pruefen(hier.anfang == 0 || !gleich(hier.anfang - 1));
            Pruefen(hier.ende == laenge || !gleich(hier.ende));
        }
        const Textbereich vor = t.Bereich_vor(stelle, einheit);
        Pruefe_Teil(t, vor, einheit);
        if (vor.anfang != vor.ende) Pruefen(vor.ende <= std::max(hier.anfang, b));
        const Textbereich nach = t.Bereich_nach(stelle, einheit);
        Pruefe_Teil(t, nach, einheit);
        if (nach.anfang != nach.ende) Pruefen(nach.anfang >= hier.ende && nach.anfang > b);
    }
}

// A place and its cell lead back to each other, and the place holds the cell's character.
void Pruefe_Zelle(const Zustand& z, const Seitentext& t, int stelle) {
    const int b = t.Begrenzt(stelle);
    const Textstelle zelle = t.Zelle(stelle);
    Pruefen(zelle.zeile >= 0 && zelle.zeile < t.Zeilenzahl() && zelle.spalte >= 0);
    Pruefen(t.Stelle(zelle) == b);
    const Textbereich zeile = t.Bereich_bei(b, Texteinheit::Zeile);
    Pruefen(zelle.spalte == b - zeile.anfang);
    if (b < zeile.ende) {
        Pruefen(zelle.spalte < z.BuchstabenFeld.Spalten());
        const TBuchstabe& zeichen =
            z.BuchstabenFeld(z.Zeile_im_Feld(z.akt_Seite, zelle.zeile), zelle.spalte);
        Pruefen(t.Text()[b] == Gelesen(zeichen.Zeichen));
    }
}

// A cell anywhere, on the page or off it, gives a place inside the text on its line.
void Pruefe_Stelle(const Seitentext& t, int zeile, int spalte) {
    const int stelle = t.Stelle({zeile, spalte});
    Pruefen(stelle >= 0 && stelle <= t.Laenge());
    Pruefen(t.Zelle(stelle).zeile == std::clamp(zeile, 0, t.Zeilenzahl() - 1));
}

// The attributes of a place tell its cell's ribbon, weight, style, marking and overstrikes, and
// their run holds the place, stays on its line and ends where they change.
void Pruefe_Attribute(const Zustand& z, const Seitentext& t, int stelle) {
    const int b = t.Begrenzt(stelle);
    Textbereich lauf;
    const QString a = Textattribute(z, t, stelle, &lauf);
    const Textbereich zeile = t.Bereich_bei(b, Texteinheit::Zeile);
    if (b >= zeile.ende) {
        Pruefen(a.isEmpty() && lauf == (Textbereich{b, std::min(b + 1, t.Laenge())}));
        return;
    }
    const Textstelle zelle = t.Zelle(b);
    const TBuchstabe& k = z.BuchstabenFeld(z.Zeile_im_Feld(z.akt_Seite, zelle.zeile), zelle.spalte);
    Pruefen(a.contains(QStringLiteral("font-weight:700;")) == ((k.attribut & Attribut::Fett) != 0));
    Pruefen(a.contains(QStringLiteral("font-style:italic;")) ==
            ((k.attribut & Attribut::Kursiv) != 0));
    Pruefen(a.contains(QStringLiteral("markiert:ja;")) == ((k.attribut & Attribut::Markiert) != 0));
    const int farbe = k.attribut & Attribut::Farbmaske;
    Pruefen(a.contains(QStringLiteral("farbband:") +
                       Farbbandname(farbe == 5 || farbe == 6 ? int{schwarz} : farbe) + u';'));
    bool ueberschlagen = false;
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) {
        const XBuchstabe& x = z.XFeld[i];
        ueberschlagen |= !x.frei() && x.seite == z.akt_Seite && x.Zeile == zelle.zeile &&
                         x.spalte == zelle.spalte;
    }
    Pruefen(a.contains(QStringLiteral("ueberschlag:")) == ueberschlagen);
    Pruefen(lauf.anfang >= zeile.anfang && lauf.anfang <= b && b < lauf.ende &&
            lauf.ende <= zeile.ende);
    Pruefen(Textattribute(z, t, lauf.anfang, nullptr) == a);
    Pruefen(Textattribute(z, t, lauf.ende - 1, nullptr) == a);
    if (lauf.anfang > zeile.anfang) Pruefen(Textattribute(z, t, lauf.anfang - 1, nullptr) != a);
    if (lauf.ende < zeile.ende) Pruefen(Textattribute(z, t, lauf.ende, nullptr) != a);
}

// A text as an accessible object: every character's rectangle one pixel wide at its place. Asking
// for a character outside the text is a fault.
class Rahmentext : public QAccessibleTextInterface {
  public:
    explicit Rahmentext(const Seitentext& t) : t_(t) {}
    int gefragt = 0;

    int characterCount() const override { return t_.Laenge(); }
    QRect characterRect(int stelle) const override {
        Pruefen(stelle >= 0 && stelle < t_.Laenge());
        ++const_cast<Rahmentext*>(this)->gefragt;
        return {stelle, 0, 1, 1};
    }
    void selection(int, int* a, int* e) const override { *a = *e = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int, int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

  private:
    const Seitentext& t_;
};

void Pruefe_Umriss(const Seitentext& t, int anfang, int ende) {
    Rahmentext rahmen(t);
    const QRect umriss = Bereichsumriss(rahmen, anfang, ende);
    const Textbereich b = t.Begrenzt(anfang, ende);
    Pruefen(rahmen.gefragt == b.ende - b.anfang);
    Pruefen(umriss == (b.anfang == b.ende ? QRect() : QRect(b.anfang, 0, b.ende - b.anfang, 1)));
}

// The document shaped by the first bytes: up to 80 columns and 40 lines (rarely the largest page
// of 301 by 301), up to three pages, the page shown (rarely one the document does not have) and
// the carriage, which may stand beyond the page's edges.
Zustand Seite_von(Leser& l) {
    Zustand z;
    Standardseite_einrichten(z);
    const std::uint8_t form = l.Byte();
    const bool gross = form == 0xFF;
    z.Spalten_max = gross ? 300 : l.Byte() % 80;
    z.Zeilen_max = gross ? 300 : l.Byte() % 40;
    z.Seitenanzahl = 1 + form % 3;
    BuchstabenFeld_neu(z);
    z.BuchstabenFeld.neu(z.Seitenanzahl * (z.Zeilen_max + 1), z.Spalten_max + 1);
    const std::uint8_t seite = l.Byte();
    z.akt_Seite = seite >= 0xF0 ? seite % 6 - 1 : 1 + seite % z.Seitenanzahl;
    z.akt_Zeile = l.Byte() % (z.Zeilen_max + 5) - 2;
    z.akt_Spalte = l.Byte() % (z.Spalten_max + 5) - 2;
    if (z.XFeld.size() < 64) z.XFeld.resize(64);
    return z;
}

// A change to the document: a cell struck, a run of cells, an overstrike, the carriage moved.
void Aendern(Zustand& z, std::uint8_t art, const std::uint8_t* w) {
    const int zeilen = z.BuchstabenFeld.Zeilen();
    const int spalten = z.BuchstabenFeld.Spalten();
    const int zeile = (w[0] << 8 | w[1]) % zeilen;
    const int spalte = w[1] % spalten;
    const char16_t zeichen = Zeichenvorrat[w[2] % std::size(Zeichenvorrat)];
    const std::uint8_t attribut = w[3];
    switch (art % 4) {
        case 0:
            z.BuchstabenFeld(zeile, spalte) = {zeichen, attribut};
            return;
        case 1:
            // A run of letters and blanks, as typing makes it.
            for (int c = spalte; c < std::min(spalten, spalte + w[2] % 40); ++c) {
                z.BuchstabenFeld(zeile, c) = {(c + w[0]) % 5 == 0 ? u' ' : u'w', attribut};
            }
            return;
        case 2: {
            XBuchstabe x{zeichen == u' ' ? u'/' : zeichen, attribut, spalte,
                         w[0] % (z.Zeilen_max + 1), 1 + (art >> 2) % z.Seitenanzahl};
            z.XFeld[1 + (art >> 4) % (z.XFeld.size() - 1)] = x;
            return;
        }
        default:
            z.akt_Zeile = w[0] % (z.Zeilen_max + 5) - 2;
            z.akt_Spalte = w[1] % (z.Spalten_max + 5) - 2;
            return;
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Qt_ohne_Anzeige(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Leser l(daten, groesse);
    Zustand z = Seite_von(l);
    std::optional<Seitentext> text;
    bool geaendert = true;  // since the text was last compared with the page
    while (l.Rest() >= 5) {
        const std::uint8_t art = l.Byte();
        std::uint8_t w[4];
        for (std::uint8_t& b : w) b = l.Byte();
        if (art < 0x80) {
            Aendern(z, art, w);
            geaendert = true;
            continue;
        }
        // A question: to the text kept, when it says it is still the page's, as the sheet keeps
        // it between a screen reader's requests.
        if (!text || !text->Gilt_fuer(z)) text.emplace(z);
        const Seitentext& t = *text;
        if (geaendert) {
            int zeilen = 0;
            Pruefen(t.Text() == Erwarteter_Text(z, zeilen));
            Pruefen(t.Zeilenzahl() == std::max(zeilen, 1));
            geaendert = false;
        }
        const int stelle = Stelle_von(w[0], w[1], t.Laenge());
        switch (art % 5) {
            case 0:
                Pruefe_Einheiten(t, stelle);
                break;
            case 1:
                Pruefe_Zelle(z, t, stelle);
                break;
            case 2:
                Pruefe_Stelle(t, static_cast<std::int8_t>(w[2]),
                              static_cast<std::int8_t>(w[3]) * 3);
                break;
            case 3:
                Pruefe_Attribute(z, t, stelle);
                break;
            default:
                Pruefe_Umriss(t, stelle, w[2] % 4 == 0 ? -1 : Stelle_von(w[2], w[3], t.Laenge()));
                break;
        }
    }
    return 0;
}
