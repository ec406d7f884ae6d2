/*
 * Builds the small save dialog and runs its two panels, which share one grid cell so that only one
 * shows at a time. Each non-spontaneous show, and each Zeigen while the dialog is already open,
 * runs FormShow. FormShow chooses the question panel when closing was requested for a document
 * with a file, and otherwise the name panel, whose date and time labels Timer1 refreshes until the
 * dialog hides. The buttons carry out save, leave or cancel on the shared Zustand and report what
 * happened through the signals; every way out ends in hide(), which stops the timer.
 */
#include "TSpeicherdialog_klein.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QValidator>

#include "bedienteile/Bedienelemente.h"
#include "model/Zeilenumbruch.h"
#include "model/Zustand.h"
#include "storage/logik/Dokumentnamen.h"
#include "storage/logik/Speichertexte.h"
#include "storage/logik/Speichervorgang.h"

namespace {
// The name field drops the nine refused characters, typed or pasted.
class Namensfilter : public QValidator {
  public:
    using QValidator::QValidator;
    // Always Acceptable, so input is never refused, only stripped. The cursor is set to the length
    // of the filtered text before it: with two refused characters ahead of a cursor at 5, it moves
    // to 3.
    State validate(QString& eingabe, int& stelle) const override {
        const QString davor = Ohne_abgelehnte_Zeichen(eingabe.left(stelle));
        eingabe = davor + Ohne_abgelehnte_Zeichen(eingabe.mid(stelle));
        stelle = static_cast<int>(davor.size());
        return Acceptable;
    }
};

QLabel* Beschriftung(const QString& text, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setAccessibleName(text);
    return label;
}

// A label showing a value; a screen reader reads the value itself.
QLabel* Anzeige(const char* name, QWidget* eltern) {
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A panel that keeps its place when hidden, so both panels share one fixed dialog size.
QFrame* Panel(const char* name, const QString& zugang, QWidget* eltern) {
    auto* panel = new QFrame(eltern);
    panel->setObjectName(QLatin1String(name));
    panel->setAccessibleName(zugang);
    panel->setFrameShape(QFrame::StyledPanel);
    QSizePolicy politik = panel->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(politik);
    return panel;
}
}  // namespace

TSpeicherdialog_klein::TSpeicherdialog_klein(Zustand& z, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), z_(z) {
    setObjectName(QStringLiteral("Speicherdialog_klein"));
    setWindowTitle(QStringLiteral("Speichern..."));
    setAccessibleName(windowTitle());
    setModal(false);
    // The default box runs exec(), so the caller continues only after OK; the title is the same
    // for every box.
    Meldungsbox = [this](QWidget* eltern, QMessageBox::Icon art, const QString& text,
                         const QString& zusatz) {
        QMessageBox box(art, QStringLiteral("PC-Tastrolix"), text, QMessageBox::Ok,
                        eltern ? eltern : this);
        box.setInformativeText(zusatz);
        box.exec();
    };
    Uhr = [] { return QDateTime::currentDateTime(); };

    Panel_Eingabe = Panel("Panel_Eingabe", QStringLiteral("Eingabe"), this);
    auto* eingabe = new QGridLayout(Panel_Eingabe);
    NameEdit = new QLineEdit(QStringLiteral("Neues Dokument"), Panel_Eingabe);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setAccessibleName(QStringLiteral("Bezeichnung"));
    // Typed or pasted text beyond Name_max characters is cut off by the line edit itself.
    NameEdit->setMaxLength(Name_max);
    NameEdit->setValidator(new Namensfilter(NameEdit));
    NameEdit->setMinimumWidth(NameEdit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    // Sends the field's key presses through eventFilter, where Enter is taken as a save.
    NameEdit->installEventFilter(this);
    QLabel* bezeichnung = Beschriftung(QStringLiteral("Bezeichnung"), Panel_Eingabe);
    bezeichnung->setBuddy(NameEdit);
    // Each caption before its value, so that a screen reader reads them in that order.
    QLabel* datum = Beschriftung(QStringLiteral("Datum"), Panel_Eingabe);
    lDatum = Anzeige("lDatum", Panel_Eingabe);
    QLabel* uhrzeit = Beschriftung(QStringLiteral("Uhrzeit"), Panel_Eingabe);
    lUhrzeit = Anzeige("lUhrzeit", Panel_Eingabe);
    eingabe->addWidget(bezeichnung, 0, 0);
    eingabe->addWidget(NameEdit, 0, 1);
    eingabe->addWidget(datum, 1, 0);
    eingabe->addWidget(lDatum, 1, 1);
    eingabe->addWidget(uhrzeit, 2, 0);
    eingabe->addWidget(lUhrzeit, 2, 1);
    eingabe->setColumnStretch(1, 1);

    Panel_Anzeigen = Panel("Panel_Anzeigen", QStringLiteral("Frage"), this);
    auto* anzeigen = new QVBoxLayout(Panel_Anzeigen);
    lAnzeige = Anzeige("lAnzeige", Panel_Anzeigen);
    // Placeholder text only: FormShow sets the real question before the panel is ever shown.
    lAnzeige->setText(Frage_Entwurf());
    lAnzeige->setAlignment(Qt::AlignCenter);
    lAnzeige->setWordWrap(true);
    anzeigen->addWidget(lAnzeige);
    // Starts on the input panel; FormShow switches the panels on every show.
    Panel_Anzeigen->hide();

    bSpeichern = Knopf("bSpeichern", QStringLiteral("Speichern"), {}, this);
    bBeenden = Knopf("bBeenden", QStringLiteral("ohne Speichern beenden"), {}, this);
    bAbbrechen = Knopf("bAbbrechen", QStringLiteral("Abbrechen"), {}, this);
    bSpeichern->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(bSpeichern);
    knoepfe->addWidget(bBeenden);
    knoepfe->addWidget(bAbbrechen);

    auto* spalte = new QVBoxLayout(this);
    auto* panels = new QGridLayout;
    panels->addWidget(Panel_Eingabe, 0, 0);
    // Both panels sit in cell 0,0 and keep their size when hidden, so the fixed dialog size fits
    // the larger of the two.
    panels->addWidget(Panel_Anzeigen, 0, 0);
    spalte->addLayout(panels);
    spalte->addLayout(knoepfe);
    // The dialog always takes its layout's size hint and cannot be resized.
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Refreshes the date and time ten times a second.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &TSpeicherdialog_klein::Timer1Timer);
    connect(bSpeichern, &QPushButton::clicked, this, &TSpeicherdialog_klein::bSpeichernClick);
    connect(bBeenden, &QPushButton::clicked, this, &TSpeicherdialog_klein::bBeendenClick);
    connect(bAbbrechen, &QPushButton::clicked, this, &TSpeicherdialog_klein::bAbbrechenClick);
}

// show() on a hidden dialog reaches FormShow through showEvent; a dialog already on screen gets no
// show event, so FormShow is called directly to switch the panel.
void TSpeicherdialog_klein::Zeigen() {
    if (!isVisible()) {
        show();
        return;
    }
    FormShow();
    raise();
    activateWindow();
}

void TSpeicherdialog_klein::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous show events, sent by the window system, leave the panel and the focus as they
    // are.
    if (!ereignis->spontaneous()) FormShow();
}

void TSpeicherdialog_klein::hideEvent(QHideEvent* ereignis) {
    QDialog::hideEvent(ereignis);
    // Runs on every hide, including the hide() at the end of each button, so the timer never runs
    // while the dialog is hidden.
    FormClose();
}

void TSpeicherdialog_klein::FormShow() {
    // A close request for a document without a file still gets the name panel, since a name is
    // needed first.
    const bool frage = z_.Schliessen_angefordert && Hat_Datei(z_);
    Panel_Eingabe->setVisible(!frage);
    Panel_Anzeigen->setVisible(frage);
    if (frage) {
        Timer1.stop();
        lAnzeige->setText(Zeilenumbrueche_zeigen(Frage_vor_dem_Beenden(Anzeigename(z_.Dateiname))));
        bSpeichern->setFocus();
        return;
    }
    NameEdit->setFocus();
    // Filled at once, so the labels are not empty for the first 100 ms.
    Timer1Timer();
    Timer1.start();
}

void TSpeicherdialog_klein::FormClose() {
    Timer1.stop();
}

void TSpeicherdialog_klein::Timer1Timer() {
    const QDateTime jetzt = Uhr();
    lDatum->setText(Datum_Anzeige(jetzt.date()));
    lUhrzeit->setText(Uhrzeit_Anzeige(jetzt.time(), QLocale::system()));
}

bool TSpeicherdialog_klein::eventFilter(QObject* objekt, QEvent* ereignis) {
    // NameEditKeyPress: Enter acts as a click on "Speichern".
    if (objekt == NameEdit && ereignis->type() == QEvent::KeyPress) {
        // The cast is valid because the event type was checked to be KeyPress.
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            bSpeichernClick();
            // Returning true consumes the key, so the line edit never sees this Enter.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TSpeicherdialog_klein::bSpeichernClick() {
    // The error is non-empty only when saving failed, and it holds the message shown.
    if (const Dateifehler fehler = Im_Dialog_speichern(z_, NameEdit->text(), Uhr())) {
        // Nothing was saved: the dialog stays, and so does the document.
        Meldungsbox(this, QMessageBox::Critical, *fehler, {});
        return;
    }
    // Emitted before the document is closed, in the order the signals' comments promise.
    emit Gespeichert();
    if (z_.Schliessen_nach_Speichern) {
        Dokument_schliessen(z_);
        emit Dokument_verlassen();
    }
    hide();
}

void TSpeicherdialog_klein::bBeendenClick() {
    Ohne_Speichern_beenden(z_);
    emit Dokument_verlassen();
    hide();
}

void TSpeicherdialog_klein::bAbbrechenClick() {
    hide();
}

void TSpeicherdialog_klein::reject() {
    // Escape and the window's close button take the Abbrechen path: the dialog is hidden and the
    // state is left unchanged.
    bAbbrechenClick();
}
