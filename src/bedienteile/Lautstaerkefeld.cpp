/*
 * Builds the volume rows from a fixed table of five row descriptions and ties each track bar to
 * one volume field of the state through a pointer to member. The constructor puts label, percent
 * label, track bar and, where the table names one, a test button into grid columns 0 to 3, and
 * connects each track bar to Lautstaerke_aendern with its row index. Werte_zeigen later carries
 * the state's values back into the track bars. The regler_ and prozent_ arrays are filled in the
 * constructor and indexed by row in both other methods.
 */
#include "Lautstaerkefeld.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "Bilder.h"
#include "Schieberegler.h"
#include "sound/logik/Lautstaerkeregler.h"

namespace {
// One row's fixed data. The row's index in Zeilendaten_alle is also its grid row, its index in
// regler_ and prozent_, and the number given to the change handler and to the sound test.
struct Zeilendaten {
    const char* endung;        // of the control names: Lautstaerke_Trackbar1, Lautstaerke_Label1
    const char* beschriftung;  // UTF-8, without the colon the window adds
    const char* hinweis;       // of the track bar, and of the row label in the group rows
    // Read and written as z_.*wert, so one handler serves all five rows, each with its own member
    // of the state.
    double Zustand::*wert;
    const char* testknopf;  // nullptr: the master row has none
};

// A track bar is at least this many lines of its font wide.
constexpr int Reglerbreite_in_Zeilen = 8;

// Row 0 must stay the master row: the constructor treats zeile 0 as master, and its null testknopf
// leaves it without a button. The five entries must match Zeilen, because rows 0 to Zeilen-1 are
// indexed here without a check.
const std::array<Zeilendaten, 5> Zeilendaten_alle{{
    {"", "Master-Lautstärke", "Gesamtlautstärke...", &Zustand::Lautstaerke, nullptr},
    {"1", "Kleinbuchstaben", "Kleinbuchstaben und Leertaste...", &Zustand::Lautstaerke1,
     "SpeedButton4"},
    {"2", "Großbuchstaben", "Großbuchstaben...", &Zustand::Lautstaerke2, "SpeedButton5"},
    {"3", "Sondertöne", "Feststelltaste, Umschalttaste, Entertaste...", &Zustand::Lautstaerke3,
     "SpeedButton6"},
    {"4", "Effekte", "Glocke...", &Zustand::Lautstaerke4, "SpeedButton7"},
}};
}  // namespace

Lautstaerkefeld::Lautstaerkefeld(Zustand& z, Soundausgabe& ton, Form form, QWidget* parent)
    : QFrame(parent), z_(z), ton_(ton) {
    setObjectName(QStringLiteral("Lautstaerkefeld"));
    // Only the Reiter form fills its background, and the Window role is set to white so that the
    // fill is white.
    if (form == Form::Reiter) {
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        QPalette weiss = palette();
        weiss.setColor(QPalette::Window, Qt::white);
        setPalette(weiss);
    }
    auto* gitter = new QGridLayout(this);
    // Column 2, the track bars, takes all extra width; the label, percent and button columns stay
    // at their own size.
    gitter->setColumnStretch(2, 1);
    gitter->setHorizontalSpacing(10);

    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        const Zeilendaten& d = Zeilendaten_alle[static_cast<std::size_t>(zeile)];
        const QString endung = QLatin1String(d.endung);
        const QString hinweis = QString::fromUtf8(d.hinweis);
        const bool master = zeile == 0;

        QString text = QString::fromUtf8(d.beschriftung);
        if (form == Form::Fenster && !master) text += u':';
        auto* beschriftung = new QLabel(text, this);
        beschriftung->setObjectName(QStringLiteral("Beschriftung") + endung);
        beschriftung->setToolTip(master ? QStringLiteral("Gesamtlautstärke") : hinweis);
        beschriftung->setAccessibleName(text);
        if (master && form == Form::Reiter) {
            QFont fett = beschriftung->font();
            fett.setBold(true);
            beschriftung->setFont(fett);
        }

        // Starts at the text for full volume, to match the track bar set to Regler_max below;
        // Werte_zeigen replaces both with the state's values.
        auto* prozent = new QLabel(Prozenttext(1.0), this);
        prozent->setObjectName(QStringLiteral("Lautstaerke_Label") + endung);
        prozent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for "100%" in the label's font, so the column keeps its width as the text
        // changes.
        prozent->setMinimumWidth(prozent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

        auto* regler =
            new Schieberegler(QStringLiteral("Lautstaerke_Trackbar") + endung, Regler_max, this);
        regler->setValue(Regler_max);
        regler->setPageStep(master ? 5 : 2);
        regler->setToolTip(hinweis);
        regler->setAccessibleName(hinweis);
        // Wide enough to be worked at every font: a larger font widens the window, it does not
        // shrink the track bars.
        regler->setMinimumWidth(regler->fontMetrics().height() * Reglerbreite_in_Zeilen);
        beschriftung->setBuddy(regler);
        // The row index is captured by value, so each track bar's handler changes its own row.
        connect(regler, &QSlider::valueChanged, this,
                [this, zeile](int p) { Lautstaerke_aendern(zeile, p); });

        gitter->addWidget(beschriftung, zeile, 0);
        gitter->addWidget(prozent, zeile, 1);
        gitter->addWidget(regler, zeile, 2);
        regler_[static_cast<std::size_t>(zeile)] = regler;
        prozent_[static_cast<std::size_t>(zeile)] = prozent;

        // The master row has no testknopf and stops here, so column 3 stays empty in row 0.
        if (!d.testknopf) continue;
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(QLatin1String(d.testknopf));
        knopf->setIcon(Knopfbild::soundan());
        knopf->setAutoRaise(true);
        knopf->setToolTip(QStringLiteral("Testen"));
        knopf->setAccessibleName(QStringLiteral("Testen"));
        knopf->setAccessibleDescription(hinweis);
        // Every movement has already written its volume into z_, so the test uses the volume the
        // track bar now shows.
        connect(knopf, &QToolButton::clicked, this,
                [this, zeile] { SoundTesten(z_, ton_, zeile); });
        gitter->addWidget(knopf, zeile, 3);
    }
}

// Example: if the state's volume maps to p and the track bar already stands at p, setValue(p)
// would emit no valueChanged, so the handler is called directly. Otherwise setValue emits it and
// the connection calls the handler. Either way each row runs its handler once.
void Lautstaerkefeld::Werte_zeigen() {
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        QSlider* regler = regler_[static_cast<std::size_t>(zeile)];
        const int p = Reglerposition(z_.*Zeilendaten_alle[static_cast<std::size_t>(zeile)].wert);
        // An unchanged position raises no signal; the handler still makes the volume whole.
        if (regler->value() == p) {
            Lautstaerke_aendern(zeile, p);
        } else {
            regler->setValue(p);
        }
    }
}

// The volume stored is the one derived from the position, not the value that was there before, and
// the label shows the value just stored.
void Lautstaerkefeld::Lautstaerke_aendern(int zeile, int position) {
    double& wert = z_.*Zeilendaten_alle[static_cast<std::size_t>(zeile)].wert;
    wert = Lautstaerke_von(position);
    prozent_[static_cast<std::size_t>(zeile)]->setText(Prozenttext(wert));
}
