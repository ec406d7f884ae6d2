#pragma once
// The restore dialog "Datei laden...": the interim saves under the Temp folder as a tree, one
// per document folder; the chosen one is loaded into the document state. What the typewriter
// window does with a restored document is its own business: the dialog reports it by Geladen.
// It belongs to the typewriter window, which closes it when the document is left.

#include <QDialog>
#include <QMessageBox>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Zustand;

class TZwischenspeicher_Dialog : public QDialog {
    Q_OBJECT
  public:
    explicit TZwischenspeicher_Dialog(Zustand& z, QWidget* parent = nullptr);

    // Shows an error box over the dialog; tests put a recorder here.
    std::function<void(const QString& text)> Fehlermeldung;

    // The full path of the interim save chosen; empty for a folder or before any choice.
    const QString& Auswahl() const { return auswahl_; }

    QTreeWidget* Pfad_Liste;
    // Says, while there is no interim save, when they are made; hidden otherwise.
    QLabel* Leerhinweis;
    QLabel* Label1;
    QPushButton* Laden_Button;

  signals:
    // An interim save replaced the document in memory; the dialog is hidden.
    void Geladen();

  public slots:
    void Pfad_ListeClick();
    void Pfad_ListeDblClick(QTreeWidgetItem* eintrag);
    void Laden_ButtonClick();

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    void FormShow();
    // The selection from the selected entry: its path when it is an interim save, else empty.
    bool Auswahl_setzen();

    Zustand& z_;
    QString auswahl_;
    bool gezeigt_ = false;
};
