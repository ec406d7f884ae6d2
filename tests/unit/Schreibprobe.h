#pragma once
// The editing core driven by a sequence of the typewriter's commands, as a user gives them: keys
// and characters of every kind, the gap, marking, clipboard and page commands, interim saves that
// fail or are restored, saving and loading. After every step it checks what must always hold:
// the character count equals a recount and the status line shows it; the cursor lies on the page;
// every overstrike stands on a cell of an existing page; a command on one page leaves every other
// page as it was; a command whose interim save failed changed no text; a save loaded again gives
// the same bytes. Used by the randomized test and by
// the fuzz target alike, so it reports with texts and never depends on a test framework.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Zustand.h"
#include "window/logik/Rueckmeldung.h"

// One command: its kind and a value that picks its details (which character, key, attribute,
// text, where a click lands...). Any two numbers make a valid step.
struct Schritt {
    std::uint8_t befehl = 0;
    std::uint32_t wert = 0;
};

// The page a sequence starts on, picked by `wahl`: small pages of 2 to 10 columns and 2 to 8 lines
// (where the line's ends meet the wrap, tabs and paste all the time), the standard page and the
// largest page of the template editor.
Zustand Probenseite(std::uint32_t wahl);
// The page setup of `Probenseite` in words, for a failure report.
std::string Probenseite_Text(std::uint32_t wahl);

// The step in words, for a failure report.
std::string Schritt_Text(const Schritt& s);

// The typewriter window as the commands see it: it keeps the shown count and notes every request
// the window could not honour (a carriage moved with the cursor outside the page, a cell drawn
// outside it, a sound number outside 1 to 14).
class Pruefenster : public Rueckmeldung {
  public:
    explicit Pruefenster(Zustand& z) : z_(z) {}

    QString Zeichenfeld;                // what the status line's count field shows
    std::optional<std::string> Fehler;  // the first request that could not be honoured
    bool Zwischenspeichern_gelingt = true;
    bool Antwort = true;
    std::optional<Zustand> Sicherung;  // the state the last interim save wrote
    bool Sicherung_abgelehnt = false;  // an interim save failed during the step

    void SoundAbspielen(int n) override;
    void Wagenruecklauf_abspielen(int spalten) override;
    void Nachricht(const QString&) override {}
    bool Frage(const QString&) override { return Antwort; }
    void zeichne_mit_timer() override {}
    void zeichnen() override {}
    void buchstaben_zeichnen() override {}
    void zelle_zeichnen(int zeile, int spalte) override;
    void bildzeichnen() override {}
    void bewegeschlitten() override;
    void UpdateStatusPanel() override;
    bool Zwischenspeichern(const QString& grund) override;
    void Seitensteuerung_aktualisieren() override {}
    void Seitenwechsel() override;

  private:
    void melden(const std::string& text) {
        if (!Fehler) Fehler = text;
    }
    Zustand& z_;
};

class Schreibprobe {
  public:
    explicit Schreibprobe(std::uint32_t seitenwahl);

    // Runs the step and checks the state after it (the save and load too when `rundreise`); what
    // no longer holds, or nothing.
    std::optional<std::string> ausfuehren(const Schritt& s, bool rundreise = true);
    // Saves the document and loads it again; what differs, or nothing.
    std::optional<std::string> Rundreise_pruefen() const;

    const Zustand& zustand() const { return z_; }

  private:
    void befehl(const Schritt& s);
    std::optional<std::string> pruefen(const Schritt& s, const Zustand& vorher,
                                       bool rundreise) const;

    Zustand z_;
    Zustand vorher_;  // the state before the step being checked
    // The count and capacity last checked, and what the status line shows for them.
    mutable std::pair<int, int> soll_zaehlung_{-1, -1};
    mutable QString soll_zeichenfeld_;
    Pruefenster fenster_;
    QString ablage_;  // the desktop's clipboard
};

// Runs the steps on a fresh page of `seitenwahl`; the number of the first step after which
// something no longer holds, with what it was, or nothing when all held. The save and load are
// tried after every `rundreise_alle` steps and after the last one.
struct Befund {
    std::size_t schritt = 0;
    std::string was;
};
std::optional<Befund> Folge_pruefen(std::uint32_t seitenwahl, const std::vector<Schritt>& folge,
                                    std::size_t rundreise_alle = 1);
