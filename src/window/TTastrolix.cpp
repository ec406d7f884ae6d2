#include "TTastrolix.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Bedienbereich.h"
#include "Fokusweg.h"
#include "Markierbefehle.h"
#include "Schlitten.h"
#include "Schreibflaeche.h"
#include "Statuspanel.h"
#include "Tastenweg.h"
#include "ausgabe/Drucken.h"
#include "ausgabe/TTextexportForm.h"
#include "bedienteile/Bedienelemente.h"
#include "bedienteile/Bedienung.h"
#include "bedienteile/Fokusrahmen.h"
#include "help/Hilfe.h"
#include "model/Blattgeometrie.h"
#include "model/Dokument.h"
#include "model/Statuszeile.h"
#include "model/Zeilenumbruch.h"
#include "model/Zustand.h"
#include "sound/TSoundeinstellungen.h"
#include "sound/logik/Soundregeln.h"
#include "storage/Speicherbefehle.h"
#include "storage/TSpeicherdialog_klein.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Speichertexte.h"
#include "storage/logik/Vorlage.h"
#include "storage/logik/Zwischenspeicher.h"
#include "window/logik/Cursorbefehle.h"
#include "window/logik/Loeschen_Einfuegen.h"
#include "window/logik/Mausposition.h"
#include "window/logik/Seiten.h"
#include "window/logik/Tastatur.h"

namespace {
constexpr int Zeichenverzoegerung = 1;
// Quiet time after the last size change before the sheet is laid out again.
constexpr int Groessenruhe_ms = 200;
}  // namespace

TTastrolix::TTastrolix(Zustand& z, Soundausgabe& ton, QWidget* parent)
    : QMainWindow(parent), z_(z), ton_(ton), a_(Aktionen_anlegen(this)) {
    Bedienung_einrichten();
    setObjectName(QStringLiteral("Tastrolix"));
    setWindowTitle(QStringLiteral("PC-Tastrolix"));
    setMinimumSize(900, 560);
    Meldungsbox = [this](QMessageBox::Icon art, const QString& text,
                         QMessageBox::StandardButtons knoepfe) {
        // A text stored with LF CR shows one line break, not a break and an empty line.
        QMessageBox box(art, QStringLiteral("PC-Tastrolix"), Zeilenumbrueche_zeigen(text), knoepfe,
                        this);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    QPalette silber = palette();
    silber.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silber);

    Menues_anlegen(menuBar(), a_);

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    Bedienbereich_ = new Bedienbereich(mitte);
    spalte->addWidget(Bedienbereich_);
    Hintergrund = new QWidget(mitte);
    Hintergrund->setObjectName(QStringLiteral("Hintergrund"));
    Hintergrund->setAutoFillBackground(true);
    QPalette dunkel = Hintergrund->palette();
    dunkel.setColor(QPalette::Window, QColor(48, 54, 62));
    Hintergrund->setPalette(dunkel);
    Hintergrund->installEventFilter(this);
    // The background panel has the keyboard; the tool buttons take it only by Ctrl+Tab.
    Hintergrund->setFocusPolicy(Qt::StrongFocus);
    // Where the keys go on the sheet, its carriage shows.
    Ohne_Fokusrahmen(Hintergrund);
    Hintergrund->setAttribute(Qt::WA_InputMethodEnabled);
    setFocusProxy(Hintergrund);
    spalte->addWidget(Hintergrund, 1);
    setCentralWidget(mitte);

    Schreibflaeche_ = new Schreibflaeche(z_, Hintergrund);
    waagen = new Waage(Hintergrund);
    schlitten = new Schlitten(waagen->parentWidget());
    schlitten->raise();
    Sheet_verbergen();

    for (QTimer* zeitgeber :
         {&Starttimer, &Anzeigetimer, &Minutentimer, &Speichertimer, &Groessentimer}) {
        zeitgeber->setParent(this);
    }
    Starttimer.setObjectName(QStringLiteral("Starttimer"));
    Starttimer.setSingleShot(true);
    Starttimer.setInterval(Zeichenverzoegerung);
    connect(&Starttimer, &QTimer::timeout, this, &TTastrolix::StarttimerTimer);
    Anzeigetimer.setObjectName(QStringLiteral("Anzeigetimer"));
    Anzeigetimer.setSingleShot(true);
    Anzeigetimer.setInterval(333);
    connect(&Anzeigetimer, &QTimer::timeout, this, &TTastrolix::AnzeigetimerTimer);
    Minutentimer.setObjectName(QStringLiteral("Minutentimer"));
    Minutentimer.setInterval(60000);
    connect(&Minutentimer, &QTimer::timeout, this, &TTastrolix::MinutentimerTimer);
    Minutentimer.start();
    Speichertimer.setObjectName(QStringLiteral("Speichertimer"));
    Speichertimer.setInterval(300000);
    connect(&Speichertimer, &QTimer::timeout, this, &TTastrolix::SpeichertimerTimer);
    Uhr = [] { return QDateTime::currentDateTime(); };
    Groessentimer.setObjectName(QStringLiteral("Groessentimer"));
    Groessentimer.setSingleShot(true);
    Groessentimer.setInterval(Groessenruhe_ms);
    connect(&Groessentimer, &QTimer::timeout, this, &TTastrolix::Groesse_beruhigt);

    connect(Bedienbereich_->Status(), &Statuspanel::Zeichenpanel_geklickt, this,
            &TTastrolix::ZeichenpanelClick);
    connect(Bedienbereich_, &Bedienbereich::Auswahl_geaendert, this, &TTastrolix::bildzeichnen);
    connect(a_.Buttons, &QAction::triggered, this, &TTastrolix::ButtonsClick);
    connect(a_.Schliessen1, &QAction::triggered, this, &QWidget::close);
    connect(a_.Speichern1, &QAction::triggered, this, &TTastrolix::Speichern1Click);
    connect(Bedienbereich_->Knoepfe().SpeicherButton, &QToolButton::clicked, this,
            &TTastrolix::SpeicherButtonClick);
    connect(a_.Laustaerke1, &QAction::triggered, this, &TTastrolix::Laustaerke1Click);
    connect(Bedienbereich_->Knoepfe().ZS_Laden_Button, &QToolButton::clicked, this,
            &TTastrolix::ZS_Laden_ButtonClick);
    Sound_knoepfe_verbinden();
    Befehle_verbinden();
    tastenweg_ = std::make_unique<Tastenweg>(*this, z_, *this, Bedienbereich_->Knoepfe());
    qApp->installEventFilter(tastenweg_.get());
    // Installed later, so it sees the keys first: Ctrl+Tab leads from the sheet to the buttons.
    qApp->installEventFilter(new Fokusweg(
        *this, *Hintergrund, [this](bool vor) { focusNextPrevChild(vor); }, this));
}

TTastrolix::~TTastrolix() = default;

void TTastrolix::Befehle_verbinden() {
    auto befehl = [this](QAction* aktion, void (*ausfuehren)(Zustand&, Rueckmeldung&)) {
        connect(aktion, &QAction::triggered, this, [this, ausfuehren] { ausfuehren(z_, *this); });
    };
    auto knopf = [this](QToolButton* geklickt, void (*ausfuehren)(Zustand&, Rueckmeldung&)) {
        connect(geklickt, &QToolButton::clicked, this,
                [this, ausfuehren] { ausfuehren(z_, *this); });
    };
    befehl(a_.ShiftTab, ShiftTabExecute);
    befehl(a_.aWortanfang, aWortanfangExecute);
    befehl(a_.aWortende, aWortendeExecute);
    befehl(a_.Zeilenanfang1, Zeilenanfang1Click);
    befehl(a_.Zeilenende1, Zeilenende1Click);
    befehl(a_.Seitenanfang1, Seitenanfang1Click);
    // The key itself reaches the window's own key handling first; the entry does the same.
    connect(a_.Tab1, &QAction::triggered, this,
            [this] { FormShortCut(z_, *this, Taste::Tab, Modifikatoren{}); });
    befehl(a_.Leerzeichen_einfuegen, ::Leerzeichen_einfuegen);
    befehl(a_.Leerzeile_einfuegen, ::Leerzeile_einfuegen);
    befehl(a_.Zeichen_loeschen, ::Zeichen_loeschen);
    befehl(a_.Zeichen_loeschen_Backspace, ::Zeichen_loeschen_Backspace);
    befehl(a_.Zeile_loeschen, ::Zeile_loeschen);
    knopf(Bedienbereich_->Knoepfe().SpeedButton2, ::Leerzeichen_einfuegen);
    knopf(Bedienbereich_->Knoepfe().SpeedButton5, ::Zeichen_loeschen);
    knopf(Bedienbereich_->Knoepfe().SpeedButton7, ::Leerzeile_einfuegen);
    knopf(Bedienbereich_->Knoepfe().SpeedButton8, ::Zeile_loeschen);

    // Pages: the menu entries and buttons run the commands; only the delete button asks first.
    befehl(a_.aSeite_hinzufuegen, aSeite_hinzufuegen);
    befehl(a_.aSeite_loeschen, aSeite_loeschen);
    befehl(a_.Seite_vor, Seite_vor);
    befehl(a_.Seite_zurueck, Seite_zurueck);
    for (auto [eintrag, aktion] :
         {std::pair{a_.Seitehinzufgen1, a_.aSeite_hinzufuegen},
          std::pair{a_.seitelschen1, a_.aSeite_loeschen}, std::pair{a_.Vorblaettern, a_.Seite_vor},
          std::pair{a_.Zurueckblaettern, a_.Seite_zurueck}}) {
        connect(eintrag, &QAction::triggered, aktion, &QAction::trigger);
    }
    const Werkzeugknoepfe& b = Bedienbereich_->Knoepfe();
    for (auto [geklickt, aktion] : {std::pair{b.Seiten_plus_Button, a_.aSeite_hinzufuegen},
                                    std::pair{b.Seitenwechsel_plus, a_.Seite_vor},
                                    std::pair{b.Seitenwechsel_minus, a_.Seite_zurueck}}) {
        connect(geklickt, &QToolButton::clicked, aktion, &QAction::trigger);
    }
    connect(b.Seiten_minus_Button, &QToolButton::clicked, this,
            &TTastrolix::Seiten_minus_ButtonClick);

    // Ribbon, style, mark and clipboard.
    new Markierbefehle(z_, *this, a_, b, this);

    // The text export: the menu entry and "TXT", which does not stay down.
    connect(a_.ext1, &QAction::triggered, this, &TTastrolix::ext1Click);
    connect(b.SpeedButton6, &QToolButton::clicked, this, &TTastrolix::ext1Click);
    // Printing, from the menu entry and the button.
    connect(a_.Drucken1, &QAction::triggered, this, &TTastrolix::Drucken1Click);
    connect(b.Drucken_Button, &QToolButton::clicked, this, &TTastrolix::Drucken1Click);
    // The help menu.
    connect(a_.Hilfe2, &QAction::triggered, this, &TTastrolix::Hilfe2Click);
    connect(a_.Programminformationen1, &QAction::triggered, this,
            &TTastrolix::Programminformationen1Click);
    Hilfe_setzen(nullptr);

    // Only the user's click switches insert mode; "TXT" lets "M" come up without changing it.
    connect(
        Bedienbereich_->Knoepfe().Modus_Einfuegen_Button, &QToolButton::clicked, this,
        [this](bool unten) {
            Bedienbereich_->Status()->Steuerung_anzeigen(Modus_Einfuegen_ButtonClick(z_, unten));
        });
    // The Insert key works the "M" button, as it switches insert mode in every editor.
    auto* einfg = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    connect(einfg, &QShortcut::activated, Bedienbereich_->Knoepfe().Modus_Einfuegen_Button,
            &QToolButton::click);
    // F10 opens the menu bar at its first menu, as on every desktop; the arrow keys lead on.
    auto* menues = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menues, &QShortcut::activated, this, [this] {
        if (QAction* erstes = menuBar()->actions().value(0)) menuBar()->setActiveAction(erstes);
    });

    connect(Schreibflaeche_, &Schreibflaeche::Maus_gedrueckt, this, [this](QMouseEvent* e) {
        SchreibflaecheMouseDown(z_, *this, e->position().toPoint().x(),
                                e->position().toPoint().y());
    });
    connect(Schreibflaeche_, &Schreibflaeche::Wagen_verlangt, this,
            [this](int zeile, int spalte) { Wagen_setzen(z_, *this, zeile, spalte); });
    connect(waagen, &Waage::Maus_gedrueckt, this,
            [this](QMouseEvent* e) { Image1MouseDown(z_, *this, e->position().toPoint().x()); });
}

bool TTastrolix::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Hintergrund && ereignis->type() == QEvent::Resize) {
        // While the size is changing the sheet is hidden; it is laid out afresh once it settles.
        Sheet_verbergen();
        Groessentimer.start();
    }
    return false;
}

void TTastrolix::Sound_knoepfe_verbinden() {
    connect(Bedienbereich_->Knoepfe().soundan, &QToolButton::clicked, this, [this] {
        z_.Sound_an = true;
        a_.Soundanaus1->setChecked(false);
    });
    connect(Bedienbereich_->Knoepfe().Soundaus, &QToolButton::clicked, this, [this] {
        z_.Sound_an = false;
        a_.Soundanaus1->setChecked(true);
    });
    connect(a_.SoundOn, &QAction::triggered, this, [this](bool stumm) {
        z_.Sound_an = !stumm;
        const Werkzeugknoepfe& b = Bedienbereich_->Knoepfe();
        (stumm ? b.Soundaus : b.soundan)->setChecked(true);
    });
    connect(a_.aTastenwiederholungstonOn, &QAction::triggered, this,
            [this](bool an) { z_.Tastenwiederholungston = an; });
}

// --- Rueckmeldung

void TTastrolix::SoundAbspielen(int n) {
    ::SoundAbspielen(z_, ton_, n);
}

void TTastrolix::Wagenruecklauf_abspielen(int spalten) {
    ::Wagenruecklauf_abspielen(z_, ton_, spalten);
}

void TTastrolix::Nachricht(const QString& text) {
    // Refusals and results are plain boxes, without an icon.
    Meldungsbox(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void TTastrolix::Fehler_zeigen(const QString& text) {
    Meldungsbox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool TTastrolix::Frage(const QString& text) {
    return Meldungsbox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void TTastrolix::zeichne_mit_timer() {
    Starttimer.setInterval(Zeichenverzoegerung);
    Starttimer.start();
}

void TTastrolix::zeichnen() {
    Schreibflaeche_->zeichnen();
}

void TTastrolix::buchstaben_zeichnen() {
    Schreibflaeche_->buchstaben_zeichnen();
    Markierungsknoepfe_schalten();
}

void TTastrolix::Markierungsknoepfe_schalten() {
    const bool markiert = z_.Markierung_vorhanden;
    const Werkzeugknoepfe& b = Bedienbereich_->Knoepfe();
    for (QToolButton* knopf :
         {b.Markierung_ausschalten, b.Markierung_loeschen, b.Markierung_formatieren,
          b.Kopieren_Button, b.Ausschneiden_Button}) {
        knopf->setEnabled(markiert);
    }
    for (QAction* eintrag : {a_.BearbeitenMarkierungAusschalten, a_.BearbeitenMarkierungFormatieren,
                             a_.BearbeitenMarkierungLoeschen}) {
        eintrag->setEnabled(markiert);
    }
}

void TTastrolix::zelle_zeichnen(int zeile, int spalte) {
    Schreibflaeche_->zelle_zeichnen(zeile, spalte);
    Markierungsknoepfe_schalten();
}

void TTastrolix::bildzeichnen() {
    schlitten->Bild_zeigen(Bedienbereich_->Farbband(), Bedienbereich_->Fett_gewaehlt());
}

void TTastrolix::bewegeschlitten() {
    ::bewegeschlitten(z_);
    schlitten->move(z_.Geometrie.schlitten.topLeft());
}

void TTastrolix::UpdateStatusPanel() {
    Bedienbereich_->Status()->anzeigen(::UpdateStatusPanel(z_));
    // Every command ends here: a screen reader hears what it changed on the sheet.
    Schreibflaeche_->Zugang_melden();
}

Dateifehler TTastrolix::Zwischenspeichern_ohne_Fragen() {
    return Zwischenspeicher_schreiben(z_, Uhr());
}

bool TTastrolix::Zwischenspeichern(const QString& grund) {
    if (const Dateifehler fehler = Zwischenspeicher_schreiben(z_, Uhr(), grund)) {
        Schreibflaeche_->Ansagen(Ansage_Zwischenspeicherung_fehlgeschlagen);
        Fehler_zeigen(*fehler);
        return false;
    }
    Bedienbereich_->Knoepfe().ZS_Laden_Button->setEnabled(true);
    return true;
}

// --- drawing

void TTastrolix::StarttimerTimer() {
    ++neuzeichnungen_;
    // The sheet's picture is bounded by the screen (or the panel, where a window is larger).
    const QSize bildschirm = screen()->virtualSize().expandedTo(Hintergrund->size());
    blatt_berechnen(z_, Hintergrund->width(), Hintergrund->height(),
                    Blattflaeche_max(bildschirm.width(), bildschirm.height()));
    const Blattgeometrie& g = z_.Geometrie;
    Schreibflaeche_->setGeometry(g.Blatt);
    waagen->setGeometry(0, g.waagen.top(), Hintergrund->width(), g.waagen.height());
    schlitten->setGeometry(g.schlitten);
    // The picture always equals a full drawing of the page; the paper is repainted only when
    // the layout, the page or the colours changed, the characters only where they changed.
    Schreibflaeche_->auffrischen();
    Markierungsknoepfe_schalten();
    bildzeichnen();
    Schreibflaeche_->Zugang_melden();
    Starttimer.stop();
}

void TTastrolix::Groesse_beruhigt() {
    if (!Anzeigetimer.isActive()) Sheet_zeigen();
    zeichne_mit_timer();
}

void TTastrolix::Seitenwechsel() {
    Schreibflaeche_->Neues_Blatt();
    Sheet_verbergen();
    Anzeigetimer.start();
    z_.Anzeige_Seite = z_.Anzeige_Zeile = z_.Anzeige_Spalte = z_.Anzeige_Zeichen = true;
    Zeichen_zaehlen(z_);
    UpdateStatusPanel();
}

void TTastrolix::AnzeigetimerTimer() {
    Sheet_zeigen();
    Anzeigetimer.stop();
}

void TTastrolix::Sheet_verbergen() {
    Schreibflaeche_->hide();
    waagen->hide();
    schlitten->hide();
}

void TTastrolix::Sheet_zeigen() {
    Schreibflaeche_->show();
    waagen->show();
    schlitten->show();
    schlitten->raise();
}

// --- status line and clock

void TTastrolix::MinutentimerTimer() {
    Minute_zaehlen(z_);
    UpdateStatusPanel();
}

void TTastrolix::ZeichenpanelClick() {
    Zeichen_zaehlen(z_);
    z_.Anzeige_Zeichen = true;
    UpdateStatusPanel();
}

void TTastrolix::ButtonsClick() {
    Bedienbereich_->setVisible(a_.Buttons->isChecked());
}

// --- document and showing

void TTastrolix::Dokument_neu() {
    const Werkzeugknoepfe& b = Bedienbereich_->Knoepfe();
    (z_.Sound_an ? b.soundan : b.Soundaus)->setChecked(true);
    a_.TastenwiederholungstonEin->setChecked(z_.Tastenwiederholungston);
    Dokument_neu_Werte(z_);
    UpdateStatusPanel();
    Seitensteuerung_aktualisieren();
}

void TTastrolix::Seitensteuerung_aktualisieren() {
    const Werkzeugknoepfe& b = Bedienbereich_->Knoepfe();
    b.Seitenwechsel_plus->setEnabled(z_.akt_Seite != z_.Seitenanzahl);
    a_.Vorblaettern->setEnabled(z_.akt_Seite < z_.Seitenanzahl);
    b.Seitenwechsel_minus->setEnabled(z_.akt_Seite != 1);
    a_.Zurueckblaettern->setEnabled(z_.akt_Seite > 1);
    b.Seiten_minus_Button->setEnabled(z_.Seitenanzahl != 1);
}

TTextexportForm* TTastrolix::Textexport() {
    if (!textexport_) textexport_ = new TTextexportForm(z_, this);
    return textexport_;
}

void TTastrolix::Drucken1Click() {
    Drucken(z_, this, [this](const QString& fehler) { Fehler_zeigen(fehler); });
}

void TTastrolix::ext1Click() {
    Textexport()->Zeigen();
    Bedienbereich_->Knoepfe().SpeedButton6->setChecked(false);
}

void TTastrolix::Seiten_minus_ButtonClick() {
    if (Meldungsbox(QMessageBox::Information, Frage_Seite_loeschen(z_.akt_Seite),
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        aSeite_loeschen(z_, *this);
    }
}

void TTastrolix::hideEvent(QHideEvent* ereignis) {
    QMainWindow::hideEvent(ereignis);
    if (!ereignis->spontaneous()) Dialoge_verbergen(*this);
}

void TTastrolix::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    if (ereignis->spontaneous()) return;
    FormShow();
    // Shown for a job, the window takes the keyboard: the user types at once.
    activateWindow();
    Hintergrund->setFocus();
}

void TTastrolix::FormShow() {
    TAuftrag& auftrag = z_.Auftrag;
    if (auftrag.Laden && !z_.Dateiname.isEmpty()) {
        BuchstabenFeld_neu(z_);
        if (const Dateifehler fehler = Laden(z_, z_.Dateiname)) {
            // The file stays as it is; the window opens with an empty page instead.
            Fehler_zeigen(*fehler);
            z_.Seitenanzahl = 1;
            z_.Dateiname.clear();
            z_.Dokument_geladen = false;
            setWindowTitle(QStringLiteral("PC-Tastrolix - Neu"));
        } else {
            z_.Dokument_geladen = true;
            setWindowTitle(QStringLiteral("PC-Tastrolix - ") +
                           QFileInfo(z_.Dateiname).completeBaseName());
        }
        Dokument_neu();
        auftrag.Laden = false;
    }
    if (auftrag.Vorlage && !z_.Vorlagenname.isEmpty()) {
        const QString datei =
            QDir(z_.Vorlagenpfad).filePath(z_.Vorlagenname + QStringLiteral(".qxv"));
        if (const Dateifehler fehler = Vorlage_Laden(z_, datei)) Fehler_zeigen(*fehler);
        BuchstabenFeld_neu(z_);
        // A new document starts with one page, whatever the template says.
        z_.Seitenanzahl = 1;
        Dokument_neu();
        // The folder is named by its last component, which is empty: the folder ends with "/".
        setWindowTitle(QStringLiteral("PC-Tastrolix - ") + QFileInfo(z_.Zielordner).fileName() +
                       QStringLiteral(" Neues Dokument"));
        auftrag.Vorlage = false;
    }
    if (auftrag.Neu) {
        BuchstabenFeld_neu(z_);
        // The new grid has one page; the page count must say so.
        z_.Seitenanzahl = 1;
        Dokument_neu();
        auftrag.Neu = false;
        setWindowTitle(QStringLiteral("PC-Tastrolix - Neu"));
    }
    if (!Feld_passt(z_)) {
        // Shown without a document: an empty page of the page setup in memory.
        BuchstabenFeld_neu(z_);
        z_.Seitenanzahl = 1;
        Dokument_neu();
    }
    Seitensteuerung_aktualisieren();
    a_.Soundanaus1->setChecked(!z_.Sound_an);
    Bedienbereich_->Knoepfe().ZS_Laden_Button->setEnabled(false);
    z_.Schliessen_nach_Speichern = false;
    zeichne_mit_timer();
    z_.Zeichen_max = z_.Zeilen_max * z_.Spalten_max;
    Zeichen_zaehlen(z_);
    z_.Anzeige_Zeile = z_.Anzeige_Spalte = z_.Anzeige_Seite = z_.Anzeige_Zeichen = z_.Anzeige_Zeit =
        true;
    UpdateStatusPanel();
    // After an unclean end the user chose to restore: the interim saves are offered at once.
    if (z_.Fehlerbehebung) Zwischenspeicher_Dialog()->show();
    if (z_.Speicherintervall > 0) {
        Speichertimer.setInterval(z_.Speicherintervall);
        Speichertimer.start();
    }
}

// --- interim saves

void TTastrolix::SpeichertimerTimer() {
    // A changed interval counts from this tick on; 0 stops the timer until the window is shown
    // again.
    if (z_.Speicherintervall <= 0) {
        Speichertimer.stop();
        return;
    }
    Speichertimer.setInterval(z_.Speicherintervall);
    Zwischenspeichern({});
}

TZwischenspeicher_Dialog* TTastrolix::Zwischenspeicher_Dialog() {
    if (!zwischenspeicher_dialog_) {
        zwischenspeicher_dialog_ = new TZwischenspeicher_Dialog(z_, this);
        connect(zwischenspeicher_dialog_, &TZwischenspeicher_Dialog::Geladen, this,
                &TTastrolix::Zwischenspeicher_geladen);
    }
    return zwischenspeicher_dialog_;
}

void TTastrolix::ZS_Laden_ButtonClick() {
    TZwischenspeicher_Dialog* dialog = Zwischenspeicher_Dialog();
    dialog->show();
    dialog->raise();
}

void TTastrolix::Zwischenspeicher_geladen() {
    Seitensteuerung_aktualisieren();
    z_.Anzeige_Zeile = z_.Anzeige_Spalte = z_.Anzeige_Seite = z_.Anzeige_Zeichen = true;
    // The sheet blanks as for a new sheet and comes back with the restored page.
    Schreibflaeche_->Neues_Blatt();
    Sheet_verbergen();
    Anzeigetimer.start();
    Zeichen_zaehlen(z_);
    UpdateStatusPanel();
    zeichne_mit_timer();
    // The loaded cursor lies inside the document: the marker goes to its column unclamped.
    z_.Geometrie.schlitten.moveLeft(Schlitten_links(z_));
    schlitten->move(z_.Geometrie.schlitten.topLeft());
    show();
    raise();
    activateWindow();
}

void TTastrolix::closeEvent(QCloseEvent* ereignis) {
    if (!speicherdialog_) {
        QMainWindow::closeEvent(ereignis);
        return;
    }
    // The window never closes by itself: the save dialog saves or discards the document and
    // brings the assistant back, or is cancelled.
    ereignis->ignore();
    Schliessen_anfordern(z_, *speicherdialog_);
}

void TTastrolix::Speicherdialog_setzen(TSpeicherdialog_klein* dialog) {
    speicherdialog_ = dialog;
    connect(dialog, &TSpeicherdialog_klein::Gespeichert, this, [this] {
        Zwischenspeichertimer_starten();
        Bedienbereich_->Knoepfe().ZS_Laden_Button->setEnabled(true);
        // The saved document names its window, as after every other save.
        setWindowTitle(Titel_nach_Speichern(z_));
    });
    // Leaving the document hides the window; whoever owns the assistant shows it again.
    connect(dialog, &TSpeicherdialog_klein::Dokument_verlassen, this, &QWidget::hide);
}

void TTastrolix::Hilfe_setzen(Hilfe* hilfe) {
    hilfe_ = hilfe;
    a_.Hilfe2->setEnabled(hilfe_ != nullptr);
    a_.Programminformationen1->setEnabled(hilfe_ != nullptr);
}

void TTastrolix::Hilfe2Click() {
    if (hilfe_) hilfe_->Handbuch_oeffnen(this);
}

void TTastrolix::Programminformationen1Click() {
    if (hilfe_) hilfe_->Programminformationen.Zeigen();
}

void TTastrolix::Zwischenspeichertimer_starten() {
    if (z_.Speicherintervall > 0 && !Speichertimer.isActive()) {
        Speichertimer.setInterval(z_.Speicherintervall);
        Speichertimer.start();
    }
}

void TTastrolix::SpeicherButtonClick() {
    if (!speicherdialog_) return;
    z_.Schliessen_angefordert = false;
    if (Speichern_mit_Dialog(z_, *speicherdialog_, this) == Speicherausgang::Gespeichert) {
        Zwischenspeichertimer_starten();
    }
    setWindowTitle(Titel_nach_Speichern(z_));
}

void TTastrolix::Speichern1Click() {
    if (!speicherdialog_) return;
    Speichern_mit_Dialog(z_, *speicherdialog_, this);
    Zwischenspeichertimer_starten();
    Bedienbereich_->Knoepfe().ZS_Laden_Button->setEnabled(true);
    setWindowTitle(Titel_nach_Speichern(z_));
}

void TTastrolix::Laustaerke1Click() {
    if (!soundeinstellungen_) soundeinstellungen_ = new TSoundeinstellungen(z_, ton_, this);
    soundeinstellungen_->Oeffnen();
}

void TTastrolix::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() == QEvent::WindowStateChange) zeichne_mit_timer();
}
