#pragma once
// What the fuzz targets share: a reader of the input's bytes, and Qt without a display.

#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "bedienteile/Zeichenschrift.h"

// The input byte by byte; past its end every byte reads as 0.
class Leser {
  public:
    Leser(const std::uint8_t* daten, std::size_t groesse) : p_(daten), rest_(groesse) {}
    std::uint8_t Byte() {
        if (rest_ == 0) return 0;
        --rest_;
        return *p_++;
    }
    std::size_t Rest() const { return rest_; }

  private:
    const std::uint8_t* p_;
    std::size_t rest_;
};

// The application object of a target that sets characters in fonts, on the offscreen platform,
// with the faces the program puts in place of those a document names; made once, for the run.
inline void Qt_ohne_Anzeige(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    Schriften_ersetzen();
}
