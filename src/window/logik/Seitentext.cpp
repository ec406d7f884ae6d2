#include "Seitentext.h"

#include <QStringList>
#include <algorithm>

#include "model/Farbband.h"
#include "model/Zustand.h"

Seitentext::Seitentext(const Zustand& z) {
    const int spalten = z.BuchstabenFeld.Spalten();
    const int erste = z.Zeile_im_Feld(z.akt_Seite, 0);
    const int zeilen = std::clamp(z.BuchstabenFeld.Zeilen() - erste, 0, z.Zeilen_max + 1);
    text_.reserve(zeilen * (spalten + 1));
    anfaenge_.reserve(static_cast<std::size_t>(std::max(zeilen, 1)));
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        if (zeile > 0) text_ += QLatin1Char('\n');
        anfaenge_.push_back(static_cast<int>(text_.size()));
        const TBuchstabe* zellen = z.BuchstabenFeld.Zeile(erste + zeile);
        int laenge = spalten;
        while (laenge > 0 && zellen[laenge - 1].frei()) --laenge;
        for (int c = 0; c < laenge; ++c) text_ += QChar(zellen[c].Zeichen);
    }
    if (anfaenge_.empty()) anfaenge_.push_back(0);
}

int Seitentext::Zeilenende(int zeile) const {
    return zeile + 1 < Zeilenzahl() ? anfaenge_[static_cast<std::size_t>(zeile) + 1] - 1
                                    : static_cast<int>(text_.size());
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
    stelle = std::clamp(stelle, 0, static_cast<int>(text_.size()));
    const int zeile = Zeile_der_Stelle(stelle);
    return {zeile, stelle - anfaenge_[static_cast<std::size_t>(zeile)]};
}

namespace {
bool Wortzeichen(QChar c) {
    return c != QLatin1Char(' ') && c != QLatin1Char('\n');
}
}  // namespace

Textbereich Seitentext::Bereich_bei(int stelle, Texteinheit einheit) const {
    const int laenge = static_cast<int>(text_.size());
    if (einheit == Texteinheit::Alles) return {0, laenge};
    if (stelle < 0 || stelle > laenge) return {};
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
    const int laenge = static_cast<int>(text_.size());
    if (stelle < 0 || stelle > laenge) return {};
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
    const int laenge = static_cast<int>(text_.size());
    if (stelle < 0 || stelle > laenge) return {};
    const Textbereich hier = Bereich_bei(stelle, einheit);
    const int danach = einheit == Texteinheit::Zeile ? hier.ende + 1 : hier.ende;
    if (hier.anfang == hier.ende && einheit != Texteinheit::Zeile) return {};
    return danach <= laenge && danach > stelle ? Bereich_bei(danach, einheit) : Textbereich{};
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
// The attributes of one cell of the current page.
QString Zellattribute(const Zustand& z, Textstelle zelle, const Grundfarben& farben) {
    const TBuchstabe& b = z.BuchstabenFeld(z.Zeile_im_Feld(z.akt_Seite, zelle.zeile), zelle.spalte);
    const std::uint8_t a = b.attribut;
    // Indices 5 and 6, which typing never makes, are drawn in the last ink: black at a page's
    // start.
    const int farbe = (a & Attribut::Farbmaske) == 5 || (a & Attribut::Farbmaske) == 6
                          ? int{schwarz}
                          : a & Attribut::Farbmaske;
    const Farbe tinte = Farbbandtinte(static_cast<std::uint8_t>(farbe));
    QString s = QStringLiteral("color:rgb(%1,%2,%3);farbband:%4;")
                    .arg(Rotanteil(tinte))
                    .arg(Gruenanteil(tinte))
                    .arg(Blauanteil(tinte))
                    .arg(Farbbandname(farbe));
    s += (a & Attribut::Fett) ? QStringLiteral("font-weight:700;")
                              : QStringLiteral("font-weight:400;");
    s += (a & Attribut::Kursiv) ? QStringLiteral("font-style:italic;")
                                : QStringLiteral("font-style:normal;");
    const Farbe grund = (a & Attribut::Markiert) ? farben.Markierung : farben.Papier;
    s += QStringLiteral("background-color:rgb(%1,%2,%3);")
             .arg(Rotanteil(grund))
             .arg(Gruenanteil(grund))
             .arg(Blauanteil(grund));
    if (a & Attribut::Markiert) s += QStringLiteral("markiert:ja;");
    // The characters struck over the cell, one after another with a blank between them. A colon
    // or semicolon would split the list of attributes, so they are named.
    QStringList ueber;
    for (std::size_t i = 1; i < z.XFeld.size(); ++i) {
        const XBuchstabe& x = z.XFeld[i];
        if (x.frei() || x.seite != z.akt_Seite || x.Zeile != zelle.zeile ||
            x.spalte != zelle.spalte) {
            continue;
        }
        ueber << (x.Zeichen == u':'   ? QStringLiteral("Doppelpunkt")
                  : x.Zeichen == u';' ? QStringLiteral("Semikolon")
                                      : QString(QChar(x.Zeichen)));
    }
    if (!ueber.isEmpty()) {
        s += QStringLiteral("text-line-through-type:single;");
        s += QStringLiteral("ueberschlag:") + ueber.join(QLatin1Char(' ')) + QLatin1Char(';');
    }
    return s;
}
}  // namespace

QString Textattribute(const Zustand& z, const Seitentext& t, int stelle, Textbereich* lauf,
                      const Grundfarben& farben) {
    auto attribute = [&](int i) {
        if (i < 0 || i >= t.Text().size() || t.Text()[i] == QLatin1Char('\n')) return QString();
        return Zellattribute(z, t.Zelle(i), farben);
    };
    const QString hier = attribute(stelle);
    if (lauf) {
        const Textbereich zeile = t.Bereich_bei(stelle, Texteinheit::Zeile);
        if (hier.isEmpty()) {
            *lauf = {stelle, std::min<int>(stelle + 1, static_cast<int>(t.Text().size()))};
        } else {
            int anfang = stelle;
            while (anfang > zeile.anfang && attribute(anfang - 1) == hier) --anfang;
            int ende = stelle + 1;
            while (ende < zeile.ende && attribute(ende) == hier) ++ende;
            *lauf = {anfang, ende};
        }
    }
    return hier;
}
