/*
 * Builds the template management page: the chooser with its caption, the description, a format
 * preview panel, the font preview, a hidden recovery button, and the delete button, which this
 * page keeps out of its own grid. Anzeige_Updaten is the central path. It takes the chooser's text
 * as the template name, loads that file from the template folder into the state, and then fills
 * the previews from the state. A change of choice only calls the frame's Anzeige_Updaten. Deleting
 * removes the template file, has the frame reread its lists, and sets the name back to the
 * standard template.
 */
#include "TVorlagenseite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "assistant/Assistentrahmen.h"
#include "assistant/TVorlagenwahl.h"
#include "assistant/logik/Dokumenttexte.h"
#include "assistant/logik/Vorlagenbeschreibung.h"
#include "assistant/logik/Vorlageneditor.h"
#include "assistant/logik/Vorlagenliste.h"
#include "bedienteile/Bedienelemente.h"
#include "model/Zustand.h"
#include "storage/logik/Vorlage.h"

namespace {
// The largest format preview, A3 at 2.5 mm a pixel, with room around it.
constexpr int Vorschauflaeche = 190;

// Both text fields are read-only and do not wrap, so the lines of descriptions and previews stay
// as built.
QPlainTextEdit* Memo(const char* name, QWidget* eltern) {
    auto* memo = new QPlainTextEdit(eltern);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}
}  // namespace

TVorlagenseite::TVorlagenseite(Zustand& z, Assistentrahmen& rahmen, QWidget* parent)
    : QWidget(parent), z_(z), rahmen_(rahmen) {
    auto* raster = new QGridLayout(this);
    raster->setHorizontalSpacing(16);

    // Created without a parent; it is reparented to this page when its layout joins the grid.
    Vorlagen_Box_ = new TVorlagenwahl("Vorlagen_Box");
    auto* wahl = new QHBoxLayout;
    // The grid's wide column spacing is no measure for a caption beside its box.
    wahl->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    wahl->addWidget(Beschriftung(QStringLiteral("Vorlagenliste"), Vorlagen_Box_, this));
    wahl->addWidget(Vorlagen_Box_, 1);
    raster->addLayout(wahl, 0, 0);

    // The description: fixed-pitch text in a read-only field, in the normal colour of text, not
    // greyed as if it could not be used.
    Memo1_ = Memo("Memo1", this);
    Memo1_->setFont(Schrift_relativ(QFont(QStringLiteral("Courier New")), 10.0 / 9));
    // The font is set first, so the margin of one average character width is measured in that
    // font.
    Memo1_->document()->setDocumentMargin(Memo1_->fontMetrics().averageCharWidth());
    raster->addWidget(Beschriftung(QStringLiteral("gewählte Vorlage"), Memo1_, this), 1, 0);
    raster->addWidget(Memo1_, 2, 0);

    // The format preview: a plain panel as large as the paper at 2.5 mm a pixel.
    auto* flaeche = new QWidget(this);
    // The panel's size is set per template in Anzeige_Updaten. This fixed square keeps the grid
    // from shifting and centres the panel in it.
    flaeche->setFixedSize(Vorschauflaeche, Vorschauflaeche);
    ShowPanel_ = new QFrame(flaeche);
    ShowPanel_->setObjectName(QStringLiteral("ShowPanel"));
    ShowPanel_->setFrameShape(QFrame::Box);
    ShowPanel_->setAutoFillBackground(true);
    QPalette weiss = ShowPanel_->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    ShowPanel_->setPalette(weiss);
    auto* mitte = new QGridLayout(flaeche);
    mitte->addWidget(ShowPanel_, 0, 0, Qt::AlignCenter);
    raster->addWidget(Beschriftung(QStringLiteral("Formatvorschau"), ShowPanel_, this), 1, 1);
    raster->addWidget(flaeche, 2, 1, Qt::AlignTop);

    // The font preview: white, without a border.
    Memo2_ = Memo("Memo2", this);
    Memo2_->setFrameShape(QFrame::NoFrame);
    QPalette papier = Memo2_->palette();
    // Fixed white paper and black text, whatever the palette of the surrounding style.
    papier.setColor(QPalette::Base, Qt::white);
    papier.setColor(QPalette::Text, Qt::black);
    Memo2_->setPalette(papier);
    Memo2_->setFont(Schrift_relativ(Memo2_->font(), 12.0 / 9));
    raster->addWidget(Beschriftung(QStringLiteral("Zeichensatzvorschau"), Memo2_, this), 3, 0);
    raster->addWidget(Memo2_, 4, 0);

    // The way back to the interim saves of a run that did not end normally.
    btFehlerbehebung_ = new QPushButton(QStringLiteral("&Fehlerbehandlung"), this);
    btFehlerbehebung_->setObjectName(QStringLiteral("btFehlerbehebung"));
    btFehlerbehebung_->setAccessibleName(Ohne_Kuerzel(btFehlerbehebung_->text()));
    btFehlerbehebung_->setFont(Schrift_relativ(QFont(QStringLiteral("Courier New")), 4.0 / 3));
    btFehlerbehebung_->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(166, 202, 240); color: black;"
                       " border: 2px outset rgb(200, 225, 250); padding: 10px; }"
                       "QPushButton:pressed { border-style: inset; }"));
    // It stays hidden until Fehlerbehandlung_anbieten(true).
    btFehlerbehebung_->hide();
    raster->addWidget(btFehlerbehebung_, 4, 1, Qt::AlignCenter);

    raster->setRowStretch(5, 1);
    raster->setColumnStretch(0, 1);

    // The signals are connected after the widgets are built, so building the page triggers no
    // refresh.
    connect(Vorlagen_Box_, &QComboBox::currentIndexChanged, this,
            &TVorlagenseite::Vorlagen_BoxChange);
    connect(btFehlerbehebung_, &QPushButton::clicked, this, &TVorlagenseite::btFehlerbehebungClick);

    // Parented to this page but not added to its grid; btDeleteVorlage() hands it out so it can be
    // placed elsewhere.
    btDeleteVorlage_ =
        Knopf("btDeleteVorlage", QString::fromUtf8("Vorlage lö&schen"), QString(), this);
    connect(btDeleteVorlage_, &QPushButton::clicked, this, &TVorlagenseite::btDeleteVorlageClick);
}

void TVorlagenseite::Anzeige_Updaten() {
    // The name comes from the chooser, so btDeleteVorlageClick later acts on the template last
    // shown here.
    z_.Vorlagenname = Vorlagen_Box_->currentText();
    // With no template folder, nothing is read, and the previews show what the state already
    // holds.
    if (!z_.Vorlagenpfad.isEmpty()) {
        const QString datei =
            QDir(z_.Vorlagenpfad).filePath(z_.Vorlagenname + QStringLiteral(".qxv"));
        if (!QFileInfo::exists(datei)) {
            rahmen_.Melden(Meldung_Vorlage_fehlt(datei));
        } else if (const Dateifehler fehler = Vorlage_Laden(z_, datei)) {
            rahmen_.Melden(*fehler, QMessageBox::Critical);
        }
    }
    // The previews below are built from whatever the state holds after loading, including when a
    // file was missing or failed to load.
    ShowPanel_->setFixedSize(Formatvorschau(z_));
    Memo1_->setPlainText(Vorlagenbeschreibung(z_, QLocale()).join(u'\n'));
    Text_ganz_zeigen(Memo1_);
    QFont schrift = Memo2_->font();
    schrift.setFamily(z_.Schriftart);
    Memo2_->setFont(schrift);
    Memo2_->setPlainText(Zeichensatzvorschau(z_.Schriftart).join(u'\n'));
    Text_ganz_zeigen(Memo2_);
}

void TVorlagenseite::Vorlagen_einlesen() {
    Vorlagen_Box_->Vorlagen_einlesen(z_.Vorlagenpfad);
}

QString TVorlagenseite::Vorlage() const {
    return Vorlagen_Box_->currentText();
}

void TVorlagenseite::Fehlerbehandlung_anbieten(bool anbieten) {
    btFehlerbehebung_->setVisible(anbieten);
}

void TVorlagenseite::Vorlagen_BoxChange() {
    rahmen_.Anzeige_Updaten();
}

void TVorlagenseite::btFehlerbehebungClick() {
    // Set whatever the answer: the restore dialog comes with the next document.
    z_.Fehlerbehebung = true;
    if (rahmen_.Fragen(QMessageBox::Critical, Frage_Fehlerbehandlung,
                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        return;
    }
    rahmen_.Mit_Vorlage_beginnen();
}

void TVorlagenseite::btDeleteVorlageClick() {
    // The state's name is used, which is the one Anzeige_Updaten last loaded.
    const QString name = z_.Vorlagenname;
    // The standard template is never deleted; the user only gets a message, and the refresh below
    // still runs.
    if (name == Standardvorlage) {
        rahmen_.Melden(Meldung_Standardvorlage_bleibt);
    } else if (!name.isEmpty() && !Vorlagen_Box_->currentText().isEmpty()) {
        if (rahmen_.Fragen(QMessageBox::Information, Frage_Vorlage_loeschen(name),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) !=
            QMessageBox::Yes) {
            return;
        }
        const QString datei = QDir(z_.Vorlagenpfad).filePath(name + QStringLiteral(".qxv"));
        QFile vorlage(datei);
        // Nothing is taken for deleted that is not: the user hears why it stays.
        if (!vorlage.remove()) {
            rahmen_.Melden(
                Meldung_nicht_geloescht(QDir::toNativeSeparators(datei), vorlage.errorString()));
        }
        // The lists are reread even after a failed removal, and the name falls back to the
        // standard template.
        rahmen_.Vorlagenlisten_einlesen();
        z_.Vorlagenname = Standardvorlage;
    }
    // Reached after a refusal, after a deletion, and when nothing was chosen.
    rahmen_.Anzeige_Updaten();
    rahmen_.Reset_Tabs();
}
