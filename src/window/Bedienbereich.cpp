/*
 * Builds the tool area: framed panels of tool buttons described by a static table, a status panel
 * below them and a background pixmap painted behind. The constructor walks Panels(), creates each
 * button, stores it into k_ through the row's member pointer and sizes buttons and pictures to the
 * font. It then links them: the four style buttons and the two sound buttons form exclusive
 * groups, while the colour buttons and the two mode buttons allow at most one down. Farbband,
 * Fett_gewaehlt and Gewaehltes_Attribut read the buttons' current state.
 */
#include "Bedienbereich.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Statuspanel.h"
#include "bedienteile/Bedienelemente.h"
#include "bedienteile/Bilder.h"
#include "model/Strukturen.h"
#include "window/logik/Knoepfe.h"

namespace {
enum class Art { Befehl, Umschalter };

// The member of Werkzeugknoepfe and the object name, from one spelling.
#define KNOPF(name) &Werkzeugknoepfe::name, #name

// A row is initialized by position in field order, so it must give every field up to the last one
// it changes. The defaults make a command button without caption, up and enabled.
struct Knopfdaten {
    QToolButton* Werkzeugknoepfe::*knopf;
    const char* name;
    const char* hinweis;  // UTF-8
    QIcon (*bild)();      // none for a button with a caption
    Art art = Art::Befehl;
    const char* beschriftung = nullptr;
    bool gedrueckt = false;
    bool aktiv = true;
};

struct Paneldaten {
    const char* name;
    const char* ueberschrift;
    std::vector<Knopfdaten> knoepfe;
};

const std::vector<Paneldaten>& Panels() {
    // Built once, on the first call. Black, Standard and soundan start down. The Markierung
    // buttons, copy, cut, paste and ZS_Laden_Button start disabled. Each row without a picture
    // function carries a caption instead.
    static const std::vector<Paneldaten> panels{
        {"Panel_Farbe",
         "Farbe",
         {{KNOPF(schwarz), "Farbband schwarz [STRG+1] ",
           [] { return Knopfbild::Farbband(Farbindex::schwarz); }, Art::Umschalter, nullptr, true},
          {KNOPF(blau), "Farbband blau [STRG+2] ",
           [] { return Knopfbild::Farbband(Farbindex::blau); }, Art::Umschalter},
          {KNOPF(rot), "Farbband rot [STRG+3] ", [] { return Knopfbild::Farbband(Farbindex::rot); },
           Art::Umschalter},
          {KNOPF(gruen), "Farbband grün [STRG+4] ",
           [] { return Knopfbild::Farbband(Farbindex::gruen); }, Art::Umschalter},
          {KNOPF(grau), "Farbband grau [STRG+5] ",
           [] { return Knopfbild::Farbband(Farbindex::grau); }, Art::Umschalter},
          {KNOPF(Orange), "Farbband orange [STRG+6] ",
           [] { return Knopfbild::Farbband(Farbindex::Orange); }, Art::Umschalter}}},
        {"Panel_Schriftschnitt",
         "Schriftschnitt",
         {{KNOPF(Standard), "Schriftart Standard [STRG+F / STRG +K] ", nullptr, Art::Umschalter,
           "Abc", true},
          {KNOPF(Standardfett), "Schriftart Fett [STRG+F / STRG +K] ", nullptr, Art::Umschalter,
           "Abc"},
          {KNOPF(Standardkursiv), "Schriftart kursiv [STRG+F / STRG +K] ", nullptr, Art::Umschalter,
           "Abc"},
          {KNOPF(Fettkursiv), "Schriftart fett kursiv [STRG+F / STRG +K] ", nullptr,
           Art::Umschalter, "Abc"}}},
        {"Panel_Markieren",
         "Markieren",
         {{KNOPF(Markieren_Wort), "Wort markieren", Knopfbild::Markieren_Wort},
          {KNOPF(Markieren_zeile), "Zeile markieren", Knopfbild::Markieren_zeile},
          {KNOPF(Markieren_Absatz), "Absatz markieren", Knopfbild::Markieren_Absatz},
          {KNOPF(Markieren_Seite), "Seite markieren", Knopfbild::Markieren_Seite},
          {KNOPF(Markierung_ausschalten), "Markierung zurücksetzen",
           Knopfbild::Markierung_ausschalten, Art::Befehl, nullptr, false, false}}},
        {"Panel_Bearbeiten",
         "Bearbeiten",
         {{KNOPF(Markierung_formatieren), "Markierung formatieren",
           Knopfbild::Markierung_formatieren, Art::Befehl, nullptr, false, false},
          {KNOPF(Markierung_loeschen), "markierten Text löschen", Knopfbild::Markierung_loeschen,
           Art::Befehl, nullptr, false, false},
          {KNOPF(Drucken_Button), "Drucken", Knopfbild::Drucken_Button},
          {KNOPF(Kopieren_Button), "markierten text kopieren", Knopfbild::Kopieren_Button,
           Art::Befehl, nullptr, false, false},
          {KNOPF(Ausschneiden_Button), "markierten Text ausschneiden",
           Knopfbild::Ausschneiden_Button, Art::Befehl, nullptr, false, false},
          {KNOPF(Einfuegen_Button), "markierten Text einfügen", Knopfbild::Einfuegen_Button,
           Art::Befehl, nullptr, false, false}}},
        {"Panel_Zusatzfunktionen",
         "Extras",
         {{KNOPF(SpeedButton2), "Leerzeichen einfügen [Strg+Leertaste]", Knopfbild::SpeedButton2},
          {KNOPF(SpeedButton5), "Zeichen löschen [Strg+Entfernen]", Knopfbild::SpeedButton5},
          {KNOPF(SpeedButton7), "Leerzeile einfügen [Strg+Enter]", Knopfbild::SpeedButton7},
          {KNOPF(SpeedButton8), "Zeile löschen [Strg+Umschalt+Entfernen]", Knopfbild::SpeedButton8},
          {KNOPF(Modus_Einfuegen_Button), "Modus \"Einfügen\" steuern", nullptr, Art::Umschalter,
           "M"},
          {KNOPF(SpeedButton6), "Export von Texten", nullptr, Art::Umschalter, "TXT"}}},
        {"Panel_Datei",
         "Seite",
         {{KNOPF(Seiten_plus_Button), "Seite hinzufügen...", Knopfbild::Seiten_plus_Button},
          {KNOPF(Seiten_minus_Button), "Aktuelle Seite entfernen...",
           Knopfbild::Seiten_minus_Button},
          {KNOPF(Seitenwechsel_minus), "Zurückblättern...", Knopfbild::Seitenwechsel_minus},
          {KNOPF(Seitenwechsel_plus), "Weiterblättern...", Knopfbild::Seitenwechsel_plus}}},
        {"Panel_Seite",
         "Datei",
         {{KNOPF(SpeicherButton), "Speichern...", Knopfbild::SpeicherButton},
          {KNOPF(ZS_Laden_Button), "Zwischenspeicherung laden...", Knopfbild::ZS_Laden_Button,
           Art::Befehl, nullptr, false, false}}},
        {"Panel_Sound",
         "Sound",
         {{KNOPF(soundan), "Tastenanschläge hörbar...", Knopfbild::soundan, Art::Umschalter,
           nullptr, true},
          {KNOPF(Soundaus), "Tastenanschläge aus...", Knopfbild::Soundaus, Art::Umschalter}}},
    };
    return panels;
}

// A button is 33 pixels square with a picture of 24 at the usual font of 12 pixels, and grows
// with a larger font.
constexpr int Knopfgroesse = 33;
constexpr int Bildgroesse = 24;
constexpr int Hoehe = 133;  // with the status line
// Being a qreal, it makes 11 / Grundschrift_px a floating division of about 0.917, where 11 / 12
// in ints would give 0.
constexpr qreal Grundschrift_px = 12;
// The panel headings are a little smaller than the application's font, as 11 pixels are to 12.
constexpr qreal Ueberschrift_Faktor = 11 / Grundschrift_px;

// Scales by the font's pixel size over 12, never below 1: at 18 px a 33 button becomes
// lround(49.5) = 50, and at 10 px it stays 33.
int Mit_der_Schrift(int groesse, const QFont& schrift) {
    const qreal faktor = std::max<qreal>(1, QFontInfo(schrift).pixelSize() / Grundschrift_px);
    return static_cast<int>(std::lround(groesse * faktor));
}
}  // namespace

Bedienbereich::Bedienbereich(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Bedienbereich"));
    // With a Fixed height policy, layouts give the area its size hint in height, while its width
    // follows the window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const int knopfgroesse = Mit_der_Schrift(Knopfgroesse, font());
    const int bildgroesse = Mit_der_Schrift(Bildgroesse, font());
    setMinimumHeight(Mit_der_Schrift(Hoehe, font()));

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    auto* reihe = new QHBoxLayout;
    reihe->setContentsMargins(8, 4, 8, 4);
    reihe->setSpacing(8);
    // Stretch 1 gives the panel row the height that the status panel leaves.
    spalte->addLayout(reihe, 1);
    status_ = new Statuspanel(this);
    spalte->addWidget(status_);

    for (const Paneldaten& daten : Panels()) {
        QWidget* panel = Panel_anlegen(daten.name, QString::fromUtf8(daten.ueberschrift));
        auto* gitter = static_cast<QGridLayout*>(panel->layout());
        // Each row under the heading in row 0 holds half the buttons, rounded up. Six buttons give
        // 3 columns, with i = 0..2 in row 1 and 3..5 in row 2; five buttons give rows of 3 and 2.
        const int spalten = static_cast<int>((daten.knoepfe.size() + 1) / 2);
        int i = 0;
        for (const Knopfdaten& k : daten.knoepfe) {
            auto* knopf = new QToolButton(panel);
            // Stores the button in k_ through the row's member pointer.
            k_.*k.knopf = knopf;
            knopf->setObjectName(QLatin1String(k.name));
            const QString hinweis = QString::fromUtf8(k.hinweis);
            knopf->setToolTip(hinweis);
            knopf->setIconSize(QSize(bildgroesse, bildgroesse));
            knopf->setAutoRaise(true);
            // Reached by keyboard (Ctrl+Tab from the sheet, then Tab); a click leaves the
            // keyboard on the sheet.
            knopf->setFocusPolicy(Qt::TabFocus);
            // Only Umschalter buttons can be checked, so gedrueckt takes effect only on them.
            knopf->setCheckable(k.art == Art::Umschalter);
            knopf->setChecked(k.gedrueckt);
            knopf->setEnabled(k.aktiv);
            // A screen reader says what the button does: its hint, not the caption "M" or "TXT".
            knopf->setAccessibleName(hinweis);
            // The captions in the table are plain ASCII, which QLatin1String reads correctly.
            if (k.beschriftung) knopf->setText(QLatin1String(k.beschriftung));
            if (k.bild) knopf->setIcon(k.bild());
            gitter->addWidget(knopf, 1 + i / spalten, i % spalten);
            ++i;
        }
        reihe->addWidget(panel);
    }
    reihe->addStretch(1);

    // The four style captions show their style.
    auto stil = [](QToolButton* knopf, bool fett, bool kursiv) {
        QFont f = knopf->font();
        f.setBold(fett);
        f.setItalic(kursiv);
        knopf->setFont(f);
    };
    // Standard keeps its font unchanged.
    stil(k_.Standardfett, true, false);
    stil(k_.Standardkursiv, false, true);
    stil(k_.Fettkursiv, true, true);
    // Square; a caption wider than that in its own font widens its button.
    for (QToolButton* knopf : findChildren<QToolButton*>()) {
        // findChildren searches all descendants, so the buttons inside the panels are found. The
        // width needed is the caption's advance plus both frames plus 2; it is used only when
        // wider than knopfgroesse, and the height is always knopfgroesse.
        const int rahmen =
            knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
        const int text = knopf->fontMetrics().horizontalAdvance(knopf->text()) + 2 * rahmen + 2;
        knopf->setFixedSize(std::max(knopfgroesse, text), knopfgroesse);
    }

    // QButtonGroup is exclusive by default: pressing one style button releases the other, and
    // clicking the pressed one does not release it, so with Standard down at start one style stays
    // down.
    auto* schnitt = new QButtonGroup(this);
    for (QToolButton* knopf : {k_.Standard, k_.Standardfett, k_.Standardkursiv, k_.Fettkursiv}) {
        schnitt->addButton(knopf);
        // toggled fires both for the button going down and for the one going up, so a change of
        // style runs Auswahl_geaendert twice.
        connect(knopf, &QToolButton::toggled, this, &Bedienbereich::Auswahl_geaendert);
    }
    auto* sound = new QButtonGroup(this);
    // The sound pair is exclusive in the same way, with soundan down at start.
    sound->addButton(k_.soundan);
    sound->addButton(k_.Soundaus);

    const std::vector<QToolButton*> farbbaender{k_.schwarz, k_.blau, k_.rot,
                                                k_.gruen,   k_.grau, k_.Orange};
    for (QToolButton* knopf : farbbaender) {
        connect(knopf, &QToolButton::toggled, this, &Bedienbereich::Auswahl_geaendert);
    }
    // Unlike a group, Hoechstens_einer lets a click release the down button, leaving none down;
    // Farbband then gives -1.
    Hoechstens_einer(farbbaender);
    Hoechstens_einer({k_.Modus_Einfuegen_Button, k_.SpeedButton6});
}

QWidget* Bedienbereich::Panel_anlegen(const char* name, const QString& ueberschrift) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QLatin1String(name));
    panel->setAccessibleName(ueberschrift);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    auto* gitter = new QGridLayout(panel);
    gitter->setContentsMargins(4, 2, 4, 4);
    gitter->setSpacing(1);
    auto* kopf = new QLabel(ueberschrift, panel);
    kopf->setObjectName(QLatin1String(name) + QStringLiteral("_Ueberschrift"));
    kopf->setFont(Schrift_relativ(kopf->font(), Ueberschrift_Faktor));
    QPalette grau = kopf->palette();
    grau.setColor(QPalette::WindowText, QColor(110, 110, 110));
    kopf->setPalette(grau);
    // A column span of -1 stretches the heading over every column of the panel's grid.
    gitter->addWidget(kopf, 0, 0, 1, -1, Qt::AlignLeft);
    return panel;
}

void Bedienbereich::Hoechstens_einer(const std::vector<QToolButton*>& knoepfe) {
    for (QToolButton* knopf : knoepfe) {
        // Each button releases the others when it goes down, and their toggled(false) then returns
        // at once. The lambda keeps its own copy of the list, and using the button as context ends
        // the connection together with it.
        connect(knopf, &QToolButton::toggled, knopf, [knoepfe, knopf](bool unten) {
            if (!unten) return;
            for (QToolButton* anderer : knoepfe) {
                if (anderer != knopf) anderer->setChecked(false);
            }
        });
    }
}

// The first checked button in table order wins; none checked gives -1.
int Bedienbereich::Farbband() const {
    const std::pair<QToolButton*, int> knoepfe[]{
        {k_.schwarz, Farbindex::schwarz}, {k_.blau, Farbindex::blau},
        {k_.rot, Farbindex::rot},         {k_.gruen, Farbindex::gruen},
        {k_.grau, Farbindex::grau},       {k_.Orange, Farbindex::Orange}};
    for (const auto& [knopf, index] : knoepfe) {
        if (knopf->isChecked()) return index;
    }
    return -1;
}

bool Bedienbereich::Fett_gewaehlt() const {
    // True when Standardfett or Fettkursiv is down, and also when none of the four is.
    return !(k_.Standard->isChecked() || k_.Standardkursiv->isChecked());
}

void Bedienbereich::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // The background is built once per size, so paintEvent only copies the damaged rectangle from
    // it.
    hintergrund_ = Werkzeughintergrund(size());
}

void Bedienbereich::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    p.drawPixmap(ereignis->rect(), hintergrund_, ereignis->rect());
}

// Reads the ten style and colour buttons into a Knopfstellung for Attribut_aus_Knoepfen; the sound
// buttons and the rest play no part.
std::uint8_t Gewaehltes_Attribut(const Werkzeugknoepfe& b) {
    Knopfstellung k;
    k.Standard = b.Standard->isChecked();
    k.Standardfett = b.Standardfett->isChecked();
    k.Standardkursiv = b.Standardkursiv->isChecked();
    k.Fettkursiv = b.Fettkursiv->isChecked();
    k.schwarz = b.schwarz->isChecked();
    k.blau = b.blau->isChecked();
    k.rot = b.rot->isChecked();
    k.gruen = b.gruen->isChecked();
    k.grau = b.grau->isChecked();
    k.Orange = b.Orange->isChecked();
    return Attribut_aus_Knoepfen(k);
}
