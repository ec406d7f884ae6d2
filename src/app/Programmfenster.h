#pragma once
// The program's windows, made once in their order and tied together: the assistant first (its
// creation finds the folders, reads the settings and makes the standard template), then the
// typewriter window and the small save dialog. The assistant is the main window: only closing
// it ends the run; the typewriter window and the dialogs come and go. The help menu opens the
// manual and the about window through the desktop.

#include <functional>

#include "assistant/TAssistent.h"
#include "help/Hilfe.h"
#include "help/Oeffner.h"
#include "storage/TSpeicherdialog_klein.h"
#include "window/TTastrolix.h"

struct Programmfenster {
    // What is done with the assistant before the other windows are made (the program shows it
    // and lets it paint, so that the first picture does not wait for them).
    using Vorlauf = std::function<void(TAssistent&)>;

    TAssistent Assistent;

  private:
    // With a Vorlauf the assistant is made with the page shown only, and the other pages follow
    // right after it.
    struct Nach_dem_Assistenten {
        Nach_dem_Assistenten(const Vorlauf& vorlauf, TAssistent& assistent) {
            if (!vorlauf) return;
            vorlauf(assistent);
            assistent.Seiten_vervollstaendigen();
        }
    } vorlauf_;

  public:
    TTastrolix Tastrolix;
    TSpeicherdialog_klein Speicherdialog_klein;
    Desktopoeffner Desktop;
    Hilfe Hilfe_;

    Programmfenster(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen,
                    const Vorlauf& vorlauf = {});

    // Ends the run at once, as the desktop asks when it logs out: no question, no message box,
    // for nobody may be there to answer. The settings and the tree position are written as at a
    // normal end; with a document open, one more interim save is taken, and the interim saves stay
    // for the next start to offer.
    // Called again, it does nothing.
    void Ohne_Fragen_beenden();

  private:
    bool beendet_ = false;
};

// The run with windows: makes the assistant and shows it, and once it has been painted does
// `nach_dem_ersten_Bild` (the program makes its sound player there), sets the program's symbol
// and makes the other windows; then runs the event loop until the assistant closes or a signal
// ends the run (Signalende), whatever is on screen at that moment, a message of the start
// included. The exit status.
int Programm_ausfuehren(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen,
                        const std::function<void()>& nach_dem_ersten_Bild = {});
