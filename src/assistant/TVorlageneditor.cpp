/*
 * Builds the template editor page: paper format, four line spacings, four margins around a picture
 * of a page, a sorted font list with its preview, a density slider with its label, and the save
 * button. Every control starts from a default-constructed Vorlagenentwurf, not from the state.
 * Entwurf reads the controls back into a draft. Only a font choice writes into the state at once.
 * The save click writes the whole draft into the state and then shows a single template save
 * dialog, which is reused while it exists and passes its questions to the frame's Fragen.
 */
#include "TVorlageneditor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "assistant/Assistentrahmen.h"
#include "bedienteile/Bedienelemente.h"
#include "bedienteile/Skala.h"
#include "model/Schrifttabelle.h"
#include "model/Zustand.h"

namespace {
// Line spacings in hundredths, in the order of the four radio buttons and their texts. The
// constructor checks button i when its entry equals the initial spacing, and Entwurf maps the
// checked index back: index 2 gives 150, shown as (1.5).
constexpr int Abstaende[4] = {100, 125, 150, 200};

// The accessible name uses the simplified text, so the runs of spaces that line up the numbers in
// the visible labels collapse to single spaces.
QRadioButton* Wahl(const char* name, const QString& text, QWidget* eltern) {
    auto* knopf = new QRadioButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setAccessibleName(text.simplified());
    return knopf;
}

// The value is set after the range, so a starting value outside Rand_min..Rand_max is clamped into
// it by the spin box.
QSpinBox* Rand(const char* name, int wert, QWidget* eltern) {
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setRange(Rand_min, Rand_max);
    feld->setValue(wert);
    feld->setSuffix(QString());
    return feld;
}
}  // namespace

TVorlageneditor::TVorlageneditor(Zustand& z, Assistentrahmen& rahmen, QWidget* parent)
    : QWidget(parent), z_(z), rahmen_(rahmen) {
    setObjectName(QStringLiteral("Vorlage_erstellen_Inhalt"));
    // This draft supplies every starting value; the state is not read here.
    const Vorlagenentwurf anfang;
    auto* raster = new QGridLayout(this);
    raster->setHorizontalSpacing(16);

    auto* format = new QGroupBox(QString::fromUtf8("Formatgröße"), this);
    format->setObjectName(QString::fromUtf8("Formatgroeße_Radiogroup"));
    auto* formatspalte = new QVBoxLayout(format);
    A4_ = Wahl("Format_A4", QStringLiteral("Format A4"), format);
    A3_ = Wahl("Format_A3", QStringLiteral("Format A3"), format);
    A4_->setChecked(!anfang.A3);
    A3_->setChecked(anfang.A3);
    formatspalte->addWidget(A4_);
    formatspalte->addWidget(A3_);
    raster->addWidget(format, 0, 0);

    auto* abstand = new QGroupBox(QStringLiteral("Zeilenabstand"), this);
    abstand->setObjectName(QStringLiteral("Zeilenabstand_Radiogroup"));
    auto* abstandspalte = new QVBoxLayout(abstand);
    const char* const abstandstexte[4] = {
        "einfach                    (1)", "eineinviertelfacher  (1.25)",
        "eineinhalbfacher     (1.5)", "zweifach                  (2)"};
    for (int i = 0; i < 4; ++i) {
        // Object names run from Zeilenabstand_0 to Zeilenabstand_3.
        Abstand_[i] = Wahl(("Zeilenabstand_" + std::to_string(i)).c_str(),
                           QString::fromUtf8(abstandstexte[i]), abstand);
        // Only the button whose spacing equals the initial one is checked; if none matches, none
        // is.
        Abstand_[i]->setChecked(Abstaende[i] == anfang.Zeilenabstand);
        abstandspalte->addWidget(Abstand_[i]);
    }
    raster->addWidget(abstand, 1, 0);

    // The margins span both rows of the middle column.
    raster->addWidget(Raender_anlegen(), 0, 1, 2, 1);

    // Font and density.
    Schriftart_Box_ = new QComboBox(this);
    Schriftart_Box_->setObjectName(QStringLiteral("Schriftart_Box"));
    QStringList namen;
    for (std::uint8_t i = 0; i < Schriftarten_Anzahl; ++i) namen << Schriftart_von(i);
    // Sorting breaks the link between box index and font number i, so the page works only with the
    // font's text.
    namen.sort();
    Schriftart_Box_->addItems(namen);
    // If the initial font is not listed, the first sorted name stays chosen, because addItems made
    // index 0 current.
    Schriftart_Box_->setCurrentText(anfang.Schriftart);
    auto* rechts = new QVBoxLayout;
    // The grid's column spacing is no measure for a caption above its control.
    rechts->setSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    rechts->addWidget(Beschriftung(QStringLiteral("Zeichensatz"), Schriftart_Box_, this));
    rechts->addWidget(Schriftart_Box_);

    TrackBar2_ = new QSlider(Qt::Horizontal, this);
    TrackBar2_->setObjectName(QStringLiteral("TrackBar2"));
    // Whole densities from 10 to 12; Dichtetext turns the value into the label's text.
    TrackBar2_->setRange(10, 12);
    TrackBar2_->setPageStep(1);
    TrackBar2_->setTickPosition(QSlider::TicksBelow);
    TrackBar2_->setValue(anfang.Zeichendichte);
    rechts->addWidget(Beschriftung(QStringLiteral("Zeichendichte"), TrackBar2_, this));
    rechts->addWidget(TrackBar2_);
    rechts->addWidget(new Skala(TrackBar2_, this));
    Label13_ = new QLabel(Dichtetext(anfang.Zeichendichte), this);
    Label13_->setObjectName(QStringLiteral("Label13"));
    rechts->addWidget(Label13_);

    Memo3_ = new QPlainTextEdit(this);
    Memo3_->setObjectName(QStringLiteral("Memo3"));
    Memo3_->setReadOnly(true);
    Memo3_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rechts->addWidget(Beschriftung(QStringLiteral("Zeichensatzvorschau"), Memo3_, this));
    rechts->addWidget(Memo3_);
    rechts->addStretch(1);
    Vorlage_Speichern_Button_ =
        Knopf("Vorlage_Speichern_Button", QStringLiteral("Vorlage &speichern"),
              QStringLiteral("Vorlage speichern..."), this);
    rechts->addWidget(Vorlage_Speichern_Button_);
    raster->addLayout(rechts, 0, 2, 2, 1);
    // The empty row 2 and column 2 take the spare height and width.
    raster->setRowStretch(2, 1);
    raster->setColumnStretch(2, 1);

    // The preview shows the initial font before anything is chosen; the state is not touched.
    QFont vorschau = Memo3_->font();
    vorschau.setFamily(anfang.Schriftart);
    Memo3_->setFont(vorschau);
    Memo3_->setPlainText(Editorvorschau(anfang.Schriftart).join(u'\n'));
    Text_ganz_zeigen(Memo3_);

    // Connected only after all starting values are set, so building the page never writes the font
    // into the state.
    connect(Schriftart_Box_, &QComboBox::currentIndexChanged, this,
            &TVorlageneditor::Schriftart_BoxChange);
    connect(TrackBar2_, &QSlider::valueChanged, this, &TVorlageneditor::TrackBar2Change);
    connect(Vorlage_Speichern_Button_, &QPushButton::clicked, this,
            &TVorlageneditor::Vorlage_Speichern_ButtonClick);
}

// The four margins around a plain picture of a page, each on its side.
QWidget* TVorlageneditor::Raender_anlegen() {
    auto* raender = new QGroupBox(QString::fromUtf8("Ränder in mm"), this);
    raender->setObjectName(QStringLiteral("Raender"));
    auto* raster = new QGridLayout(raender);
    const Vorlagenentwurf anfang;
    RandOben_Spin_ = Rand("RandOben_Spin", anfang.Rand_oben, raender);
    RandLinks_Spin_ = Rand("RandLinks_Spin", anfang.Rand_links, raender);
    RandRechts_Spin_ = Rand("RandRechts_Spin", anfang.Rand_rechts, raender);
    RandUnten_Spin_ = Rand("RandUnten_Spin", anfang.Rand_unten, raender);
    auto* seite = new QFrame(raender);
    seite->setObjectName(QStringLiteral("Seitenbild"));
    seite->setAccessibleName(QStringLiteral("Bild der Seite"));
    seite->setFrameShape(QFrame::Box);
    seite->setAutoFillBackground(true);
    QPalette weiss = seite->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    seite->setPalette(weiss);
    seite->setFixedSize(84, 119);

    // Each margin becomes a caption centred above its spin box; the grid takes ownership of the
    // returned column.
    auto feld = [&](const QString& text, QSpinBox* spin) {
        auto* spalte = new QVBoxLayout;
        spalte->addWidget(Beschriftung(text, spin, raender), 0, Qt::AlignHCenter);
        spalte->addWidget(spin, 0, Qt::AlignHCenter);
        return spalte;
    };
    // Three-by-three grid: top above the page picture, left and right beside it, bottom below it.
    raster->addLayout(feld(QStringLiteral("oben"), RandOben_Spin_), 0, 1);
    raster->addLayout(feld(QStringLiteral("links"), RandLinks_Spin_), 1, 0);
    raster->addWidget(seite, 1, 1, Qt::AlignCenter);
    raster->addLayout(feld(QStringLiteral("rechts"), RandRechts_Spin_), 1, 2);
    raster->addLayout(feld(QStringLiteral("unten"), RandUnten_Spin_), 2, 1);
    return raender;
}

Vorlagenentwurf TVorlageneditor::Entwurf() const {
    // Starting from a default draft means a field is left at its default when nothing overrides
    // it, for example the spacing when no button is checked.
    Vorlagenentwurf e;
    e.A3 = A3_->isChecked();
    for (int i = 0; i < 4; ++i) {
        if (Abstand_[i]->isChecked()) e.Zeilenabstand = Abstaende[i];
    }
    // A margin being typed counts as its text says.
    e.Rand_links = Rand_aus_Text(RandLinks_Spin_->text());
    e.Rand_oben = Rand_aus_Text(RandOben_Spin_->text());
    e.Rand_rechts = Rand_aus_Text(RandRechts_Spin_->text());
    e.Rand_unten = Rand_aus_Text(RandUnten_Spin_->text());
    e.Schriftart = Schriftart_Box_->currentText();
    e.Zeichendichte = TrackBar2_->value();
    return e;
}

// Unlike the other controls, the font goes into the state at once, before any save.
void TVorlageneditor::Schriftart_BoxChange() {
    const QString name = Schriftart_Box_->currentText();
    z_.Schriftart = name;
    // The old text is cleared before the font changes, and the new preview lines are set after it,
    // so they are laid out in the new family.
    Memo3_->clear();
    QFont schrift = Memo3_->font();
    schrift.setFamily(name);
    Memo3_->setFont(schrift);
    Memo3_->setPlainText(Editorvorschau(name).join(u'\n'));
    Text_ganz_zeigen(Memo3_);
}

// Only the label changes; the density reaches the state through Entwurf when the template is
// saved.
void TVorlageneditor::TrackBar2Change() {
    Label13_->setText(Dichtetext(TrackBar2_->value()));
}

void TVorlageneditor::Vorlage_Speichern_ButtonClick() {
    // The template goes into the state first, so the dialog created or shown below works on the
    // new page setup.
    Vorlage_aus_Entwurf(z_, Entwurf());
    // dialog_ is a QPointer: once the dialog is destroyed it reads as null and a new one is made;
    // otherwise the existing one is only shown again.
    if (!dialog_) {
        dialog_ = new TVorlagen_Dialog(
            z_,
            [this](QMessageBox::Icon art, const QString& text,
                   QMessageBox::StandardButtons knoepfe) {
                // The dialog's questions are passed unchanged to the frame, and its answer is
                // returned.
                return rahmen_.Fragen(art, text, knoepfe);
            },
            this);
    }
    dialog_->show();
    // raise brings a dialog that is already open to the front.
    dialog_->raise();
}
