/*
 * Builds the template save dialog: a tree of the existing .qxv templates above a name field, with
 * saving through the button, Enter or a double click. Choosing a tree entry copies its base name
 * into the field; saving checks the name, resolves it to a file in the template folder, asks
 * before overwriting and writes the template. A successful save hides the dialog, sets the next
 * job to a new document, emits Gespeichert and schedules the dialog's deletion; closing it also
 * schedules deletion. The size at each hide is kept in a static member, and the next dialog made
 * in the same run opens at that size.
 */
#include "TVorlagen_Dialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "bedienteile/Baumknoten.h"
#include "bedienteile/Bedienelemente.h"
#include "model/Zustand.h"
#include "storage/logik/Dateibaum.h"
#include "storage/logik/Vorlage.h"
#include "storage/logik/Vorlagennamen.h"

TVorlagen_Dialog::TVorlagen_Dialog(Zustand& z, Meldungsbox_t meldungsbox, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      z_(z),
      meldungsbox_(std::move(meldungsbox)) {
    setObjectName(QStringLiteral("Vorlagen_Dialog"));
    setWindowTitle(QStringLiteral("Vorlage speichern..."));
    setAccessibleName(windowTitle());
    setModal(false);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Bitte Vorlage benennen"), this));
    Pfad_Liste = Ordnerbaum(QStringLiteral("Vorhandene Vorlagen"),
                            QStringLiteral("Vorhandene Vorlagen..."), this);
    spalte->addWidget(Pfad_Liste, 1);

    auto* unten = new QHBoxLayout;
    auto* beschriftung = new QLabel(QStringLiteral("Name"), this);
    unten->addWidget(beschriftung);
    Name_edit = new QLineEdit(this);
    Name_edit->setObjectName(QStringLiteral("Name_edit"));
    Name_edit->setAccessibleName(QStringLiteral("Name"));
    Name_edit->setMinimumWidth(Name_edit->fontMetrics().averageCharWidth() * 32);
    beschriftung->setBuddy(Name_edit);
    unten->addWidget(Name_edit, 1);
    // Only a label: the user types the base name, and Pfad_im_Ordner adds the extension.
    unten->addWidget(new QLabel(QStringLiteral(".qxv"), this));
    Speicher_Button = Knopf("Speicher_Button", QStringLiteral("Vorlage speichern"), {}, this);
    // Enter in the name field saves once, through the field, not again as the dialog's default.
    Speicher_Button->setAutoDefault(false);
    unten->addWidget(Speicher_Button);
    spalte->addLayout(unten);

    // Made anew for every template, it takes the size the user gave the last one.
    Anfangsgroesse(*this, 460, 380);
    // expandedTo keeps a remembered size from falling below what the layout now needs.
    if (letzte_Groesse_.isValid()) resize(letzte_Groesse_.expandedTo(minimumSizeHint()));

    connect(Pfad_Liste, &QTreeWidget::itemSelectionChanged, this,
            &TVorlagen_Dialog::Pfad_ListeClick);
    connect(Pfad_Liste, &QTreeWidget::itemDoubleClicked, this,
            &TVorlagen_Dialog::Pfad_ListeDblClick);
    // Enter in the name field saves, as the button does.
    connect(Name_edit, &QLineEdit::returnPressed, this, &TVorlagen_Dialog::Speicher_ButtonClick);
    connect(Speicher_Button, &QPushButton::clicked, this, &TVorlagen_Dialog::Speicher_ButtonClick);
}

void TVorlagen_Dialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A spontaneous show from the window system neither re-centres the dialog nor reloads the
    // tree.
    if (ereignis->spontaneous()) return;
    Zentrieren(*this);
    FormShow();
}

void TVorlagen_Dialog::closeEvent(QCloseEvent* ereignis) {
    QDialog::closeEvent(ereignis);
    // deleteLater rather than delete, so the object stays alive until the event being handled has
    // finished.
    deleteLater();
}

void TVorlagen_Dialog::hideEvent(QHideEvent* ereignis) {
    QDialog::hideEvent(ereignis);
    // Runs both when the dialog is closed and when it hides after a save, so either way the size
    // is remembered.
    letzte_Groesse_ = size();
}

void TVorlagen_Dialog::FormShow() {
    // The templates in the order the folder lists them: no sorting.
    const std::vector<Baumeintrag> baum =
        Dateipfade_Finden(z_.Vorlagenpfad, true, QStringLiteral(".qxv"));
    // The tree is cleared first, so each show lists the folder afresh instead of adding a second
    // copy.
    Pfad_Liste->clear();
    Pfad_Liste->addTopLevelItems(Knoten_anlegen(baum, Baumbilder_zeichnen()));
    Name_edit->setFocus();
}

void TVorlagen_Dialog::Pfad_ListeClick() {
    const QList<QTreeWidgetItem*> gewaehlt = Pfad_Liste->selectedItems();
    // A folder gives its name, cut at its last dot, as a template gives its name.
    Name_edit->setText(gewaehlt.isEmpty()
                           ? QString()
                           : QFileInfo(Knoteninfo(gewaehlt.first()).Name).completeBaseName());
}

void TVorlagen_Dialog::Pfad_ListeDblClick(QTreeWidgetItem* eintrag) {
    // Also handles a null item, so the slot can be called without one.
    if (!eintrag) return;
    Name_edit->setText(QFileInfo(Knoteninfo(eintrag).Name).completeBaseName());
    Speicher_ButtonClick();
}

void TVorlagen_Dialog::Speicher_ButtonClick() {
    const QString name = Name_edit->text();
    if (!Ist_Vorlagenname(name)) {
        meldungsbox_(QMessageBox::NoIcon, Meldung_Vorlagenname_fehlt, QMessageBox::Ok);
        return;
    }
    // Every template lies directly in the template folder: a name never leads out of it.
    const Benutzerpfad datei = Pfad_im_Ordner(z_.Vorlagenpfad, name, QStringLiteral(".qxv"));
    if (datei.Fehler) {
        meldungsbox_(QMessageBox::Critical, *datei.Fehler, QMessageBox::Ok);
        return;
    }
    // The question appears only when the file exists; any answer but Yes stops the save.
    if (QFileInfo::exists(datei.Pfad) &&
        meldungsbox_(QMessageBox::Question, Frage_Vorlage_ueberschreiben,
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    if (const Dateifehler fehler = Vorlage_Speichern(z_, datei.Pfad)) {
        meldungsbox_(QMessageBox::Critical, *fehler, QMessageBox::Ok);
        return;
    }
    // Hidden first so that hideEvent stores the size; deleteLater comes last, after the signal's
    // handlers have run.
    hide();
    // The next job is a new document, not loading a file or a template.
    z_.Auftrag = {.Laden = false, .Vorlage = false, .Neu = true};
    emit Gespeichert();
    deleteLater();
}
