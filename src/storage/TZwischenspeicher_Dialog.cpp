/*
 * Lists the interim saves under the state's Temp folder as a tree and loads the chosen one into
 * the shared Zustand. Each show the program triggers runs FormShow, which rescans the folder,
 * sorts every level, rebuilds the tree, forgets the previous choice and shows a hint when no file
 * exists. A selection goes through Auswahl_setzen, which keeps a path in auswahl_ only for a .qxt
 * file entry. A click shows the save's short name. A double click and the Laden button both end in
 * Laden_ButtonClick, which either reports Laden's error through Fehlermeldung or hides the dialog
 * and emits Geladen.
 */
#include "TZwischenspeicher_Dialog.h"

#include <QCollator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "bedienteile/Baumknoten.h"
#include "bedienteile/Bedienelemente.h"
#include "model/Zustand.h"
#include "storage/logik/Dateibaum.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Zwischenspeicher.h"

namespace {
// Every level in alphabetical order of the texts, letter case ignored.
void Alphabetisch(std::vector<Baumeintrag>& baum, const QCollator& folge) {
    // Stable, so texts the collator finds equal keep the order Dateipfade_Finden gave them: a
    // folder "brief" and a file "brief.qxt", both shown as "brief", stay in their name order.
    std::stable_sort(baum.begin(), baum.end(),
                     [&folge](const Baumeintrag& a, const Baumeintrag& b) {
                         return folge.compare(a.Text, b.Text) < 0;
                     });
    // Children are sorted after their parent's level, down to every depth.
    for (Baumeintrag& e : baum) Alphabetisch(e.Kinder, folge);
}

bool Enthaelt_Datei(const std::vector<Baumeintrag>& baum) {
    return std::any_of(baum.begin(), baum.end(), [](const Baumeintrag& e) {
        // A folder (Path true) counts only through its children, so a tree of nothing but empty
        // folders gives false and the empty hint is shown.
        return !e.Info.Path || Enthaelt_Datei(e.Kinder);
    });
}
}  // namespace

TZwischenspeicher_Dialog::TZwischenspeicher_Dialog(Zustand& z, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      z_(z) {
    setObjectName(QStringLiteral("Zwischenspeicher_Dialog"));
    setWindowTitle(QStringLiteral("Datei laden..."));
    setAccessibleName(QStringLiteral("Zwischenspeicherung laden"));
    // The typewriter window stays usable while the dialog is open.
    setModal(false);
    // exec blocks until the box is acknowledged, and the dialog stays open behind it.
    Fehlermeldung = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("PC-Tastrolix"), text,
                        QMessageBox::Ok, this);
        box.exec();
    };

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Bitte Datei auswählen"), this));
    // While there is nothing to load, the dialog says when there will be.
    Leerhinweis = new QLabel(this);
    Leerhinweis->setObjectName(QStringLiteral("Leerhinweis"));
    Leerhinweis->setWordWrap(true);
    Leerhinweis->hide();
    spalte->addWidget(Leerhinweis);
    Pfad_Liste = Ordnerbaum(QStringLiteral("Zwischenspeicherungen"),
                            QStringLiteral("Dateiname_Speichergrund_Uhrzeit"), this);
    spalte->addWidget(Pfad_Liste, 1);

    // The chosen save's name, broken between its words where it is longer than the line.
    auto* unten = new QHBoxLayout;
    auto* beschriftung = new QLabel(QStringLiteral("Dateiname"), this);
    beschriftung->setObjectName(QStringLiteral("Dateiname_Beschriftung"));
    unten->addWidget(beschriftung, 0, Qt::AlignTop);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::StyledPanel);
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption's line stands level with the first line of the name inside the frame.
    beschriftung->setContentsMargins(0, Label1->frameWidth() + Label1->margin(), 0, 0);
    beschriftung->setBuddy(Label1);
    unten->addWidget(Label1, 1);
    Laden_Button = Knopf("Laden_Button", QStringLiteral("Laden"), {}, this);
    unten->addWidget(Laden_Button, 0, Qt::AlignTop);
    spalte->addLayout(unten);

    Anfangsgroesse(*this, 520, 420);

    // This also fires for selections made with the keyboard, not only for mouse clicks.
    connect(Pfad_Liste, &QTreeWidget::itemSelectionChanged, this,
            &TZwischenspeicher_Dialog::Pfad_ListeClick);
    connect(Pfad_Liste, &QTreeWidget::itemDoubleClicked, this,
            &TZwischenspeicher_Dialog::Pfad_ListeDblClick);
    connect(Laden_Button, &QPushButton::clicked, this,
            &TZwischenspeicher_Dialog::Laden_ButtonClick);
}

void TZwischenspeicher_Dialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous shows come from the window system, such as un-minimizing, and they keep the tree
    // and the choice as they were; only a show the program asks for rebuilds the list.
    if (ereignis->spontaneous()) return;
    // Where the user moved it and how large he made it stays for the run.
    if (!gezeigt_) Zentrieren(*this);
    // Rebuilding on every programmatic show makes saves written since the last opening appear.
    gezeigt_ = true;
    FormShow();
}

void TZwischenspeicher_Dialog::FormShow() {
    // With the default extension, only .qxt files and the folders above them are listed.
    std::vector<Baumeintrag> baum = Dateipfade_Finden(z_.Temppfad, true);
    QCollator folge;
    folge.setCaseSensitivity(Qt::CaseInsensitive);
    Alphabetisch(baum, folge);
    // Repainting is held back while the old items are cleared and the new ones added, then allowed
    // again in one step.
    Pfad_Liste->setUpdatesEnabled(false);
    Pfad_Liste->clear();
    Pfad_Liste->addTopLevelItems(Knoten_anlegen(baum, Baumbilder_zeichnen()));
    Pfad_Liste->setUpdatesEnabled(true);
    // The old choice belonged to items that are now gone, so Laden does nothing until something is
    // chosen again.
    auswahl_.clear();
    Label1->clear();
    const bool leer = !Enthaelt_Datei(baum);
    // The text is empty when any file exists, and that also clears the tree's accessible
    // description.
    Leerhinweis->setText(leer ? Hinweis_keine_Zwischenspeicherungen(z_.Speicherintervall)
                              : QString());
    Leerhinweis->setVisible(leer);
    // A screen reader reaching the empty tree hears the same.
    Pfad_Liste->setAccessibleDescription(Leerhinweis->text());
}

bool TZwischenspeicher_Dialog::Auswahl_setzen() {
    const QList<QTreeWidgetItem*> gewaehlt = Pfad_Liste->selectedItems();
    if (gewaehlt.isEmpty()) return false;
    const tNodeInfo info = Knoteninfo(gewaehlt.first());
    // A folder entry, or any name without ".qxt", leaves auswahl_ empty; this still returns true,
    // so the caller updates the title and label for a folder too.
    auswahl_ = info.Name.endsWith(QStringLiteral(".qxt")) && !info.Path ? info.Name : QString();
    // A folder opens when it is chosen.
    if (info.Path) gewaehlt.first()->setExpanded(true);
    return true;
}

void TZwischenspeicher_Dialog::Pfad_ListeClick() {
    // With nothing selected, for example right after the tree is cleared, the title and label stay
    // as they were.
    if (!Auswahl_setzen()) return;
    // For a folder auswahl_ is empty, so the window title becomes empty as well.
    const QString dateiname = QFileInfo(auswahl_).fileName();
    setWindowTitle(dateiname);
    Label1->setText(auswahl_.isEmpty() ? QString() : Zwischenspeicher_Kurzname(auswahl_));
}

void TZwischenspeicher_Dialog::Pfad_ListeDblClick(QTreeWidgetItem* eintrag) {
    if (!eintrag || !Auswahl_setzen()) return;
    // Shows the name without its last extension, so "brief.alt.qxt" becomes "brief.alt". For a
    // folder both the label and auswahl_ are empty, and the load below returns at once.
    Label1->setText(QFileInfo(auswahl_).completeBaseName());
    Laden_ButtonClick();
}

void TZwischenspeicher_Dialog::Laden_ButtonClick() {
    // This covers both a folder being chosen and nothing being chosen.
    if (auswahl_.isEmpty()) return;
    // The document keeps its file name and save state: the next save stores the restored text
    // under the open document's name.
    if (const Dateifehler fehler = Laden(z_, auswahl_)) {
        // On failure the dialog stays open and unhidden, so another save can be chosen.
        Fehlermeldung(*fehler);
        return;
    }
    // The dialog is only hidden, not destroyed: it can be shown again, and gezeigt_ keeps it from
    // being re-centred.
    hide();
    emit Geladen();
}
