#pragma once
// The template save dialog "Vorlage speichern...": asks for the new template's name, lists the
// templates there are, asks before one is overwritten, and writes the template from the page
// setup in the state. It is made when needed and discards itself after a save and when closed;
// it belongs to the assistant, which closes it when it hides.

#include <QDialog>
#include <QMessageBox>
#include <QSize>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Zustand;

class TVorlagen_Dialog : public QDialog {
    Q_OBJECT
  public:
    // Boxes go through `meldungsbox`, which returns the button pressed.
    using Meldungsbox_t = std::function<QMessageBox::StandardButton(
        QMessageBox::Icon art, const QString& text, QMessageBox::StandardButtons knoepfe)>;
    TVorlagen_Dialog(Zustand& z, Meldungsbox_t meldungsbox, QWidget* parent = nullptr);

    QTreeWidget* Pfad_Liste;
    QLineEdit* Name_edit;
    QPushButton* Speicher_Button;

  signals:
    // The template was written; a new empty document is the next job.
    void Gespeichert();

  public slots:
    void Pfad_ListeClick();
    void Pfad_ListeDblClick(QTreeWidgetItem* eintrag);
    void Speicher_ButtonClick();

  protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

  private:
    void FormShow();

    Zustand& z_;
    Meldungsbox_t meldungsbox_;
    static inline QSize letzte_Groesse_;  // of the last dialog, for the next one in this run
};
