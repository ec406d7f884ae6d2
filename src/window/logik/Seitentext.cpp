#include "Seitentext.h"

#include <algorithm>
#include <cstring>

#include "model/Farbband.h"
#include "model/Zustand.h"

namespace {
// Where the current page lies in the grid: its first row, the rows the grid holds of it, and the
// row's width. A page before the first or beyond the grid has no rows.
struct Seitenlage {
    int erste = 0, zeilen = 0, spalten = 0;
};

Seitenlage Lage(const Zustand& z) {
    Seitenlage l;
    l.spalten = z.BuchstabenFeld.Spalten();
    l.erste = z.Zeile_im_Feld(z.akt_Seite, 0);
    if (l.erste >= 0) {
        l.zeilen = std::max(0, std::min(z.BuchstabenFeld.Zeilen() - l.erste, z.Zeilen_max + 1));
    }
    return l;
}

// The length of a row without its trailing blanks.
int Beschriebene_Laenge(const TBuchstabe* zellen, int spalten) {
    while (spalten > 0 && zellen[spalten - 1].frei()) --spalten;
    return spalten;
}

// A cell's character as the text reads it: one that would break the line in a text (a line or
// paragraph separator from a damaged or foreign file; the screen shows none of them) reads as a
// blank, so that the text has a line break only where the page's lines meet.
char16_t Gelesen(char16_t zeichen) {
    switch (zeichen) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            return u' ';
        default:
            return zeichen;
    }
}

// The carriage's line on the page and how many blanks after its last character lie before the
// carriage; none on a line without a character (an empty line reads as empty wherever the carriage
// stands on it) and on a page without rows.
struct Wagenanhang {
    int zeile = 0, blanke = 0;
};

Wagenanhang Anhang(const Zustand& z, const Seitenlage& l) {
    if (l.zeilen <= 0) return {};
    const int zeile = std::clamp(z.akt_Zeile, 0, l.zeilen - 1);
    const int spalte = std::clamp(z.akt_Spalte, 0, l.spalten);
    const int laenge = Beschriebene_Laenge(z.BuchstabenFeld.Zeile(l.erste + zeile), l.spalten);
    return {zeile, laenge == 0 ? 0 : std::max(0, spalte - laenge)};
}
}  // namespace

Seitentext::Seitentext(const Zustand& z) {
    const Seitenlage l = Lage(z);
    erste_ = l.erste;
    zeilen_ = l.zeilen;
    spalten_ = l.spalten;
    // Written in place: every row at most its width and a line break.
    text_.resize(static_cast<qsizetype>(zeilen_) * (spalten_ + 1));
    char16_t* ziel = reinterpret_cast<char16_t*>(text_.data());
    int laenge = 0;
    anfaenge_.reserve(static_cast<std::size_t>(std::max(zeilen_, 1)));
    const Wagenanhang wagen = Anhang(z, l);
    wagenzeile_ = wagen.zeile;
    blanke_bis_wagen_ = wagen.blanke;
    for (int zeile = 0; zeile < zeilen_; ++zeile) {
        if (zeile > 0) ziel[laenge++] = u'\n';
        anfaenge_.push_back(laenge);
        const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(erste_ + zeile);
        const int beschrieben = Beschriebene_Laenge(zellen, spalten_);
        for (int c = 0; c < beschrieben; ++c) ziel[laenge++] = Gelesen(zellen[c].Zeichen);
        if (zeile == wagenzeile_) {
            for (int c = 0; c < blanke_bis_wagen_; ++c) ziel[laenge++] = u' ';
        }
    }
    text_.truncate(laenge);
    if (anfaenge_.empty()) anfaenge_.push_back(0);
    // The page's rows are one block of the grid.
    if (zeilen_ > 0 && spalten_ > 0) {
        const TBuchstabe* seite = z.BuchstabenFeld.Zeile(erste_);
        zellen_.assign(seite, seite + static_cast<std::ptrdiff_t>(zeilen_) * spalten_);
    }
}

bool Seitentext::Gilt_fuer(const Zustand& z) const {
    const Seitenlage l = Lage(z);
    if (l.erste != erste_ || l.zeilen != zeilen_ || l.spalten != spalten_) return false;
    if (!zellen_.empty() && std::memcmp(z.BuchstabenFeld.Zeile(erste_), zellen_.data(),
                                        zellen_.size() * sizeof(TBuchstabe)) != 0) {
        return false;
    }
    const Wagenanhang wagen = Anhang(z, l);
    // A carriage elsewhere that lengthens no line leaves the text as it is.
    if (wagen.blanke == 0 && blanke_bis_wagen_ == 0) return true;
    return wagen.zeile == wagenzeile_ && wagen.blanke == blanke_bis_wagen_;
}

int Seitentext::Begrenzt(int stelle) const {
    return std::clamp(stelle, 0, Laenge());
}

Textbereich Seitentext::Begrenzt(int anfang, int ende) const {
    const int a = Begrenzt(anfang);
    const int e = ende == -1 ? Laenge() : Begrenzt(ende);
    return {a, std::max(a, e)};
}

int Seitentext::Zeilenende(int zeile) const {
    return zeile + 1 < Zeilenzahl() ? anfaenge_[static_cast<std::size_t>(zeile) + 1] - 1 : Laenge();
}

int Seitentext::Zeile_der_Stelle(int stelle) const {
    // The last line that begins at or before the place.
    const auto nach = std::upper_bound(anfaenge_.begin(), anfaenge_.end(), stelle);
    return std::max(0, static_cast<int>(nach - anfaenge_.begin()) - 1);
}

int Seitentext::Stelle(Textstelle zelle) const {
    const int zeile = std::clamp(zelle.zeile, 0, Zeilenzahl() - 1);
    const int anfang = anfaenge_[static_cast<std::size_t>(zeile)];
    return anfang + std::clamp(zelle.spalte, 0, Zeilenende(zeile) - anfang);
}

Textstelle Seitentext::Zelle(int stelle) const {
    stelle = Begrenzt(stelle);
    const int zeile = Zeile_der_Stelle(stelle);
    return {zeile, stelle - anfaenge_[static_cast<std::size_t>(zeile)]};
}

namespace {
bool Wortzeichen(QChar c) {
    return c != QLatin1Char(' ') && c != QLatin1Char('\n');
}
}  // namespace

Textbereich Seitentext::Bereich_bei(int stelle, Texteinheit einheit) const {
    const int laenge = Laenge();
    if (einheit == Texteinheit::Alles) return {0, laenge};
    stelle = Begrenzt(stelle);
    if (einheit == Texteinheit::Zeile) {
        const int zeile = Zeile_der_Stelle(stelle);
        return {anfaenge_[static_cast<std::size_t>(zeile)], Zeilenende(zeile)};
    }
    if (stelle == laenge) return {stelle, stelle};
    if (einheit == Texteinheit::Zeichen) return {stelle, stelle + 1};
    // A word is a run of characters without blanks; the blanks between words are a run of their
    // own, and a line break stands alone.
    const QChar art = text_[stelle];
    if (art == QLatin1Char('\n')) return {stelle, stelle + 1};
    const bool wort = Wortzeichen(art);
    auto gleich = [&](int i) {
        return text_[i] != QLatin1Char('\n') && Wortzeichen(text_[i]) == wort;
    };
    int anfang = stelle;
    while (anfang > 0 && gleich(anfang - 1)) --anfang;
    int ende = stelle + 1;
    while (ende < laenge && gleich(ende)) ++ende;
    return {anfang, ende};
}

Textbereich Seitentext::Bereich_vor(int stelle, Texteinheit einheit) const {
    if (einheit == Texteinheit::Alles) return {};
    stelle = Begrenzt(stelle);
    const Textbereich hier = Bereich_bei(stelle, einheit);
    if (einheit == Texteinheit::Zeile) {
        return hier.anfang > 0 ? Bereich_bei(hier.anfang - 1, einheit) : Textbereich{};
    }
    // At the text's end the unit before is the one the last character belongs to.
    const int vorher = (hier.anfang == hier.ende ? stelle : hier.anfang) - 1;
    return vorher >= 0 ? Bereich_bei(vorher, einheit) : Textbereich{};
}

Textbereich Seitentext::Bereich_nach(int stelle, Texteinheit einheit) const {
    if (einheit == Texteinheit::Alles) return {};
    stelle = Begrenzt(stelle);
    const Textbereich hier = Bereich_bei(stelle, einheit);
    const int danach = einheit == Texteinheit::Zeile ? hier.ende + 1 : hier.ende;
    if (hier.anfang == hier.ende && einheit != Texteinheit::Zeile) return {};
    return danach <= Laenge() && danach > stelle ? Bereich_bei(danach, einheit) : Textbereich{};
}

QString Farbbandname(int farbindex) {
    switch (farbindex) {
        case schwarz:
            return QStringLiteral("schwarz");
        case blau:
            return QStringLiteral("blau");
        case rot:
            return QStringLiteral("rot");
        case grau:
            return QStringLiteral("grau");
        case gruen:
            return QStringLiteral("grün");
        case Orange:
            return QStringLiteral("orange");
        default:
            return QStringLiteral("schwarz");
    }
}

namespace {
// What the attributes of a cell tell: the ribbon (indices 5 and 6, which typing never makes, are
// drawn in the last ink: black at a page's start), bold, italic and marked.
std::uint8_t Merkmale(std::uint8_t a) {
    const int farbe = a & Attribut::Farbmaske;
    const int band = farbe == 5 || farbe == 6 ? int{schwarz} : farbe;
    return static_cast<std::uint8_t>(
        band | (a & (Attribut::Fett | Attribut::Kursiv | Attribut::Markiert)));
}

// The attributes of a cell with these features and the characters struck over it.
QString Attributtext(std::uint8_t merkmale, const QString& ueberschlag, const Grundfarben& farben) {
    const int farbe = merkmale & Attribut::Farbmaske;
    const Farbe tinte = Farbbandtinte(static_cast<std::uint8_t>(farbe));
    QString s = QStringLiteral("color:rgb(%1,%2,%3);farbband:%4;")
                    .arg(Rotanteil(tinte))
                    .arg(Gruenanteil(tinte))
                    .arg(Blauanteil(tinte))
                    .arg(Farbbandname(farbe));
    s += (merkmale & Attribut::Fett) ? QStringLiteral("font-weight:700;")
                                     : QStringLiteral("font-weight:400;");
    s += (merkmale & Attribut::Kursiv) ? QStringLiteral("font-style:italic;")
                                       : QStringLiteral("font-style:normal;");
    const Farbe grund = (merkmale & Attribut::Markiert) ? farben.Markierung : farben.Papier;
    s += QStringLiteral("background-color:rgb(%1,%2,%3);")
             .arg(Rotanteil(grund))
             .arg(Gruenanteil(grund))
             .arg(Blauanteil(grund));
    if (merkmale & Attribut::Markiert) s += QStringLiteral("markiert:ja;");
    if (!ueberschlag.isEmpty()) {
        s += QStringLiteral("text-line-through-type:single;");
        s += QStringLiteral("ueberschlag:") + ueberschlag + QLatin1Char(';');
    }
    return s;
}

// The characters struck over each of the first `spalten` cells of a line of the current page, in
// the order of the list, a blank between them. A colon or semicolon would split the list of
// attributes, so they are named.
std::vector<QString> Ueberschlaege_der_Zeile(const Zustand& z, int zeile, int spalten) {
    std::vector<QString> ueber(static_cast<std::size_t>(spalten));
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) {
        const XBuchstabe& x = z.XFeld[i];
        if (x.frei() || x.seite != z.akt_Seite || x.Zeile != zeile || x.spalte < 0 ||
            x.spalte >= spalten) {
            continue;
        }
        QString& s = ueber[static_cast<std::size_t>(x.spalte)];
        if (!s.isEmpty()) s += QLatin1Char(' ');
        s += x.Zeichen == u':'   ? QStringLiteral("Doppelpunkt")
             : x.Zeichen == u';' ? QStringLiteral("Semikolon")
                                 : QString(QChar(x.Zeichen));
    }
    return ueber;
}
}  // namespace

QString Textattribute(const Zustand& z, const Seitentext& t, int stelle, Textbereich* lauf,
                      const Grundfarben& farben) {
    stelle = t.Begrenzt(stelle);
    const Textbereich zeile = t.Bereich_bei(stelle, Texteinheit::Zeile);
    const Textstelle zelle = t.Zelle(stelle);
    const int feldzeile = z.Zeile_im_Feld(z.akt_Seite, zelle.zeile);
    const int laenge = zeile.ende - zeile.anfang;
    // A line break or the text's end; or a text that is not of this page.
    if (stelle >= zeile.ende || feldzeile < 0 || feldzeile >= z.BuchstabenFeld.Zeilen() ||
        laenge > z.BuchstabenFeld.Spalten()) {
        if (lauf) *lauf = {stelle, std::min(stelle + 1, t.Laenge())};
        return {};
    }
    const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(feldzeile);
    const std::vector<QString> ueber = Ueberschlaege_der_Zeile(z, zelle.zeile, laenge);
    const auto spalte = static_cast<std::size_t>(zelle.spalte);
    const std::uint8_t merkmale = Merkmale(zellen[spalte].attribut);
    if (lauf) {
        auto gleich = [&](std::size_t c) {
            return Merkmale(zellen[c].attribut) == merkmale && ueber[c] == ueber[spalte];
        };
        std::size_t anfang = spalte;
        while (anfang > 0 && gleich(anfang - 1)) --anfang;
        std::size_t ende = spalte + 1;
        while (ende < ueber.size() && gleich(ende)) ++ende;
        *lauf = {zeile.anfang + static_cast<int>(anfang), zeile.anfang + static_cast<int>(ende)};
    }
    return Attributtext(merkmale, ueber[spalte], farben);
}
