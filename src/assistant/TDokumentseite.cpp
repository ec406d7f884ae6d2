/*
 * Builds the "Dokumente" page: the tree of folders and .qxt documents on the left and a column
 * with the template chooser and the commands on the right. Baum_fuellen rebuilds the tree from the
 * documents folder. Reset_Tabs then selects the entry named by z_.Treeposition again. Each
 * selection writes the entry's record to Auswahl_, z_.Dateiname and z_.Treeposition, and enables
 * the buttons it allows. The commands ask, report, read the clock and hand jobs to the typewriter
 * only through rahmen_. Every command that changes files ends with Anzeige_Updaten and a rebuild.
 * Copy and paste share Kopierte_Datei_ and the red note Label24_.
 */
#include "TDokumentseite.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "assistant/Assistentrahmen.h"
#include "assistant/TVorlagenwahl.h"
#include "assistant/logik/Dokumentbefehle.h"
#include "assistant/logik/Vorlagenformeln.h"
#include "bedienteile/Baumknoten.h"
#include "bedienteile/Bedienelemente.h"
#include "model/Zeilenumbruch.h"
#include "model/Zustand.h"
#include "storage/logik/Ordner.h"

namespace {
// Walks from `knoten` up through its parents and is true when `zweig` is `knoten` itself or one of
// its ancestors. For example, with zweig = A and knoten = A/B/doc it checks doc, B and A and ends
// true at A. The walk stops at the invisible root, whose index is invalid.
bool Liegt_in(QModelIndex knoten, const QModelIndex& zweig) {
    for (; knoten.isValid(); knoten = knoten.parent()) {
        if (knoten == zweig) return true;
    }
    return false;
}
}  // namespace

TDokumentseite::TDokumentseite(Zustand& z, Assistentrahmen& rahmen, QWidget* parent)
    : QWidget(parent), z_(z), rahmen_(rahmen) {
    auto* raster = new QHBoxLayout(this);

    Pfad_Liste_ = new QTreeWidget(this);
    Pfad_Liste_->setObjectName(QStringLiteral("Pfad_Liste"));
    Pfad_Liste_->setAccessibleName(QStringLiteral("Dokumente und Ordner"));
    Pfad_Liste_->setHeaderHidden(true);
    Pfad_Liste_->setColumnCount(1);
    // The tree gets stretch factor 1 in the row below, so it takes all width the button column
    // leaves.
    Pfad_Liste_->setIndentation(21);
    Pfad_Liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Pfad_Liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    Pfad_Liste_->setMouseTracking(true);
    Pfad_Liste_->setAttribute(Qt::WA_Hover);
    Seitwaerts_rollend(Pfad_Liste_);
    // Enter on an entry does what a double click does.
    Pfad_Liste_->installEventFilter(this);
    raster->addWidget(Pfad_Liste_, 1);

    auto* knoepfe = new QVBoxLayout;
    // Made before the buttons below it, so that Tab reaches it first.
    Vorlagen_Box2_ = new TVorlagenwahl("Vorlagen_Box2", this);
    knoepfe->addWidget(Beschriftung(QStringLiteral("Vorlage"), Vorlagen_Box2_, this));
    knoepfe->addWidget(Vorlagen_Box2_);
    knoepfe->addSpacing(6);
    Dokument_neu_ = Knopf("Dokument_neu", QStringLiteral("&Neues Dokument"), QString(), this);
    Neuer_Ordner_ = Knopf("Neuer_Ordner", QStringLiteral("Neuer &Ordner"),
                          QStringLiteral("Ein neuner Ordner wird angelegt."), this);
    Dokument_laden_ = Knopf("Dokument_laden", QStringLiteral("Dokument &laden"),
                            QStringLiteral("Das gewählte Dokument wird geladen."), this);
    Umbenennen_ = Knopf("Umbenennen", QStringLiteral("&Umbenennen"),
                        QStringLiteral("Das gewählte Dokument oder der gewählte Ordner wird "
                                       "umbenannt."),
                        this);
    Dokument_kopieren_ = Knopf("Dokument_kopieren", QStringLiteral("Dokument &kopieren"),
                               QStringLiteral("Das gewählte Dokument wird kopiert."), this);
    Dokument_einfuegen_ =
        Knopf("Dokument_einfuegen", QStringLiteral("Dokument &einfügen"),
              QStringLiteral("Ein vorher kopiertes Dokument kann nun in einen anderen Ordner "
                             "eingefügt werden."),
              this);
    Loeschen_ = Knopf("Loeschen", QStringLiteral("Lö&schen"),
                      QStringLiteral("Der gewählte Ordner oder das gewählte Dokument können "
                                     "gelöscht werden."),
                      this);
    // Loeschen_ is left out here because it is added after the stretch, at the bottom of the
    // column.
    for (QPushButton* knopf : {Dokument_neu_, Neuer_Ordner_, Dokument_laden_, Umbenennen_,
                               Dokument_kopieren_, Dokument_einfuegen_}) {
        knoepfe->addWidget(knopf);
    }
    // Only "Neues Dokument" and "Neuer Ordner" start enabled; the others wait for
    // setButtons_Dokumente after a selection.
    for (QPushButton* knopf :
         {Dokument_laden_, Umbenennen_, Dokument_kopieren_, Dokument_einfuegen_, Loeschen_}) {
        knopf->setEnabled(false);
    }

    // The note of the copied document, red; a click puts it away.
    Label24_ = new QLabel(QStringLiteral("Sie haben das Dokument..."), this);
    Label24_->setObjectName(QStringLiteral("Label24"));
    Label24_->setWordWrap(true);
    QPalette rot = Label24_->palette();
    rot.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label24_->setPalette(rot);
    Label24_->installEventFilter(this);
    Label24_->hide();
    knoepfe->addSpacing(6);
    knoepfe->addWidget(Label24_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Loeschen_);

    // The column is as wide as its widest button; the tree takes the rest.
    auto* spalte = new QWidget(this);
    spalte->setLayout(knoepfe);
    spalte->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(spalte);

    connect(Dokument_neu_, &QPushButton::clicked, this, &TDokumentseite::SpeedButton2Click);
    connect(Pfad_Liste_, &QTreeWidget::itemSelectionChanged, this,
            &TDokumentseite::Pfad_ListeChange);
    // The current index, not the selection, drives the opening of branches, so keyboard moves open
    // them too.
    connect(Pfad_Liste_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TDokumentseite::Zweig_oeffnen);
    connect(Pfad_Liste_, &QTreeWidget::itemDoubleClicked, this,
            &TDokumentseite::Pfad_ListeDblClick);
    connect(Dokument_laden_, &QPushButton::clicked, this, &TDokumentseite::Dokument_ladenClick);
    connect(Neuer_Ordner_, &QPushButton::clicked, this, &TDokumentseite::Neuer_OrdnerClick);
    connect(Umbenennen_, &QPushButton::clicked, this, &TDokumentseite::UmbenennenClick);
    connect(Dokument_kopieren_, &QPushButton::clicked, this,
            &TDokumentseite::Dokument_kopierenClick);
    connect(Dokument_einfuegen_, &QPushButton::clicked, this,
            &TDokumentseite::Dokument_einfuegenClick);
    connect(Loeschen_, &QPushButton::clicked, this, &TDokumentseite::LoeschenClick);
}

// Returning true swallows the event. Enter with a modifier, and all other keys, reach the tree as
// usual.
bool TDokumentseite::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Label24_ && ereignis->type() == QEvent::MouseButtonRelease) {
        Label24Click();
        return true;
    }
    if (objekt == Pfad_Liste_ && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
            taste->modifiers() == Qt::NoModifier) {
            // currentItem may be null; Pfad_ListeDblClick then does nothing.
            Pfad_ListeDblClick(Pfad_Liste_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// --- the tree

QTreeWidgetItem* TDokumentseite::Gewaehlt() const {
    // The tree allows single selection only, so the list holds at most one entry.
    const QList<QTreeWidgetItem*> gewaehlt = Pfad_Liste_->selectedItems();
    return gewaehlt.isEmpty() ? nullptr : gewaehlt.first();
}

std::optional<QString> TDokumentseite::Gewaehlter_Eintrag() const {
    if (QTreeWidgetItem* eintrag = Gewaehlt()) return Baumtext(eintrag);
    return std::nullopt;
}

void TDokumentseite::Position_merken() {
    QTreeWidgetItem* eintrag = Gewaehlt();
    // An empty position counts as "nothing remembered", and Reset_Tabs then falls back to the
    // starter folder.
    z_.Treeposition = eintrag ? Baumtext(eintrag) : QString();
}

// Clearing deletes all tree items, so QTreeWidgetItem pointers taken before a rebuild are dangling
// afterwards. Callers find entries again by text through TreeItemSuchen.
void TDokumentseite::Baum_fuellen() {
    QStringList unlesbar;
    std::vector<Baumeintrag> baum =
        Dateipfade_Finden(z_.Dokumentenpfad, true, QStringLiteral(".qxt"), &unlesbar);
    Baum_sortieren(baum, Baumsortierung());
    // Repainting is switched off around clear and add, so the rebuild is drawn once and not per
    // item.
    Pfad_Liste_->setUpdatesEnabled(false);
    Pfad_Liste_->clear();
    Pfad_Liste_->addTopLevelItems(Knoten_anlegen(baum, Baumbilder_zeichnen()));
    Pfad_Liste_->setUpdatesEnabled(true);

    // Each entry left out is told once a run, not at every showing of the tree.
    QStringList neu;
    for (const QString& pfad : unlesbar) {
        // unlesbar_gemeldet_ lives as long as the page. If a is reported at the first fill, a
        // later fill that finds a and b reports only b.
        if (!unlesbar_gemeldet_.contains(pfad)) neu << pfad;
    }
    if (neu.isEmpty()) return;
    for (const QString& pfad : neu) unlesbar_gemeldet_.insert(pfad);
    rahmen_.Melden(Meldung_Namen_unlesbar(neu));
}

void TDokumentseite::Reset_Tabs() {
    Baum_fuellen();
    // A remembered text that no longer exists gives null, and the selection is cleared. The
    // starter folder is then not chosen.
    if (!z_.Treeposition.isEmpty()) {
        Auswaehlen(TreeItemSuchen(z_.Treeposition));
        return;
    }
    // Nothing remembered, as at the first start: the starter folder, so that a new document can
    // be started at once.
    for (int i = 0; i < Pfad_Liste_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* knoten = Pfad_Liste_->topLevelItem(i);
        if (Knoteninfo(knoten).Path && Baumtext(knoten) == Starterordner_Name) {
            Auswaehlen(knoten);
            return;
        }
    }
}

QTreeWidgetItem* TDokumentseite::TreeItemSuchen(const QString& text) const {
    if (text.isEmpty()) return nullptr;
    // The iterator visits each entry before its children. If two entries have the same text, the
    // first one in that order is returned.
    for (QTreeWidgetItemIterator it(Pfad_Liste_); *it; ++it) {
        if (Baumtext(*it) == text) return *it;
    }
    return nullptr;
}

void TDokumentseite::Auswaehlen(QTreeWidgetItem* eintrag) {
    if (!eintrag) {
        Pfad_Liste_->clearSelection();
        return;
    }
    // setCurrentItem also selects the entry, so Pfad_ListeChange and Zweig_oeffnen run as after a
    // click.
    Pfad_Liste_->setCurrentItem(eintrag);
    Pfad_Liste_->scrollToItem(eintrag);
}

// Selecting an entry opens it and closes the branch selected before, so one path stays open. Done
// once the click is over, so that no entry moves under the mouse while it is pressed.
void TDokumentseite::Zweig_oeffnen(const QModelIndex& neu, const QModelIndex& vorher) {
    if (!neu.isValid()) return;
    // The persistent indexes become invalid if the tree is rebuilt before the timer fires. The
    // lambda then returns, or its loops skip the removed entries.
    QTimer::singleShot(
        0, this, [this, neu = QPersistentModelIndex(neu), vorher = QPersistentModelIndex(vorher)] {
            if (!neu.isValid()) return;
            // Collapses the previous entry and each of its ancestors that does not contain the new
            // one. From A/B/x to A/C, x and B close and A stays open.
            for (QModelIndex k = vorher; k.isValid(); k = k.parent()) {
                if (!Liegt_in(neu, k)) Pfad_Liste_->setExpanded(k, false);
            }
            // Opens the new entry itself and all its ancestors, so a selected folder shows its
            // contents.
            for (QModelIndex k = neu; k.isValid(); k = k.parent()) {
                Pfad_Liste_->setExpanded(k, true);
            }
        });
}

void TDokumentseite::setButtons_Dokumente() {
    const bool gewaehlt = Gewaehlt() != nullptr;
    for (QPushButton* knopf : {Loeschen_, Umbenennen_, Dokument_neu_}) knopf->setEnabled(gewaehlt);
    // Load and copy follow Auswahl_, which survives a deselection. Their handlers check the live
    // selection again.
    const bool dokument = !Auswahl_.Name.isEmpty() && !Auswahl_.Path;
    Dokument_laden_->setEnabled(dokument);
    Dokument_kopieren_->setEnabled(dokument);
}

void TDokumentseite::Befehle_zuruecksetzen() {
    for (QPushButton* knopf : {Umbenennen_, Dokument_neu_, Dokument_kopieren_, Loeschen_}) {
        knopf->setEnabled(false);
    }
    Neuer_Ordner_->setEnabled(true);
}

void TDokumentseite::Vorlagen_einlesen() {
    Vorlagen_Box2_->Vorlagen_einlesen(z_.Vorlagenpfad);
}

void TDokumentseite::Pfad_ListeChange() {
    QTreeWidgetItem* eintrag = Gewaehlt();
    if (!eintrag) {
        // The remembered entry stays; only the commands that need a selection go.
        setButtons_Dokumente();
        return;
    }
    Auswahl_ = Knoteninfo(eintrag);
    // Only a document changes the file name; selecting a folder keeps the last document's name.
    if (!Auswahl_.Path) z_.Dateiname = Auswahl_.Name;
    // The entry the tree selects again after a rebuild and at the next start.
    z_.Treeposition = Baumtext(eintrag);
    setButtons_Dokumente();
}

void TDokumentseite::Pfad_ListeDblClick(QTreeWidgetItem* eintrag) {
    // Null comes from Enter with no current entry.
    if (!eintrag) return;
    Auswahl_ = Knoteninfo(eintrag);
    // A folder only opens or closes, as the tree does by itself.
    if (!Auswahl_.Path) Dokument_ladenClick();
}

// --- commands

void TDokumentseite::SpeedButton2Click() {
    // Position and template name are written even when nothing is selected; only the start of the
    // job needs an entry.
    QTreeWidgetItem* eintrag = Gewaehlt();
    z_.Treeposition = eintrag ? Baumtext(eintrag) : QString();
    z_.Vorlagenname = Vorlagen_Box2_->currentText();
    if (!eintrag) return;
    z_.Zielordner = Zielordner_von(Knoteninfo(eintrag));
    rahmen_.Mit_Vorlage_beginnen();
}

void TDokumentseite::Dokument_ladenClick() {
    QTreeWidgetItem* eintrag = Gewaehlt();
    // An empty record when nothing is selected, so one test covers both no selection and a folder.
    const tNodeInfo info = eintrag ? Knoteninfo(eintrag) : tNodeInfo{};
    if (info.Name.isEmpty() || info.Path) {
        rahmen_.Melden(Meldung_Keine_Datei);
    } else {
        z_.Dateiname = info.Name;
        // The file name and the field are prepared before the job flag is set.
        // Schreibmaschine_zeigen then hands over, and the typewriter window reads this state to
        // carry out the load.
        Feld_fuer_Laden_vorbereiten(z_);
        z_.Auftrag = {.Laden = true, .Vorlage = false, .Neu = false};
        rahmen_.Schreibmaschine_zeigen();
    }
    // The position is remembered even when the load was refused.
    if (eintrag) z_.Treeposition = Baumtext(eintrag);
}

void TDokumentseite::Neuer_OrdnerClick() {
    const std::optional<QString> eingabe = rahmen_.Eingabe_erfragen(Frage_Neuer_Ordner());
    // Cancel and an empty name both do nothing.
    if (!eingabe || eingabe->isEmpty()) return;
    // The name is checked first and the folder is created only after that. Each step reports its
    // own error and stops.
    const Benutzerpfad ordner = Neuer_Ordner_Pfad(z_.Dokumentenpfad, *eingabe);
    if (ordner.Fehler) {
        rahmen_.Melden(*ordner.Fehler);
        return;
    }
    if (const Dateifehler fehler = Ordner_anlegen(ordner.Pfad)) {
        rahmen_.Melden(*fehler);
        return;
    }
    // The new folder is not selected: Treeposition is unchanged, so the rebuild selects the entry
    // that was selected before.
    rahmen_.Anzeige_Updaten();
    Reset_Tabs();
}

void TDokumentseite::UmbenennenClick() {
    QTreeWidgetItem* eintrag = Gewaehlt();
    if (!eintrag) return;
    const tNodeInfo alt = Knoteninfo(eintrag);
    const std::optional<QString> eingabe = rahmen_.Eingabe_erfragen(Frage_Umbenennen(alt));
    // An empty name names nothing.
    if (!eingabe || eingabe->isEmpty()) return;
    const Benutzerpfad neu = Umbenennen_Ziel(alt, *eingabe);
    // The rename is tried only when checking the target gave no error. Either error ends in the
    // same message.
    const Dateifehler fehler = neu.Fehler ? neu.Fehler : Eintrag_umbenennen(alt.Name, neu.Pfad);
    if (fehler) {
        rahmen_.Melden(*fehler);
        return;
    }
    rahmen_.Anzeige_Updaten();
    Reset_Tabs();
    // Reset_Tabs selects the remembered text first. The renamed entry is then found by the text
    // its new path gives; if it is not found, the selection is cleared.
    Auswaehlen(TreeItemSuchen(Baumtext_von(neu.Pfad)));
}

void TDokumentseite::Dokument_kopierenClick() {
    QTreeWidgetItem* eintrag = Gewaehlt();
    // Copying a folder, or with nothing selected, turns pasting off. An earlier copied name stays
    // stored but cannot be pasted.
    if (!eintrag || Knoteninfo(eintrag).Path) {
        Dokument_einfuegen_->setEnabled(false);
        return;
    }
    Kopierte_Datei_ = Knoteninfo(eintrag).Name;
    Dokument_einfuegen_->setEnabled(true);
    Label24_->setText(Zeilenumbrueche_zeigen(Kopiervermerk(Kopierte_Datei_)));
    Label24_->show();
}

void TDokumentseite::Dokument_einfuegenClick() {
    QTreeWidgetItem* eintrag = Gewaehlt();
    if (!eintrag || Kopierte_Datei_.isEmpty()) return;
    // The target becomes the remembered entry, so the rebuild after a paste first returns to this
    // folder.
    z_.Treeposition = Baumtext(eintrag);
    const Benutzerpfad kopie =
        Kopie_einfuegen(Kopierte_Datei_, Ordner_von(Knoteninfo(eintrag)), rahmen_.Jetzt());
    if (kopie.Fehler) {
        // The note and the button stay: the copy can be tried again elsewhere.
        rahmen_.Melden(*kopie.Fehler);
        return;
    }
    rahmen_.Anzeige_Updaten();
    Reset_Tabs();
    Auswaehlen(TreeItemSuchen(Baumtext_von(kopie.Pfad)));
    // After a paste the copied name stays stored, but the button and note go. Pasting again needs
    // a new copy.
    Dokument_einfuegen_->setEnabled(false);
    Label24_->hide();
    setButtons_Dokumente();
}

void TDokumentseite::LoeschenClick() {
    // Works on Auswahl_, the record last selected, not on the live selection.
    if (Auswahl_.Name.isEmpty()) return;
    // Any answer but Yes, including Cancel, leaves the entry in place.
    const auto knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (!Auswahl_.Path) {
        if (rahmen_.Fragen(QMessageBox::Information, Frage_Dokument_loeschen, knoepfe) !=
            QMessageBox::Yes) {
            return;
        }
        // The result of the delete is shown as a message in every case, and then the tree is
        // rebuilt.
        rahmen_.Melden(Dokument_loeschen(Auswahl_.Name));
        Reset_Tabs();
        rahmen_.Anzeige_Updaten();
        setButtons_Dokumente();
        return;
    }
    // A folder that still holds documents is refused before the question is asked.
    if (Ordner_hat_Dokumente(Auswahl_.Name)) {
        rahmen_.Melden(Meldung_Ordner_nicht_leer);
        return;
    }
    if (rahmen_.Fragen(QMessageBox::Information, Frage_Ordner_loeschen, knoepfe) !=
        QMessageBox::Yes) {
        return;
    }
    // Only an empty folder goes; one that still holds anything stays, and the user learns why.
    if (const auto fehler = Ordner_loeschen(Auswahl_.Name)) rahmen_.Melden(*fehler);
    // Only the tree is rebuilt, with no selection. The buttons then follow the empty selection.
    Baum_fuellen();
    setButtons_Dokumente();
}

void TDokumentseite::Label24Click() {
    Label24_->hide();
}
