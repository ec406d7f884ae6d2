#pragma once
// The export window "Text exportieren": the marked text, the current page or all pages as plain
// text onto the desktop's clipboard or into a text file (Windows-1252, CR LF). A small tool window
// beside the typewriter window, which stays usable; it stays open after an export.

#include <QDialog>
#include <QMessageBox>
#include <functional>

enum class Exportumfang;
class QFileDialog;
class QPushButton;
class QRadioButton;
struct Zustand;

class TTextexportForm : public QDialog {
    Q_OBJECT
  public:
    TTextexportForm(const Zustand& z, QWidget* parent);

    // Shows the window with "markierten Text" chosen when the page shows a mark, otherwise with
    // it disabled and "alle Seiten" chosen.
    void Zeigen();

    // Messages; tests put a recorder here.
    std::function<void(QMessageBox::Icon art, const QString& text)> Meldungsbox;
    // Asks for the file to write; empty when the user cancels. Tests put a fixed answer here.
    std::function<QString()> Dateiwahl;
    // The file dialog Dateiwahl shows, not yet shown: "Export Datei", text files only
    // ("Textdateien (*.txt)"), no question before a file is replaced. The caller owns it.
    QFileDialog* Exportdateidialog();

    QRadioButton* markiertRBT;
    QRadioButton* aktuelleSeiteRBT;
    QRadioButton* alleSeitenRBT;
    QPushButton* ExportZwabBT;
    QPushButton* ExportDateiBT;
    QPushButton* AbbrechenBT;

  public slots:
    void ExportZwabBTClick();
    void ExportDateiBTClick();

  protected:
    // Tab and Shift+Tab move between the window's controls. A tool window lends its keys to the
    // shortcuts of the window it belongs to, and there they are the typewriter's tab keys.
    bool event(QEvent* ereignis) override;

  private:
    Exportumfang Umfang() const;

    const Zustand& z_;
};
