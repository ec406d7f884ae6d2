#include "Zeichenschrift.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/Schrifttabelle.h"
#include "model/Strukturen.h"

namespace {
// The size at which a face is asked which characters it has: its table does not depend on it.
constexpr int Pruefgroesse = 16;

// A face at one size: the font, kept so that Qt keeps the engine it found for it first (for
// every script, as the font merges no other faces), and that engine.
struct Groesse {
    int pixel;
    QFont schrift;
    QRawFont roh;
};

// A face: a family in one style, without Qt's merging of other faces.
struct Schnitt {
    QString familie;
    bool fett;
    bool kursiv;
    std::vector<Groesse> groessen;  // made when first asked for
};

// The faces that may stand in for a typewriter face, best first, with the characters each
// covers by fontconfig's account (none for those the program names itself: only their own table
// counts).
struct Kandidat {
    QString familie;
    const FcCharSet* zeichen;
};

// The choices for one typewriter face in one style.
struct Wahl {
    QString familie;
    bool fett = false;
    bool kursiv = false;
    int haupt = -1;  // the typewriter face
    bool reihe_bekannt = false;
    std::vector<Kandidat> reihe;
    FcFontSet* menge = nullptr;  // holds the candidates' character sets
    QHash<char16_t, Zeichenglyphe> glyphen;
};

struct Bestand {
    std::vector<Schnitt> schnitte;
    std::vector<Wahl> wahlen;
    Bestand() = default;
    Bestand(const Bestand&) = delete;
    Bestand& operator=(const Bestand&) = delete;
    ~Bestand() {
        for (Wahl& w : wahlen) {
            if (w.menge) FcFontSetDestroy(w.menge);
        }
    }
};

// Made when first needed and given up while the application still stands: the faces hold Qt's
// font engines, which must not outlive it.
Bestand* bestand_ = nullptr;

Bestand& Bestand_holen() {
    if (!bestand_) {
        bestand_ = new Bestand;
        qAddPostRoutine([] {
            delete bestand_;
            bestand_ = nullptr;
        });
    }
    return *bestand_;
}

int Schnitt_fuer(Bestand& b, const QString& familie, bool fett, bool kursiv) {
    for (std::size_t i = 0; i < b.schnitte.size(); ++i) {
        const Schnitt& s = b.schnitte[i];
        if (s.fett == fett && s.kursiv == kursiv && s.familie == familie)
            return static_cast<int>(i);
    }
    b.schnitte.push_back({familie, fett, kursiv, {}});
    return static_cast<int>(b.schnitte.size()) - 1;
}

const Groesse& Schnitt_in_groesse(Bestand& b, int schnitt, int pixelgroesse) {
    Schnitt& s = b.schnitte[static_cast<std::size_t>(schnitt)];
    const int pixel = std::max(1, pixelgroesse);
    for (const Groesse& g : s.groessen) {
        if (g.pixel == pixel) return g;
    }
    QFont schrift(s.familie);
    schrift.setPixelSize(pixel);
    schrift.setBold(s.fett);
    schrift.setItalic(s.kursiv);
    schrift.setKerning(false);
    schrift.setStyleStrategy(QFont::NoFontMerging);
    // Asked for without a script first: the family itself, whatever scripts it supports.
    QRawFont roh = QRawFont::fromFont(schrift);
    s.groessen.push_back({pixel, schrift, roh});
    return s.groessen.back();
}

// The faces the program names in place of the typewriter face's name, then fontconfig's order
// of preference for the typewriter face, as Qt asks for it: the faces of the family first, then
// those its configuration names beside it, then the others.
void Reihe_ermitteln(Bestand& b, Wahl& w) {
    w.reihe_bekannt = true;
    for (const QString& ersatz : QFont::substitutes(w.familie))
        w.reihe.push_back({ersatz, nullptr});
    const QRawFont haupt = Schnitt_in_groesse(b, w.haupt, Pruefgroesse).roh;
    QString name = haupt.isValid() ? haupt.familyName() : w.familie;
    // Qt tells faces of one name from several foundries by the foundry in brackets.
    name.remove(QRegularExpression(QStringLiteral("\\s*\\[[^\\]]*\\]$")));

    FcPattern* muster = FcPatternCreate();
    if (!muster) return;
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcPatternAddInteger(muster, FC_SLANT, w.kursiv ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, muster, FcMatchPattern);
    FcDefaultSubstitute(muster);
    FcResult ergebnis = FcResultMatch;
    w.menge = FcFontSort(nullptr, muster, FcFalse, nullptr, &ergebnis);
    FcPatternDestroy(muster);
    if (!w.menge) return;

    QStringList gesehen;
    for (int i = 0; i < w.menge->nfont; ++i) {
        FcChar8* familie = nullptr;
        FcCharSet* zeichen = nullptr;
        if (FcPatternGetString(w.menge->fonts[i], FC_FAMILY, 0, &familie) != FcResultMatch ||
            FcPatternGetCharSet(w.menge->fonts[i], FC_CHARSET, 0, &zeichen) != FcResultMatch) {
            continue;
        }
        const QString f = QString::fromUtf8(reinterpret_cast<const char*>(familie));
        // The best face of each family stands for it, as Qt asks for a family by its name.
        if (gesehen.contains(f, Qt::CaseInsensitive)) continue;
        gesehen << f;
        w.reihe.push_back({f, zeichen});
    }
}

// The glyph of `zeichen` in the face, 0 for none.
quint32 Glyphe_in(Bestand& b, int schnitt, char32_t zeichen) {
    const QRawFont roh = Schnitt_in_groesse(b, schnitt, Pruefgroesse).roh;
    if (!roh.isValid() || !roh.supportsCharacter(zeichen)) return 0;
    return roh.glyphIndexesForString(QString::fromUcs4(&zeichen, 1)).value(0);
}

Zeichenglyphe Waehlen(Bestand& b, Wahl& w, char16_t zeichen) {
    Zeichenglyphe g;
    g.hauptschnitt = w.haupt;
    char32_t gesetzt = zeichen;
    switch (zeichen) {
        case u'\t':
        case u'\r':
            gesetzt = u' ';
            break;
        case u'\n':
        case u'\x9c':
        case u'\u00ad':
        case u'\u2028':
        case u'\u2029':
            return g;
        default:
            if (QChar::isSurrogate(zeichen)) gesetzt = 0xFFFD;
    }
    g.gesetzt = gesetzt;

    if (const quint32 index = Glyphe_in(b, w.haupt, gesetzt)) {
        g.schnitt = w.haupt;
        g.index = index;
        return g;
    }
    if (!w.reihe_bekannt) Reihe_ermitteln(b, w);
    for (const Kandidat& k : w.reihe) {
        if (k.zeichen && !FcCharSetHasChar(k.zeichen, gesetzt)) continue;
        const int schnitt = Schnitt_fuer(b, k.familie, w.fett, w.kursiv);
        if (const quint32 index = Glyphe_in(b, schnitt, gesetzt)) {
            g.schnitt = schnitt;
            g.index = index;
            return g;
        }
    }
    // No face has it: the typewriter face's mark for a missing glyph.
    g.schnitt = w.haupt;
    g.index = 0;
    return g;
}
}  // namespace

Zeichenglyphe Zeichenglyphe_waehlen(const QString& familie, std::uint8_t attribut,
                                    char16_t zeichen) {
    Bestand& b = Bestand_holen();
    const bool fett = (attribut & Attribut::Fett) != 0;
    const bool kursiv = (attribut & Attribut::Kursiv) != 0;
    auto wahl = std::find_if(b.wahlen.begin(), b.wahlen.end(), [&](const Wahl& w) {
        return w.fett == fett && w.kursiv == kursiv && w.familie == familie;
    });
    if (wahl == b.wahlen.end()) {
        const int haupt = Schnitt_fuer(b, familie, fett, kursiv);
        Wahl neu;
        neu.familie = familie;
        neu.fett = fett;
        neu.kursiv = kursiv;
        neu.haupt = haupt;
        b.wahlen.push_back(std::move(neu));
        wahl = b.wahlen.end() - 1;
    }
    if (const auto gefunden = wahl->glyphen.constFind(zeichen);
        gefunden != wahl->glyphen.constEnd())
        return *gefunden;
    const Zeichenglyphe g = Waehlen(b, *wahl, zeichen);
    wahl->glyphen.insert(zeichen, g);
    return g;
}

QRawFont Zeichenschnitt(int schnitt, int pixelgroesse) {
    Bestand& b = Bestand_holen();
    if (schnitt < 0 || schnitt >= static_cast<int>(b.schnitte.size())) return {};
    return Schnitt_in_groesse(b, schnitt, pixelgroesse).roh;
}

Zeichensatz Zeichen_setzen(const Zeichenglyphe& g, int pixelgroesse) {
    Zeichensatz satz;
    if (g.schnitt < 0) return satz;
    Bestand& b = Bestand_holen();
    const Groesse& groesse = Schnitt_in_groesse(b, g.schnitt, pixelgroesse);
    satz.schnitt = groesse.roh;
    // In the face's own font, which merges no other face, left to right, without a device: the
    // size is in pixels.
    QTextLayout text(QString::fromUcs4(&g.gesetzt, 1), groesse.schrift);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    text.setTextOption(option);
    text.beginLayout();
    QTextLine zeile = text.createLine();
    zeile.setLineWidth(0x01000000);
    zeile.setPosition(QPointF(0, 0));
    text.endLayout();
    const QPointF grundlinie(0, zeile.ascent());
    for (const QGlyphRun& lauf : text.glyphRuns()) {
        const QList<quint32> indizes = lauf.glyphIndexes();
        const QList<QPointF> orte = lauf.positions();
        for (qsizetype i = 0; i < indizes.size() && i < orte.size(); ++i) {
            satz.glyphen.push_back(indizes[i]);
            satz.orte.push_back(orte[i] - grundlinie);
        }
    }
    satz.vorschub = zeile.horizontalAdvance();
    return satz;
}

void Schriften_ersetzen() {
    // Typewriter faces stand in for typewriter faces, the dyslexia face for a dyslexia face.
    const std::pair<QString, QStringList> ersatz[] = {
        {Schriftart_von(0),
         {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        {Schriftart_von(1), {QStringLiteral("GNUTypewriter"), QStringLiteral("Courier Prime")}},
        {Schriftart_von(2),
         {QStringLiteral("Courier Prime Sans"), QStringLiteral("Courier Prime")}},
        {Schriftart_von(3), {QStringLiteral("OpenDyslexicMono"), QStringLiteral("OpenDyslexic")}},
        {Schriftart_von(4), {QStringLiteral("Courier Prime"), QStringLiteral("Liberation Mono")}},
        {Schriftart_von(5), {QStringLiteral("GNUTypewriter"), QStringLiteral("Courier Prime")}},
        {QStringLiteral("Segoe UI"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    };
    const QStringList installiert = QFontDatabase::families();
    for (const auto& [name, kandidaten] : ersatz) {
        if (installiert.contains(name)) continue;
        QFont::insertSubstitutions(name, kandidaten);
    }
}
