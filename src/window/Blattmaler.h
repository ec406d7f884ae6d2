#pragma once
// Paints the sheet picture: paper, the characters of the current page and the overstrikes.
//
// Characters are drawn from a cache of pre-rendered glyph tiles: a tile holds the opaque cell
// (background and glyph) as whole rows that are copied into the picture, plus the few pixels of
// ink that reach outside the cell, which are blended. A full page is thus a few thousand row
// copies, and redrawing the surroundings of one cell replays exactly the operations a full
// drawing performs there, so the picture after a keystroke equals that of a full drawing. A tile
// holds the character as the page on paper sets it: from the face chosen for it once
// (Zeichenschrift), on the typewriter face's baseline.
// The picture is painted in bands of rows, each when it is first asked for (what the screen
// shows), from the record of the page the picture shows; a painted band is kept up to date.
// All coordinates here are device pixels of the picture.
//
// With the typed look (Zustand::Schriftbild_Papier) a character is drawn from a mask of its ink
// instead (Blattmaler_Schriftbild.cpp), as the printed page has it: first the boxes of the marked
// grid characters (an unmarked box is paper on paper), then the ink laid on in each strike's
// opacity, shifted and tilted as Anschlag_berechnen says, so that no box covers a neighbour's
// ink. A mask is made once per character, style and quarter-pixel phase of the shift; the tilt
// belongs to the key.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Schriftbild.h"
#include "model/Zustand.h"

class Blattmaler {
  public:
    // Makes `bild` the size of the sheet (logical size times dpr), reusing its memory where it
    // can; the picture then shows an empty page, and no band is painted yet.
    void zeichnen(QImage& bild, const Zustand& z, QSize blattgroesse, qreal dpr);
    // Brings the characters and overstrikes of the current page onto the picture. Only what
    // differs from the page the picture shows is redrawn, each with its surroundings; a picture
    // of another layout, page or colours is drawn afresh. Afterwards every painted band equals a
    // full drawing of the page there. Returns the device rectangle that changed; `markiert`
    // tells whether any character of the page is marked.
    QRect buchstaben_zeichnen(QImage& bild, const Zustand& z, qreal dpr, bool& markiert);
    // Brings one cell of the current page (line within the page, column) onto the picture with
    // its surroundings, and the overstrikes that stand on it; what changed elsewhere stays for
    // buchstaben_zeichnen. Needs a picture that fits (passt) and a cell on the page. Returns the
    // device rectangle that changed.
    QRect zelle_zeichnen(QImage& bild, const Zustand& z, qreal dpr, int zeile, int spalte);
    // Whether the picture was drawn for the current layout, page and colours, so that bringing
    // its characters up to date is enough.
    bool passt(const QImage& bild, const Zustand& z, qreal dpr) const;
    // Paints the bands of the picture that reach into the device rectangle `bereich` and are not
    // painted yet, from the page the picture shows. Only what is shown needs painting: a new
    // layout costs the visible part of the sheet, the rest follows as it comes into view.
    void bereitstellen(QImage& bild, const QRect& bereich);
    // Whether every band of the picture is painted.
    bool ganz_gemalt() const;
    // The rows of one band of the picture.
    static constexpr int Bandhoehe = 64;

    // The font the characters of an attribute are drawn in (device pixel size).
    QFont Schrift(std::uint8_t attribut) const;
    // The largest pixel size characters are drawn in; a page of 50 columns on a screen 7 680
    // pixels wide stays below it.
    static constexpr int Schriftpixel_max = 256;

  private:
    struct Randpunkt {
        int dx;
        int dy;
        QRgb farbe;  // premultiplied
    };
    struct Kachel {
        int kern_breite = 0;  // the opaque cell, from the tile origin
        int kern_hoehe = 0;
        std::vector<QRgb> kern;
        std::vector<Randpunkt> rand;  // ink outside the cell, relative to the tile origin
        QRect reichweite;             // every pixel the tile paints, relative to its origin
    };
    // Everything besides the characters that the picture depends on.
    struct Anlage {
        QSize groesse;
        qreal dpr = 0;
        QString schrift;
        int schriftgroesse = 0;
        Farbe papier = 0, rand = 0, rahmen = 0, markierung = 0;
        bool fuellen = false;
        bool schriftbild = false;
        double teilung = 0;
        int spalten_max = -1, zeilen_max = -1, seite = 0;
        std::array<int, Positionen_max> spalten_x{}, zeilen_y{};
        bool operator==(const Anlage&) const = default;
    };

    // The picture's pixels, row by row.
    struct Flaeche {
        QRgb* basis;
        std::ptrdiff_t laenge;  // pixels from one row to the next
        QRect rand;             // the whole picture
        QRgb* zeile(int y) const { return basis + y * laenge; }
    };
    static Flaeche Flaeche_von(QImage& bild);

    Anlage Anlage_von(const QImage& bild, const Zustand& z, qreal dpr) const;
    bool Eigenes_Bild(const QImage& bild) const;
    void Kontext_setzen(const Zustand& z, qreal dpr);
    const Kachel& kachel(char16_t zeichen, std::uint8_t attribut, bool durchsichtig);
    Kachel Kachel_rendern(char16_t zeichen, std::uint8_t attribut, bool durchsichtig) const;
    void Bild_bereitstellen(QImage& bild, QSize geraet);
    static void Fuellen(const Flaeche& f, const QRect& rechteck, const QRect& ausschnitt,
                        QRgb farbe);
    // What a full drawing paints inside `bereich`, from the record: paper, the cells that reach
    // in, in order, and the overstrikes that reach in.
    void Bereich_malen(const Flaeche& f, const QRect& bereich);
    void Papier_malen(const Flaeche& f, const QRect& ausschnitt) const;
    void Zellen_malen(const Flaeche& f, int zeile_von, int zeile_bis, int spalte_von,
                      int spalte_bis, const QRect& ausschnitt);
    void Ueberschlaege_malen(const Flaeche& f, int zeile_von, int zeile_bis, int spalte_von,
                             int spalte_bis, const QRect& ausschnitt);
    QRect Bereich_nachziehen(QImage& bild, const QRect& bereich);
    void Zelle_merken(TBuchstabe& alt, const TBuchstabe& neu);
    static void Kachel_setzen(const Flaeche& f, const Kachel& k, int x, int y,
                              const QRect& ausschnitt);
    int Geraet(double logisch) const;
    bool Zeichenbar(const XBuchstabe& x) const;
    // The device pixels the cell's character or the overstrike paints; empty for none.
    QRect Zellbereich(const TBuchstabe& b, int zeile, int spalte);
    QRect Ueberschlagbereich(const XBuchstabe& x);
    // The device pixels that change when the recorded overstrike i becomes `neu` (asked before
    // the record takes it).
    QRect Ueberschlag_aenderung(std::size_t i, const XBuchstabe& neu);

    // The typed look. A mask holds a character's ink as coverage (0 to 255), row by row from
    // the first to the last inked pixel of each row, relative to its cell's origin at a shift of
    // a quarter-pixel phase, and the box a grid character stands on.
    struct Tintenlauf {
        int dx;
        int dy;
        int laenge;
        std::size_t anfang;  // in deckungen
    };
    struct Maske {
        int kern_breite = 0;
        int kern_hoehe = 0;
        std::vector<Tintenlauf> laeufe;
        std::vector<std::uint8_t> deckungen;
        QRect reichweite;  // the ink
    };
    // Where a strike's mask lies: its phase and the whole device pixels of its shift.
    struct Schub {
        int phase_x, phase_y;
        int x, y;
    };
    Schub Schub_von(const Anschlag& a) const;
    const Maske& maske(char16_t zeichen, std::uint8_t attribut, int phase_x, int phase_y);
    Maske Maske_rendern(char16_t zeichen, std::uint8_t attribut, int phase_x, int phase_y) const;
    // The box a marked grid character stands on, at the cell whose origin is (x, y).
    void Kasten_setzen(const Flaeche& f, char16_t zeichen, std::uint8_t attribut, int x, int y,
                       const QRect& ausschnitt);
    // The strike's ink at the cell whose origin is (x, y).
    void Anschlag_setzen(const Flaeche& f, char16_t zeichen, std::uint8_t attribut,
                         const Anschlagsort& ort, int x, int y, const QRect& ausschnitt);
    // Every pixel the strike paints.
    QRect Anschlagbereich(char16_t zeichen, std::uint8_t attribut, const Anschlagsort& ort,
                          bool durchsichtig, int x, int y);
    // With the typed look: what the recorded overstrike i and `neu` paint, and, where i comes to
    // or leaves a cell, what the later overstrikes there paint at their place among its strikes
    // and at the places beside it, which they take then.
    QRect Ueberschlag_aenderung_im_Schriftbild(std::size_t i, const XBuchstabe& neu);
    // The place among its cell's strikes the recorded overstrike i has, or would have on the
    // cell of `x`.
    int Schicht_von(std::size_t i, const XBuchstabe& x) const;
    // The overstrike list's entry i in the record, kept in the index of its cell.
    void Ueberschlag_merken(std::size_t i, const XBuchstabe& neu);
    void Ueberschlaege_leeren();
    // Calls aendern(i, jetzt) for each entry from 1 on where the record differs from `liste`
    // (entries past a list's end count as empty); runs of equal entries are compared as memory.
    template <typename Aendern>
    void Ueberschlaege_vergleichen(const std::vector<XBuchstabe>& liste, Aendern aendern);

    // What the cached tiles depend on.
    QString familie_;
    int pixelgroesse_ = 0;
    qreal dpr_ = 0;
    Farbe papier_ = 0;
    Farbe markierung_ = 0;
    // The typewriter face's ascent and line height in each style (plain, bold, italic, both),
    // measured once for all tiles.
    struct Stilmasse {
        int oberlaenge = 0;
        int hoehe = 0;
    };
    static std::size_t Stilnummer(std::uint8_t attribut);
    std::array<Stilmasse, 4> stilmasse_{};
    // Tile origin inside its square of influence, and that square's size.
    int rand_ = 0;
    int wirk_breite_ = 0;
    int wirk_hoehe_ = 0;
    QHash<quint32, Kachel> kacheln_;
    // The masks by character, style and phase; those of the first 256 code units are found
    // through a table as well (a page asks for one per cell).
    std::unordered_map<quint32, Maske> masken_;
    std::vector<const Maske*> masken_latein_;
    std::array<QRgb, 8> tinten_{};  // the inks by colour index
    QRgb markierfarbe_ = 0;
    // The most whole device pixels a strike is shifted by; masks keep their ink that far inside
    // the square of influence.
    int schub_max_ = 0;

    // The picture's memory, shared with the pictures made on it, and its size in bytes.
    std::shared_ptr<std::unique_ptr<uchar[]>> puffer_;
    std::size_t puffer_bytes_ = 0;

    // The page the picture shows: it equals a full drawing of these cells and overstrikes.
    bool stand_gueltig_ = false;
    const uchar* bild_daten_ = nullptr;
    Anlage anlage_;
    std::vector<TBuchstabe> zellen_;
    int markierte_ = 0;  // marked characters among zellen_
    std::vector<XBuchstabe> ueberschlaege_;
    // The recorded overstrikes of each cell of the page, in the order of the list: the first
    // entry's index per cell (-1 for none) and, per entry, the next one's on the same cell. A
    // cell's overstrikes are found without looking at those elsewhere on the page.
    std::vector<int> ueberschlag_erster_;
    std::vector<int> ueberschlag_naechster_;
    // The entries found for an area, each with its place among its cell's strikes in the low 32
    // bits, kept so that no update allocates.
    std::vector<std::int64_t> auswahl_;
    // The layout in device pixels: columns, lines and the writing area.
    std::array<int, Positionen_max> spalten_x_{}, zeilen_y_{};
    QRect schreibbereich_;
    // Which bands of Bandhoehe rows are painted; the others are painted when asked for.
    std::vector<char> band_gemalt_;
    // The device areas found changed, kept so that no update allocates.
    std::vector<QRect> geaendert_;
};
