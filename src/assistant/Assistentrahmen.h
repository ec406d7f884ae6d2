#pragma once
// What the assistant's pages ask of the window they sit in: messages and questions, a line of
// text, the clock, the refresh of every page and the hand-over to the typewriter window. The
// assistant `TAssistent` is that window; the pages know it only through this interface, so
// they stay apart from each other and from how the window shows boxes.

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <optional>

#include "assistant/logik/Dokumenttexte.h"

class Assistentrahmen {
  public:
    // A message with OK; before the window is first shown, messages wait until it is.
    virtual void Melden(const QString& text, QMessageBox::Icon art = QMessageBox::NoIcon) = 0;
    // A question; the button pressed comes back.
    virtual QMessageBox::StandardButton Fragen(QMessageBox::Icon art, const QString& text,
                                               QMessageBox::StandardButtons knoepfe) = 0;
    // One line of text; nothing when the user cancels.
    virtual std::optional<QString> Eingabe_erfragen(const Eingabefrage& frage) = 0;
    // The moment a pasted copy is dated with.
    virtual QDateTime Jetzt() = 0;

    // Loads the chosen template, brings every page up to date and forgets the last document's
    // file.
    virtual void Anzeige_Updaten() = 0;
    // A new document from the template chosen on "Dokumente", when both template choosers name
    // one: the job is set and the typewriter window takes over.
    virtual void Mit_Vorlage_beginnen() = 0;
    // Hides the assistant and shows the typewriter window, which carries out the job the state
    // names.
    virtual void Schreibmaschine_zeigen() = 0;
    // Rebuilds the document tree and selects the remembered entry again.
    virtual void Reset_Tabs() = 0;
    // Both template choosers list the template folder again, "A4 Standard" chosen.
    virtual void Vorlagenlisten_einlesen() = 0;

  protected:
    ~Assistentrahmen() = default;
};
