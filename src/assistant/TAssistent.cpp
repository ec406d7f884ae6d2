#include "TAssistent.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <utility>

#include "assistant/TDokumentseite.h"
#include "assistant/TEinstellungsseite.h"
#include "assistant/TVorlageneditor.h"
#include "assistant/TVorlagenseite.h"
#include "bedienteile/Bedienelemente.h"
#include "bedienteile/Bedienung.h"
#include "model/Zeilenumbruch.h"
#include "model/Zustand.h"
#include "storage/logik/Speicherstart.h"

namespace {
constexpr int Breite = 634;
constexpr int Hoehe = 554;
enum Reiter { Reiter_Dokumente = 0, Reiter_Vorlagenverwaltung = 1, Reiter_Vorlage_erstellen = 2 };

// A window made from a plain QWidget reaches a screen reader as a mere area ("filler"); the
// assistant is announced as a window, with its caption as its name.
QAccessibleInterface* Als_Fenster(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String(TAssistent::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(qobject_cast<QWidget*>(objekt), QAccessible::Window);
}
}  // namespace

TAssistent::TAssistent(Zustand& z, Soundausgabe& ton, QWidget* parent)
    : TAssistent(z, ton, Ordnerquellen_des_Systems(QCoreApplication::applicationDirPath()),
                 parent) {}

TAssistent::TAssistent(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen, QWidget* parent,
                       Seitenaufbau aufbau)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      z_(z),
      ton_(ton) {
    // The first window of a run: what all windows share in how they are worked comes first.
    Bedienung_einrichten();
    Meldungsbox = [this](QMessageBox::Icon art, const QString& text,
                         QMessageBox::StandardButtons knoepfe) {
        // A text stored with LF CR shows one line break, not a break and an empty line.
        QMessageBox box(art, QStringLiteral("PC-Tastrolix"), Zeilenumbrueche_zeigen(text), knoepfe,
                        this);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    Eingabe = [this](const Eingabefrage& frage) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, frage.Titel, frage.Frage,
                                                   QLineEdit::Normal, frage.Vorgabe, &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    Uhr = [] { return QDateTime::currentDateTime(); };
    static const bool als_Fenster_angemeldet = (QAccessible::installFactory(Als_Fenster), true);
    Q_UNUSED(als_Fenster_angemeldet);

    Fenster_aufbauen();
    // Connected once every tab is in: adding the first one raises a change of page.
    connect(RegisterFeld_, &QTabWidget::currentChanged, this, &TAssistent::RegisterFeldChange);
    FormCreate(quellen);
    if (aufbau == Seitenaufbau::alle || reiter_ != Reiter_Dokumente) Seiten_vervollstaendigen();
    // The described size to begin with, or what the pages made need; the user may widen the
    // window for long names.
    Anfangsgroesse(*this, Breite, Hoehe);
}

void TAssistent::Schreibmaschine_setzen(QWidget* tastrolix) {
    tastrolix_ = tastrolix;
}

// --- the pages

void TAssistent::Fenster_aufbauen() {
    setWindowTitle(QStringLiteral("PC-Tastrolix Assistent"));
    setObjectName(QStringLiteral("Assistent"));

    RegisterFeld_ = new QTabWidget(this);
    RegisterFeld_->setObjectName(QStringLiteral("RegisterFeld"));
    // Every tab can be seen and clicked: the window is at least as wide as the four of them.
    RegisterFeld_->tabBar()->setUsesScrollButtons(false);
    RegisterFeld_->setAccessibleName(QStringLiteral("Register"));
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(4, 4, 4, 4);
    rahmen->addWidget(RegisterFeld_);

    const struct {
        const char* name;
        QString titel;
    } seiten[] = {
        {"VorhandeneDokumente", QStringLiteral("Dokumente")},
        {"NeueDokumente", QStringLiteral("Vorlagenverwaltung")},
        {"VorlageErstellen", QStringLiteral("Vorlage erstellen")},
        {"Einstellungen", QStringLiteral("Einstellungen")},
    };
    for (const auto& s : seiten) {
        auto* seite = new QWidget;
        seite->setObjectName(QLatin1String(s.name));
        seite->setAccessibleName(s.titel);
        auto* spalte = new QVBoxLayout(seite);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->setSpacing(0);
        Seiten_[RegisterFeld_->addTab(seite, s.titel)] = seite;
    }
}

void TAssistent::Seite_fuellen(int reiter) {
    QWidget* seite = Seiten_[reiter];
    if (seite->layout()->count() > 0) return;
    switch (reiter) {
        case Reiter_Dokumente:
            Dokumentseite_ = new TDokumentseite(z_, *this, nullptr);
            Seite_mit_Leiste(seite, Dokumentseite_, "Button2");
            break;
        case Reiter_Vorlagenverwaltung:
            Vorlagenseite_ = new TVorlagenseite(z_, *this, nullptr);
            Seite_mit_Leiste(seite, Vorlagenseite_, "btAbbrechen",
                             Vorlagenseite_->btDeleteVorlage());
            break;
        case Reiter_Vorlage_erstellen:
            Vorlageneditor_ = new TVorlageneditor(z_, *this, nullptr);
            Seite_mit_Leiste(seite, Vorlageneditor_, "Button1");
            break;
        default:
            Einstellungsseite_ = new TEinstellungsseite(z_, ton_, nullptr);
            connect(Einstellungsseite_, &TEinstellungsseite::Schriftbild_geaendert, this,
                    &TAssistent::Schriftbild_geaendert);
            Seite_mit_Leiste(seite, Einstellungsseite_, "Button3");
            break;
    }
}

// The page's content above the bar with "Programm beenden". Made after the tab bar, the page's
// controls follow it in the order of Tab, content before bar.
void TAssistent::Seite_mit_Leiste(QWidget* seite, QWidget* inhalt, const char* knopfname,
                                  QWidget* rechts) {
    auto* spalte = static_cast<QVBoxLayout*>(seite->layout());
    spalte->addWidget(inhalt, 1);

    auto* leiste = new QFrame(seite);
    leiste->setObjectName(QLatin1String(knopfname) + QStringLiteral("_Leiste"));
    leiste->setFrameShape(QFrame::StyledPanel);
    leiste->setFrameShadow(QFrame::Raised);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(6, 6, 6, 6);
    auto* beenden = Knopf(knopfname, QStringLiteral("Programm &beenden"), QString(), leiste);
    connect(beenden, &QPushButton::clicked, this, &TAssistent::btAbbrechenClick);
    zeile->addWidget(beenden);
    zeile->addStretch(1);
    if (rechts) {
        rechts->setParent(leiste);
        zeile->addWidget(rechts);
        // Made with its page, before the bar: Tab reaches it after "Programm beenden".
        QWidget::setTabOrder(beenden, rechts);
    }
    spalte->addWidget(leiste);
}

// --- start, showing, closing

void TAssistent::FormCreate(const Ordnerquellen& quellen) {
    // Folders, settings, tree position, the standard template; what went wrong is told once the
    // window is on screen.
    const Startergebnis start = Speicher_starten(z_, quellen);
    // The missing documents folder is told in a plain box; what the file layer reports is an error.
    for (const QString& meldung : start.Meldungen) {
        Melden(meldung,
               meldung == Meldung_Dokumentenordner() ? QMessageBox::NoIcon : QMessageBox::Critical);
    }
    Fehlerbehandlung_ = start.Fehlerbehandlung;

    reiter_ = z_.Register_Index;
    {
        // No page is left here: the tree has not been filled yet.
        const QSignalBlocker still(RegisterFeld_);
        RegisterFeld_->setCurrentIndex(reiter_);
    }
    // The page "Dokumente" with its tree; its template chooser shows "A4 Standard" until the
    // template folder is read with the other pages' (Seiten_vervollstaendigen).
    if (reiter_ == Reiter_Dokumente) {
        Seite_fuellen(Reiter_Dokumente);
        Reset_Tabs();
        setButtons_Dokumente();
    }
    // The window is shown right after it is made: its first showing need not read the folders
    // again.
    frisch_eingelesen_ = true;
}

void TAssistent::Seiten_vervollstaendigen() {
    if (std::exchange(vervollstaendigt_, true)) return;
    const bool baum_fehlt = !Dokumentseite_;
    const QSize vorher = size();
    for (int reiter = 0; reiter < RegisterFeld_->count(); ++reiter) Seite_fuellen(reiter);
    Vorlagenseite_->Fehlerbehandlung_anbieten(Fehlerbehandlung_);
    // The settings page takes the options, volumes and interval, as a user's change would.
    Einstellungsseite_->FormCreate();
    if (baum_fehlt) Reset_Tabs();
    Vorlagen_und_Befehle_einlesen();
    // A page may need a wider window than the one shown first: the window grows to it at once
    // and stays in the middle of the screen. Pages not shown do not tell the window of their
    // size by themselves.
    for (QWidget* seite : Seiten_) seite->updateGeometry();
    RegisterFeld_->updateGeometry();
    layout()->activate();
    if (isVisible() && size() != vorher) Zentrieren(*this);
}

void TAssistent::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (ereignis->spontaneous()) return;
    if (!gezeigt_) {
        gezeigt_ = true;
        Zentrieren(*this);
        // Messages of the start, over the window that is now on screen.
        QTimer::singleShot(0, this, [this] {
            auto meldungen = std::move(wartende_Meldungen_);
            wartende_Meldungen_.clear();
            for (const auto& [art, text] : meldungen) Melden(text, art);
        });
    }
    FormShow();
}

void TAssistent::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    if (!ereignis->spontaneous()) Dialoge_verbergen(*this);
}

void TAssistent::FormShow() {
    if (std::exchange(frisch_eingelesen_, false)) return;
    if (RegisterFeld_->currentIndex() == Reiter_Dokumente) Reset_Tabs();
    Vorlagen_und_Befehle_einlesen();
}

void TAssistent::Vorlagen_und_Befehle_einlesen() {
    Vorlagenseite_->Vorlagen_einlesen();
    Dokumentseite_->Vorlagen_einlesen();
    // The description follows the choosers, which show "A4 Standard" again.
    Anzeige_Updaten();
    setButtons_Dokumente();
}

void TAssistent::closeEvent(QCloseEvent* ereignis) {
    FormClose();
    ereignis->accept();
}

void TAssistent::FormClose() {
    for (const QString& text : Beenden(false)) Melden(text, QMessageBox::Critical);
}

void TAssistent::Ohne_Fragen_beenden(bool dokument_offen) {
    for (const QString& text : Beenden(dokument_offen)) {
        std::fprintf(stderr, "PC-Tastrolix: %s\n", qPrintable(text));
    }
}

QStringList TAssistent::Beenden(bool dokument_offen) {
    return Speicher_beenden(z_, static_cast<std::uint8_t>(RegisterFeld_->currentIndex()),
                            Dokumentseite_->Gewaehlter_Eintrag(), dokument_offen);
}

void TAssistent::btAbbrechenClick() {
    close();
}

// --- tab changes

void TAssistent::RegisterFeldChanging(int verlassen) {
    if (verlassen == Reiter_Dokumente) {
        Dokumentseite_->Position_merken();
    } else if (verlassen == Reiter_Vorlage_erstellen) {
        // A template saved in the editor is listed in both choosers from now on.
        Vorlagenlisten_einlesen();
    }
}

void TAssistent::RegisterFeldChange(int neu) {
    RegisterFeldChanging(reiter_);
    reiter_ = neu;
    // The other pages' refreshes disable the document commands; they follow the selection again.
    if (neu == Reiter_Dokumente) setButtons_Dokumente();
}

// --- refreshing the pages

void TAssistent::Anzeige_Updaten() {
    Vorlagenseite_->Anzeige_Updaten();
    Einstellungsseite_->Anzeige_Updaten();

    z_.Dokument_gespeichert = false;
    z_.Dokument_geladen = false;
    z_.Dateiname.clear();
    z_.Dokumentname.clear();

    Dokumentseite_->Befehle_zuruecksetzen();
}

void TAssistent::Reset_Tabs() {
    Dokumentseite_->Reset_Tabs();
}

void TAssistent::setButtons_Dokumente() {
    Dokumentseite_->setButtons_Dokumente();
}

QTreeWidgetItem* TAssistent::TreeItemSuchen(const QString& text) const {
    return Dokumentseite_->TreeItemSuchen(text);
}

// --- hand-over to the typewriter window

void TAssistent::SpeedButton2Click() {
    Dokumentseite_->SpeedButton2Click();
}

void TAssistent::btFehlerbehebungClick() {
    Vorlagenseite_->btFehlerbehebungClick();
}

void TAssistent::Mit_Vorlage_beginnen() {
    if (z_.Vorlagenname.isEmpty() || Vorlagenseite_->Vorlage().isEmpty()) return;
    z_.Auftrag = {.Laden = false, .Vorlage = true, .Neu = false};
    Schreibmaschine_zeigen();
}

void TAssistent::Vorlagenlisten_einlesen() {
    Vorlagenseite_->Vorlagen_einlesen();
    Anzeige_Updaten();
    Dokumentseite_->Vorlagen_einlesen();
    Anzeige_Updaten();
}

void TAssistent::Schreibmaschine_zeigen() {
    if (!tastrolix_) return;
    hide();
    // Without a window manager a maximize request is not granted: fill the screen anyway.
    if (QScreen* bildschirm = tastrolix_->screen()) {
        tastrolix_->setGeometry(bildschirm->availableGeometry());
    }
    tastrolix_->showMaximized();
}

// --- messages

void TAssistent::Melden(const QString& text, QMessageBox::Icon art) {
    if (!gezeigt_) {
        wartende_Meldungen_.emplace_back(art, text);
        return;
    }
    Meldungsbox(art, text, QMessageBox::Ok);
}

QMessageBox::StandardButton TAssistent::Fragen(QMessageBox::Icon art, const QString& text,
                                               QMessageBox::StandardButtons knoepfe) {
    return Meldungsbox(art, text, knoepfe);
}

std::optional<QString> TAssistent::Eingabe_erfragen(const Eingabefrage& frage) {
    return Eingabe(frage);
}

QDateTime TAssistent::Jetzt() {
    return Uhr();
}
