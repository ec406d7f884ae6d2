#pragma once
// The assistant's page "Dokumente": the tree of folders and documents under the documents
// folder, the template a new document starts from, and the commands on the selected entry (new
// document, new folder, load, rename, copy and paste, delete). After every rebuild the tree
// selects the remembered entry again; the state keeps it for the next start.

#include <QSet>
#include <QWidget>
#include <optional>

#include "storage/logik/Dateibaum.h"

class Assistentrahmen;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TVorlagenwahl;
struct Zustand;

class TDokumentseite : public QWidget {
    Q_OBJECT

  public:
    TDokumentseite(Zustand& z, Assistentrahmen& rahmen, QWidget* parent);

    // Rebuilds the document tree and selects the remembered entry again (the starter folder when
    // none is remembered).
    void Reset_Tabs();
    // Enables the document commands that the selection allows.
    void setButtons_Dokumente();
    // The first entry, each before its children, whose text is `text`; null when none is.
    QTreeWidgetItem* TreeItemSuchen(const QString& text) const;
    // The template chooser lists the templates of the template folder again, "A4 Standard"
    // chosen.
    void Vorlagen_einlesen();
    // The assistant's refresh: the commands on an entry wait for the next selection; a new
    // folder can always be made.
    void Befehle_zuruecksetzen();
    // The text of the selected entry; nothing when none is selected.
    std::optional<QString> Gewaehlter_Eintrag() const;
    // The selected entry becomes the remembered one (none selected: none remembered).
    void Position_merken();

  public slots:
    void SpeedButton2Click();
    void Pfad_ListeChange();
    void Pfad_ListeDblClick(QTreeWidgetItem* eintrag);
    void Dokument_ladenClick();
    void Neuer_OrdnerClick();
    void UmbenennenClick();
    void Dokument_kopierenClick();
    void Dokument_einfuegenClick();
    void LoeschenClick();
    void Label24Click();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    QTreeWidgetItem* Gewaehlt() const;
    void Baum_fuellen();
    void Auswaehlen(QTreeWidgetItem* eintrag);
    void Zweig_oeffnen(const QModelIndex& neu, const QModelIndex& vorher);

    Zustand& z_;
    Assistentrahmen& rahmen_;

    // The record of the entry last selected, and the document chosen with "Dokument kopieren".
    tNodeInfo Auswahl_;
    QString Kopierte_Datei_;
    // The entries with unreadable names the user has been told of.
    QSet<QString> unlesbar_gemeldet_;

    QTreeWidget* Pfad_Liste_;
    TVorlagenwahl* Vorlagen_Box2_;
    QPushButton* Dokument_neu_;
    QPushButton* Neuer_Ordner_;
    QPushButton* Dokument_laden_;
    QPushButton* Umbenennen_;
    QPushButton* Dokument_kopieren_;
    QPushButton* Dokument_einfuegen_;
    QPushButton* Loeschen_;
    QLabel* Label24_;
};
