#include "Einstellungen.h"

#include <algorithm>
#include <cmath>

#include "Bytefolge.h"

namespace {
constexpr int Einstellungen_Bytes_Anzahl = 58;
// The assistant's pages: start, new document, settings, documents.
constexpr int Registerseiten = 4;
// An inset wider than this leaves no sheet in any window.
constexpr int Blatt_Abstand_max = 1000;
// The display text of one tree entry; more than this is no tree position.
constexpr qint64 Treeposition_Bytes_max = 64 * 1024;

struct Einstellungswerte {
    int Blatt_Abstand;
    int Einstellung_Reserve;
    bool Sound_an;
    bool Tastenwiederholungston;
    bool SM_Modus;
    double Lautstaerke;
    double Lautstaerke1;
    double Lautstaerke2;
    double Lautstaerke3;
    double Lautstaerke4;
    int Speicherintervall;
    bool AutoZeilenUmbruch;
    std::uint8_t Register_Index;
    bool Schriftbild_Papier;
};

// Calls `feld` for every stored setting in file order, on the same-named member of each object.
template <class F, class... W>
void Einstellungsfelder(F&& feld, W&... w) {
    feld(w.Blatt_Abstand...);
    feld(w.Einstellung_Reserve...);
    feld(w.Sound_an...);
    feld(w.Tastenwiederholungston...);
    feld(w.SM_Modus...);
    feld(w.Lautstaerke...);
    feld(w.Lautstaerke1...);
    feld(w.Lautstaerke2...);
    feld(w.Lautstaerke3...);
    feld(w.Lautstaerke4...);
    feld(w.Speicherintervall...);
    feld(w.AutoZeilenUmbruch...);
    feld(w.Register_Index...);
    feld(w.Schriftbild_Papier...);
}

const auto kopieren = [](auto& ziel, const auto& quelle) { ziel = quelle; };

// A volume is a share from 0 to 1: one beyond takes the nearest end, one that is no number at
// all the default.
double Lautstaerke_berichtigt(double wert, double vorgabe) {
    if (!std::isfinite(wert)) return vorgabe;
    return std::clamp(wert, 0.0, 1.0);
}

// Every setting out of its range takes its default (a volume the nearest valid share); the
// others keep what the file says, so one damaged field costs no other setting.
void berichtigen(Einstellungswerte& e) {
    const Zustand programmstart;
    Einstellungswerte vorgabe;
    Einstellungsfelder(kopieren, vorgabe, programmstart);
    if (e.Blatt_Abstand < 0 || e.Blatt_Abstand > Blatt_Abstand_max) {
        e.Blatt_Abstand = vorgabe.Blatt_Abstand;
    }
    e.Lautstaerke = Lautstaerke_berichtigt(e.Lautstaerke, vorgabe.Lautstaerke);
    e.Lautstaerke1 = Lautstaerke_berichtigt(e.Lautstaerke1, vorgabe.Lautstaerke1);
    e.Lautstaerke2 = Lautstaerke_berichtigt(e.Lautstaerke2, vorgabe.Lautstaerke2);
    e.Lautstaerke3 = Lautstaerke_berichtigt(e.Lautstaerke3, vorgabe.Lautstaerke3);
    e.Lautstaerke4 = Lautstaerke_berichtigt(e.Lautstaerke4, vorgabe.Lautstaerke4);
    if (e.Speicherintervall < 0) e.Speicherintervall = vorgabe.Speicherintervall;
    if (e.Register_Index >= Registerseiten) e.Register_Index = vorgabe.Register_Index;
}
}  // namespace

QByteArray Einstellungen_Bytes(const Zustand& z) {
    QByteArray bytes;
    bytes.reserve(Einstellungen_Bytes_Anzahl);
    Byteschreiber s(bytes);
    Einstellungsfelder(
        [&s](const auto& wert) {
            using T = std::decay_t<decltype(wert)>;
            if constexpr (std::is_same_v<T, bool>) {
                s.u8(wert ? 1 : 0);
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                s.u8(wert);
            } else if constexpr (std::is_same_v<T, double>) {
                s.f64(wert);
            } else {
                static_assert(std::is_same_v<T, int>);
                s.i32(wert);
            }
        },
        z);
    return bytes;
}

void Einstellungen_uebernehmen(Zustand& z, QByteArrayView bytes) {
    Einstellungswerte e;
    Einstellungsfelder(kopieren, e, z);
    Byteleser l(bytes);
    Einstellungsfelder(
        [&l](auto& wert) {
            using T = std::decay_t<decltype(wert)>;
            if constexpr (std::is_same_v<T, bool>) {
                std::uint8_t b = 0;
                if (l.u8(b)) wert = b != 0;
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                l.u8(wert);
            } else if constexpr (std::is_same_v<T, double>) {
                l.f64(wert);
            } else {
                static_assert(std::is_same_v<T, int>);
                l.i32(wert);
            }
        },
        e);
    berichtigen(e);
    Einstellungsfelder(kopieren, z, e);
}

Dateifehler Einstellungen_speichern(const Zustand& z, const QString& datei) {
    return Datei_schreiben(datei, Einstellungen_Bytes(z));
}

Dateifehler Einstellungen_laden(Zustand& z, const QString& datei) {
    QByteArray bytes;
    if (Dateifehler f = Datei_lesen(datei, bytes, Einstellungen_Bytes_Anzahl)) return f;
    Einstellungen_uebernehmen(z, bytes);
    return std::nullopt;
}

Dateifehler Save_Treeposition(Zustand& z, const QString& datei,
                              const std::optional<QString>& ausgewaehlt) {
    if (!ausgewaehlt) return std::nullopt;
    if (Dateifehler f = Datei_schreiben(datei, ausgewaehlt->toLocal8Bit() + "\r\n")) return f;
    z.Treeposition = *ausgewaehlt;
    return std::nullopt;
}

Dateifehler Read_Treeposition(Zustand& z, const QString& datei) {
    QByteArray bytes;
    if (Dateifehler f = Datei_lesen(datei, bytes, Treeposition_Bytes_max)) return f;
    // A line ends at CR LF, at LF or at CR alone.
    qsizetype ende = 0;
    while (ende < bytes.size() && bytes[ende] != '\r' && bytes[ende] != '\n') ++ende;
    z.Treeposition = QString::fromLocal8Bit(bytes.first(ende));
    return std::nullopt;
}
