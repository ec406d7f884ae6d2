#pragma once
// The page grid: one flat vector of cells with a fixed row length. Rows run over all pages,
// so a page is one contiguous block of rows.

#include <cassert>
#include <cstddef>
#include <vector>

#include "Strukturen.h"

class TBuchstabenFeld {
  public:
    // Gives the grid `zeilen` rows of `spalten` free cells each.
    void neu(int zeilen, int spalten) {
        assert(zeilen >= 0 && spalten >= 0);
        spalten_ = spalten;
        zeilen_ = zeilen;
        zellen_.assign(static_cast<std::size_t>(zeilen) * static_cast<std::size_t>(spalten),
                       TBuchstabe{});
    }

    int Zeilen() const { return zeilen_; }
    int Spalten() const { return spalten_; }

    TBuchstabe& operator()(int zeile, int spalte) { return zellen_[index(zeile, spalte)]; }
    const TBuchstabe& operator()(int zeile, int spalte) const {
        return zellen_[index(zeile, spalte)];
    }

    // First cell of a row; the row's cells follow contiguously.
    TBuchstabe* Zeile(int zeile) { return zellen_.data() + index(zeile, 0); }
    const TBuchstabe* Zeile(int zeile) const { return zellen_.data() + index(zeile, 0); }

    const std::vector<TBuchstabe>& Zellen() const { return zellen_; }

    // Puts `anzahl` rows of free cells before row `vor` (at the end when it is Zeilen()); the
    // rows from there on move down as one block.
    void Zeilen_einfuegen(int vor, int anzahl) {
        assert(vor >= 0 && vor <= zeilen_ && anzahl >= 0);
        zellen_.insert(zellen_.begin() + static_cast<std::ptrdiff_t>(index_oder_ende(vor)),
                       static_cast<std::size_t>(anzahl) * static_cast<std::size_t>(spalten_),
                       TBuchstabe{});
        zeilen_ += anzahl;
    }
    // Removes `anzahl` rows from row `ab` on; the rows after them move up as one block.
    void Zeilen_entfernen(int ab, int anzahl) {
        assert(ab >= 0 && anzahl >= 0 && ab + anzahl <= zeilen_);
        const auto anfang = zellen_.begin() + static_cast<std::ptrdiff_t>(index_oder_ende(ab));
        zellen_.erase(anfang, anfang + static_cast<std::ptrdiff_t>(anzahl) * spalten_);
        zeilen_ -= anzahl;
    }

    bool operator==(const TBuchstabenFeld&) const = default;

  private:
    std::size_t index_oder_ende(int zeile) const {
        return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(spalten_);
    }
    std::size_t index(int zeile, int spalte) const {
        assert(zeile >= 0 && zeile < zeilen_ && spalte >= 0 && spalte < spalten_);
        return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(spalten_) +
               static_cast<std::size_t>(spalte);
    }

    std::vector<TBuchstabe> zellen_;
    int zeilen_ = 0;
    int spalten_ = 0;
};
