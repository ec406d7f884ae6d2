#pragma once
// The assistant's page "Vorlagenverwaltung": the template chooser, the chosen template's
// description, its format and font previews, the way back to the interim saves of a run that
// did not end normally ("Fehlerbehandlung"), and the deletion of a template. Choosing a template
// loads it into the state.

#include <QWidget>

class Assistentrahmen;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class TVorlagenwahl;
struct Zustand;

class TVorlagenseite : public QWidget {
    Q_OBJECT

  public:
    TVorlagenseite(Zustand& z, Assistentrahmen& rahmen, QWidget* parent);

    // Loads the chosen template into the state and shows its description and previews; a
    // template that is missing or cannot be read is told.
    void Anzeige_Updaten();
    // The chooser lists the templates of the template folder again, "A4 Standard" chosen.
    void Vorlagen_einlesen();
    // The chosen template's name; empty when the chooser lists none.
    QString Vorlage() const;
    // "Fehlerbehandlung" is offered only after a run that did not end normally.
    void Fehlerbehandlung_anbieten(bool anbieten);
    // "Vorlage löschen", which the window puts at the right end of the page's bottom bar.
    QPushButton* btDeleteVorlage() const { return btDeleteVorlage_; }

  public slots:
    void Vorlagen_BoxChange();
    void btFehlerbehebungClick();
    void btDeleteVorlageClick();

  private:
    Zustand& z_;
    Assistentrahmen& rahmen_;
    TVorlagenwahl* Vorlagen_Box_;
    QPlainTextEdit* Memo1_;
    QFrame* ShowPanel_;
    QPlainTextEdit* Memo2_;
    QPushButton* btFehlerbehebung_;
    QPushButton* btDeleteVorlage_;
};
