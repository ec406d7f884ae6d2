#include "TTextexportForm.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <memory>

#include "ausgabe/logik/Textexport.h"
#include "bedienteile/Bedienelemente.h"
#include "model/Zustand.h"
#include "storage/logik/Dateifehler.h"
#include "storage/logik/Zieldatei.h"

namespace {
// Qt's own file dialog (where the desktop offers none) shows the files in columns as wide as
// their contents, and is as wide as the columns need, up to the screen's free width.
class Spaltenbreite : public QObject {
  public:
    explicit Spaltenbreite(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.setViewMode(QFileDialog::Detail);
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == &dialog_ && ereignis->type() == QEvent::Show) Einrichten();
        return false;
    }

  private:
    void Einrichten() {
        ansicht_ = dialog_.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!ansicht_) return;
        QHeaderView* kopf = ansicht_->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
        ansicht_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        connect(kopf, &QHeaderView::sectionResized, this, &Spaltenbreite::Verbreitern,
                Qt::UniqueConnection);
        Verbreitern();
    }

    void Verbreitern() {
        if (!ansicht_) return;
        const int fehlt = ansicht_->header()->length() - ansicht_->viewport()->width() +
                          ansicht_->verticalScrollBar()->sizeHint().width();
        if (fehlt <= 0) return;
        int breite = dialog_.width() + fehlt;
        if (const QScreen* bildschirm = dialog_.screen()) {
            breite = std::min(breite, bildschirm->availableGeometry().width());
        }
        if (breite > dialog_.width()) dialog_.resize(breite, dialog_.height());
    }

    QFileDialog& dialog_;
    QPointer<QTreeView> ansicht_;
};

void Spalten_ganz_zeigen(QFileDialog& dialog) {
    new Spaltenbreite(dialog);
}

QRadioButton* Wahl(const char* name, const QString& text, QWidget* eltern) {
    auto* wahl = new QRadioButton(text, eltern);
    wahl->setObjectName(QLatin1String(name));
    wahl->setAccessibleName(text);
    return wahl;
}
}  // namespace

TTextexportForm::TTextexportForm(const Zustand& z, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), z_(z) {
    setModal(false);
    setObjectName(QStringLiteral("Textexport"));
    setWindowTitle(QStringLiteral("Text exportieren"));
    setAccessibleName(windowTitle());
    Meldungsbox = [this](QMessageBox::Icon art, const QString& text) {
        QMessageBox box(art, QStringLiteral("PC-Tastrolix"), text, QMessageBox::Ok, this);
        box.exec();
    };
    Dateiwahl = [this] {
        const std::unique_ptr<QFileDialog> dialog(Exportdateidialog());
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            return QString();
        }
        QString datei = dialog->selectedFiles().constFirst();
        // A name typed without an extension gets ".txt".
        if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty())
            datei += QStringLiteral(".txt");
        return datei;
    };

    auto* raster = new QGridLayout(this);
    markiertRBT = Wahl("markiertRBT", QStringLiteral("markierten Text"), this);
    aktuelleSeiteRBT = Wahl("aktuelleSeiteRBT", QStringLiteral("aktuelle Seite"), this);
    alleSeitenRBT = Wahl("alleSeitenRBT", QStringLiteral("alle Seiten"), this);
    ExportZwabBT = Knopf("ExportZwabBT", QStringLiteral("Export Zwischenablage"), {}, this);
    ExportDateiBT = Knopf("ExportDateiBT", QStringLiteral("Export Datei"), {}, this);
    AbbrechenBT = Knopf("AbbrechenBT", QStringLiteral("Schließen"), {}, this);
    raster->addWidget(markiertRBT, 0, 0);
    raster->addWidget(aktuelleSeiteRBT, 1, 0);
    raster->addWidget(alleSeitenRBT, 2, 0);
    raster->addWidget(ExportZwabBT, 0, 1);
    raster->addWidget(ExportDateiBT, 1, 1);
    raster->addWidget(AbbrechenBT, 3, 0, Qt::AlignLeft);
    alleSeitenRBT->setChecked(true);
    // Not resizable: as large as its texts need, at least the described 312 x 142.
    setFixedSize(sizeHint().expandedTo(QSize(312, 142)));

    connect(ExportZwabBT, &QPushButton::clicked, this, &TTextexportForm::ExportZwabBTClick);
    connect(ExportDateiBT, &QPushButton::clicked, this, &TTextexportForm::ExportDateiBTClick);
    connect(AbbrechenBT, &QPushButton::clicked, this, &QWidget::close);
}

QFileDialog* TTextexportForm::Exportdateidialog() {
    auto* dialog = new QFileDialog(this, QStringLiteral("Export Datei"));
    dialog->setObjectName(QStringLiteral("Exportdateidialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Textdateien (*.txt)"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    Spalten_ganz_zeigen(*dialog);
    return dialog;
}

void TTextexportForm::Zeigen() {
    if (!isVisible()) Zentrieren(*this);
    show();
    raise();
    markiertRBT->setEnabled(z_.Markierung_vorhanden);
    QRadioButton* umfang = z_.Markierung_vorhanden ? markiertRBT : alleSeitenRBT;
    umfang->setChecked(true);
    // The keyboard starts on the chosen range; the arrow keys choose another.
    umfang->setFocus(Qt::ActiveWindowFocusReason);
}

bool TTextexportForm::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ShortcutOverride) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab) {
            ereignis->accept();
            return true;
        }
    }
    return QDialog::event(ereignis);
}

Exportumfang TTextexportForm::Umfang() const {
    if (markiertRBT->isChecked()) return Exportumfang::Markiert;
    if (aktuelleSeiteRBT->isChecked()) return Exportumfang::Aktuelle_Seite;
    return Exportumfang::Alle_Seiten;
}

void TTextexportForm::ExportZwabBTClick() {
    const QString text = Exporttext(Exportzeilen(z_, Umfang()));
    // Nothing to export leaves the clipboard as it is.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    Meldungsbox(QMessageBox::NoIcon, Meldung_Zwischenablage_gefuellt);
}

void TTextexportForm::ExportDateiBTClick() {
    const QString datei = Dateiwahl();
    if (datei.isEmpty()) return;
    // The document's own file would lose the document.
    if (!z_.Dateiname.isEmpty() && Dieselbe_Datei(datei, z_.Dateiname)) {
        Meldungsbox(QMessageBox::Critical, Fehler_Erstellen(datei, Grund_Dokument_selbst()));
        return;
    }
    const QString text = Exporttext(Exportzeilen(z_, Umfang(), true));
    if (const Dateifehler fehler = Datei_schreiben(datei, Als_Windows1252(text))) {
        Meldungsbox(QMessageBox::Critical, *fehler);
        return;
    }
    Meldungsbox(QMessageBox::NoIcon, Meldung_Datei_geschrieben(datei));
}
