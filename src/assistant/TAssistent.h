#pragma once
// The assistant "PC-Tastrolix Assistent": the program's main window, on screen whenever no
// document is open. It is the frame around four pages in the tab control RegisterFeld, each
// with the bar "Programm beenden" along its bottom edge: the document tree with its commands
// (TDokumentseite), the template list with description and previews (TVorlagenseite), the
// template editor ("Vorlage erstellen") and the settings (TEinstellungsseite). The frame starts
// the storage, shows the messages of all pages, refreshes the pages when one is left and hands
// jobs over to the typewriter window; closing it ends the program.
//
// It never fills the typewriter window itself: for a job it sets the state and one flag of
// Auftrag, hides itself and shows the typewriter window, which carries the job out.

#include <QDateTime>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "assistant/Assistentrahmen.h"
#include "assistant/logik/Dokumenttexte.h"
#include "storage/logik/Ordner.h"

class QTabWidget;
class QTreeWidgetItem;
class Soundausgabe;
class TDokumentseite;
class TEinstellungsseite;
class TVorlageneditor;
class TVorlagenseite;
struct Zustand;

class TAssistent : public QWidget, private Assistentrahmen {
    Q_OBJECT

  public:
    // The folders under the user's documents folder, the installation's files beside the program.
    TAssistent(Zustand& z, Soundausgabe& ton, QWidget* parent = nullptr);
    // Which pages are made with the window: all of them, or first only the page "Dokumente" when
    // that is the one shown, so that the window is on screen sooner; the others follow with
    // Seiten_vervollstaendigen().
    enum class Seitenaufbau { alle, erst_die_gezeigte };
    // The folders from `quellen` (tests give a temporary folder).
    TAssistent(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen,
               QWidget* parent = nullptr, Seitenaufbau aufbau = Seitenaufbau::alle);

    // Makes the pages not made yet and brings them up to date as the start does: the settings
    // page takes the settings, the template page loads the chosen template. Before this, only the
    // page shown can be used; the program calls it right after the first picture, before any
    // input is taken. Called again, it does nothing.
    void Seiten_vervollstaendigen();

    // The typewriter window the jobs go to.
    void Schreibmaschine_setzen(QWidget* tastrolix);

    // Loads the template chosen on "Vorlagenverwaltung" and shows its description and previews,
    // brings the settings page up to date and forgets the last document's file.
    void Anzeige_Updaten() override;
    // The end of the run without the window closing and without any message box: the settings
    // and tree position are written, the Temp folder goes unless a document is still open. What
    // could not be written is told on the standard error output.
    void Ohne_Fragen_beenden(bool dokument_offen);

    // The page "Dokumente" (TDokumentseite) does these.
    void Reset_Tabs() override;
    void setButtons_Dokumente();
    QTreeWidgetItem* TreeItemSuchen(const QString& text) const;

    // Every message box and question goes through here; the button pressed comes back. Tests put
    // an answer of their own here.
    std::function<QMessageBox::StandardButton(QMessageBox::Icon, const QString& text,
                                              QMessageBox::StandardButtons knoepfe)>
        Meldungsbox;
    // Asks for one line of text; nothing when the user cancels.
    std::function<std::optional<QString>(const Eingabefrage& frage)> Eingabe;
    // The moment a pasted copy is dated with.
    std::function<QDateTime()> Uhr;

  signals:
    // The typed look was switched on the settings page: the open sheet is to be drawn anew.
    void Schriftbild_geaendert();

  public slots:
    // "Neues Dokument" and "Fehlerbehandlung", as their pages do them.
    void SpeedButton2Click();
    void btFehlerbehebungClick();
    void btAbbrechenClick();

  protected:
    void showEvent(QShowEvent* ereignis) override;
    // The template save dialog goes with the assistant when a document is opened.
    void hideEvent(QHideEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void Fenster_aufbauen();
    // Makes the content of page `reiter` in its tab, unless it is there.
    void Seite_fuellen(int reiter);
    // Puts the page's content above the bar with "Programm beenden" at its left end and, when
    // given, `rechts` at its right end.
    void Seite_mit_Leiste(QWidget* seite, QWidget* inhalt, const char* knopfname,
                          QWidget* rechts = nullptr);

    void FormCreate(const Ordnerquellen& quellen);
    void FormShow();
    // Both template choosers read again, then the pages' refresh and the document commands.
    void Vorlagen_und_Befehle_einlesen();
    void FormClose();
    // The storage's end with this window's page and selection; the messages of what failed.
    QStringList Beenden(bool dokument_offen);
    void RegisterFeldChanging(int verlassen);
    void RegisterFeldChange(int neu);

    // What the pages ask of the frame (Assistentrahmen).
    void Melden(const QString& text, QMessageBox::Icon art) override;
    QMessageBox::StandardButton Fragen(QMessageBox::Icon art, const QString& text,
                                       QMessageBox::StandardButtons knoepfe) override;
    std::optional<QString> Eingabe_erfragen(const Eingabefrage& frage) override;
    QDateTime Jetzt() override;
    void Mit_Vorlage_beginnen() override;
    void Schreibmaschine_zeigen() override;
    void Vorlagenlisten_einlesen() override;

    Zustand& z_;
    Soundausgabe& ton_;
    QWidget* tastrolix_ = nullptr;

    int reiter_ = 0;  // the page shown, before a change
    bool gezeigt_ = false;
    // Set by FormCreate, which has just done what the first FormShow would do again.
    bool frisch_eingelesen_ = false;
    bool vervollstaendigt_ = false;
    bool Fehlerbehandlung_ = false;  // the start found interim saves of an unclean end
    QWidget* Seiten_[4] = {};
    std::vector<std::pair<QMessageBox::Icon, QString>> wartende_Meldungen_;

    QTabWidget* RegisterFeld_ = nullptr;
    TDokumentseite* Dokumentseite_ = nullptr;
    TVorlagenseite* Vorlagenseite_ = nullptr;
    TEinstellungsseite* Einstellungsseite_ = nullptr;
    TVorlageneditor* Vorlageneditor_ = nullptr;
};
