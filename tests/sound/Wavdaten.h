/*
 * Loads a sound from the Qt resources under :/sounds/ and parses its RIFF chunks into a Wavdaten
 * of interleaved 16-bit samples, which Klangmessung splits into channels scaled to -1 .. 1. Spitze
 * gives the largest absolute sample.
 */
#pragma once
// Reads the embedded sound files for the tests, independently of the player's decoder.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

struct Wavdaten {
    int format = 0;  // 1 = PCM
    int kanaele = 0;
    int abtastrate = 0;
    int bits = 0;
    int blockgroesse = 0;
    std::vector<std::int16_t> proben;  // interleaved

    // For example, 96000 samples in 2 channels at 48000 Hz last 1 s.
    double dauer_s() const { return static_cast<double>(proben.size()) / kanaele / abtastrate; }
};

// An embedded sound file by its name ("3.wav", "1-2.wav"); empty when there is none.
inline QByteArray Sounddatei(const QString& name) {
    QFile datei(QStringLiteral(":/sounds/") + name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The table's sound n.
inline QByteArray Sounddatei(int n) {
    return Sounddatei(QStringLiteral("%1.wav").arg(n));
}

// Parses a RIFF/WAVE file with 16-bit samples; nullopt when it is not one.
inline std::optional<Wavdaten> Wav_lesen(const QByteArray& b) {
    // Little-endian; each byte goes through uint8_t first so that bytes above 127 do not
    // sign-extend.
    const auto u16 = [&](qsizetype i) {
        return static_cast<int>(static_cast<std::uint8_t>(b[i]) |
                                (static_cast<std::uint8_t>(b[i + 1]) << 8));
    };
    const auto u32 = [&](qsizetype i) {
        return static_cast<qsizetype>(static_cast<std::uint32_t>(u16(i)) |
                                      (static_cast<std::uint32_t>(u16(i + 2)) << 16));
    };
    // The 12-byte header is "RIFF", a size and "WAVE"; the chunks follow from offset 12.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return std::nullopt;
    Wavdaten w;
    bool fmt_gesehen = false;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray id = b.mid(i, 4);
        const qsizetype laenge = u32(i + 4);
        const qsizetype inhalt = i + 8;
        // A chunk whose stated length runs past the data rejects the whole file.
        if (inhalt + laenge > b.size()) return std::nullopt;
        if (id == "fmt " && laenge >= 16) {
            w.format = u16(inhalt);
            w.kanaele = u16(inhalt + 2);
            w.abtastrate = static_cast<int>(u32(inhalt + 4));
            w.blockgroesse = u16(inhalt + 12);
            w.bits = u16(inhalt + 14);
            fmt_gesehen = true;
        } else if (id == "data" && fmt_gesehen && w.bits == 16) {
            for (qsizetype k = 0; k + 1 < laenge; k += 2) {
                // The cast makes the sample signed: 0xFFFF becomes -1.
                w.proben.push_back(static_cast<std::int16_t>(u16(inhalt + k)));
            }
            return w;
        }
        // Chunks are padded to even length, so a 5-byte chunk at 12 puts the next at 12 + 8 + 5 +
        // 1 = 26.
        i = inhalt + laenge + (laenge & 1);
    }
    return std::nullopt;
}

inline int Spitze(const std::vector<std::int16_t>& proben) {
    int s = 0;
    // Taken in int, so -32768 gives 32768.
    for (std::int16_t p : proben) s = std::max(s, std::abs(static_cast<int>(p)));
    return s;
}
