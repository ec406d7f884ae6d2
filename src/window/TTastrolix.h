#pragma once
// The typewriter window: tool area, status line and the sheet on its dark background panel.
// It carries out the job the assistant hands it each time it is shown, and it is the
// Rueckmeldung through which the editing commands reach the screen and the loudspeaker.

#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

#include "Aktionen.h"
#include "storage/logik/Dateifehler.h"
#include "window/logik/Rueckmeldung.h"

class Bedienbereich;
class Schlitten;
class Schreibflaeche;
class Soundausgabe;
class Tastenweg;
class TSoundeinstellungen;
class TSpeicherdialog_klein;
class TTextexportForm;
class Hilfe;
class TZwischenspeicher_Dialog;
class Waage;
struct Zustand;

class TTastrolix : public QMainWindow, public Rueckmeldung {
    Q_OBJECT
  public:
    TTastrolix(Zustand& z, Soundausgabe& ton, QWidget* parent = nullptr);
    ~TTastrolix() override;

    // --- Rueckmeldung
    void SoundAbspielen(int n) override;
    void Wagenruecklauf_abspielen(int spalten) override;
    void Nachricht(const QString& text) override;
    bool Frage(const QString& text) override;
    void zeichne_mit_timer() override;
    void zeichnen() override;
    void buchstaben_zeichnen() override;
    void zelle_zeichnen(int zeile, int spalte) override;
    void bildzeichnen() override;
    void bewegeschlitten() override;
    void UpdateStatusPanel() override;
    bool Zwischenspeichern(const QString& grund) override;
    void Seitensteuerung_aktualisieren() override;
    // Blanks the sheet for a page change; it comes back after a third of a second.
    void Seitenwechsel() override;

    // Brings buttons, menus and status line in line with the document now in memory.
    void Dokument_neu();

    const Aktionen& Befehle() const { return a_; }

    // The small save dialog that saves a document and through which the window is left. Until it
    // is given, closing the window ends the program.
    void Speicherdialog_setzen(TSpeicherdialog_klein* dialog);

    // The help menu's manual and about window. Until they are given, its entries are disabled.
    void Hilfe_setzen(Hilfe* hilfe);

    // Shows a message box and returns the button pressed. Tests put an answer of their own here.
    std::function<QMessageBox::StandardButton(QMessageBox::Icon, const QString& text,
                                              QMessageBox::StandardButtons knoepfe)>
        Meldungsbox;
    // How many delayed redraws have run: all requests of one event give one.
    int Neuzeichnungen() const { return neuzeichnungen_; }
    // The moment interim saves are dated with. Tests put a fixed time here.
    std::function<QDateTime()> Uhr;
    // An interim save of the timer's kind, without any message box: for the end on a signal.
    [[nodiscard]] Dateifehler Zwischenspeichern_ohne_Fragen();
    // The text export window, made when first needed.
    TTextexportForm* Textexport();
    // The restore dialog of interim saves, made when first needed.
    TZwischenspeicher_Dialog* Zwischenspeicher_Dialog();

  public slots:
    void StarttimerTimer();
    // The size of the background panel has settled: the sheet comes back and is laid out anew.
    void Groesse_beruhigt();
    void AnzeigetimerTimer();
    void MinutentimerTimer();
    void ZeichenpanelClick();
    void ButtonsClick();
    void SpeicherButtonClick();
    void Speichern1Click();
    void Laustaerke1Click();
    void SpeichertimerTimer();
    void ZS_Laden_ButtonClick();
    // The delete button asks before the current page goes.
    void Seiten_minus_ButtonClick();
    // "Text exportieren" and "TXT": the export window.
    void ext1Click();
    // "&Drucken" and the print button: the print dialog, then the chosen pages.
    void Drucken1Click();
    // "&Hilfe": the manual in the desktop's PDF viewer.
    void Hilfe2Click();
    // "&Programminformationen": the about window, not modal.
    void Programminformationen1Click();

  protected:
    void showEvent(QShowEvent* ereignis) override;
    // The window's dialogs (restore, export, sound) go with it when the document is left.
    void hideEvent(QHideEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void FormShow();
    void Befehle_verbinden();
    void Zwischenspeichertimer_starten();
    void Markierungsknoepfe_schalten();
    // An error of the file layer, in an error box.
    void Fehler_zeigen(const QString& text);
    void Sheet_verbergen();
    void Sheet_zeigen();
    void Sound_knoepfe_verbinden();
    // An interim save was loaded: page controls, status line and sheet follow the document.
    void Zwischenspeicher_geladen();

    Zustand& z_;
    Soundausgabe& ton_;
    Aktionen a_;
    Bedienbereich* Bedienbereich_;
    QWidget* Hintergrund;
    Schreibflaeche* Schreibflaeche_;
    Waage* waagen;
    Schlitten* schlitten;
    // The keyboard: the window sees every key before its controls do.
    std::unique_ptr<Tastenweg> tastenweg_;

    QTimer Starttimer;
    QTimer Anzeigetimer;
    QTimer Minutentimer;
    QTimer Speichertimer;
    // The user is resizing the window: the sheet comes back when the size has settled.
    QTimer Groessentimer;

    int neuzeichnungen_ = 0;
    TSpeicherdialog_klein* speicherdialog_ = nullptr;
    Hilfe* hilfe_ = nullptr;
    TZwischenspeicher_Dialog* zwischenspeicher_dialog_ = nullptr;
    TTextexportForm* textexport_ = nullptr;
    // The window "Sound-Einstellungen", made when it is first opened.
    TSoundeinstellungen* soundeinstellungen_ = nullptr;
};
