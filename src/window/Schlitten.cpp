/*
 * Sets up the guide bar and the carriage marker. The guide bar is a white panel with one stretched
 * picture, and it forwards mouse presses through a signal. The marker stacks twelve pictures (six
 * ribbon colours, standard then bold) over its whole area. It shows at most the one chosen by
 * colour index and boldness, and lets the mouse pass through.
 */
#include "Schlitten.h"

#include <QMouseEvent>

#include "bedienteile/Bilder.h"
#include "bedienteile/Farben.h"
#include "model/Strukturen.h"

namespace {
// Both arrays share one order, so index i pairs a ribbon's colour index with the name used in the
// picture's object name.
constexpr std::array<std::uint8_t, 6> Farbbaender{Farbindex::schwarz, Farbindex::blau,
                                                  Farbindex::rot,     Farbindex::gruen,
                                                  Farbindex::grau,    Farbindex::Orange};
constexpr std::array<const char*, 6> Farbnamen{"schwarz", "blau", "rot", "gruen", "grau", "orange"};
}  // namespace

Waage::Waage(QWidget* parent) : QWidget(parent), bild_(new QLabel(this)) {
    setObjectName(QStringLiteral("waagen"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    bild_->setObjectName(QStringLiteral("Image1"));
    bild_->setPixmap(Schienenbild());
    bild_->setScaledContents(true);
    // The picture lets presses through, so they reach Waage::mousePressEvent and leave as
    // Maus_gedrueckt.
    bild_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Waage::resizeEvent(QResizeEvent*) {
    bild_->setGeometry(rect());
}

void Waage::mousePressEvent(QMouseEvent* ereignis) {
    emit Maus_gedrueckt(ereignis);
}

Schlitten::Schlitten(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("schlitten"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The first six pictures are standard and the next six bold. For example, i = 8 gives fett
    // with colour 8 % 6 = 2, which is rot, named "Image_rot_fett".
    for (std::size_t i = 0; i < bilder_.size(); ++i) {
        const bool fett = i >= Farbbaender.size();
        const std::size_t farbe = i % Farbbaender.size();
        auto* bild = new QLabel(this);
        bild->setObjectName(QStringLiteral("Image_%1_%2")
                                .arg(QLatin1String(Farbnamen[farbe]),
                                     fett ? QStringLiteral("fett") : QStringLiteral("standard")));
        bild->setPixmap(Schlittenbild(Farbbandfarbe(Farbbaender[farbe]), fett));
        bild->setScaledContents(true);
        bild->hide();
        bilder_[i] = bild;
    }
}

void Schlitten::Bild_zeigen(int farbindex, bool fett) {
    // Only a picture that changes is hidden or shown: the delayed redraw of every keystroke
    // asks for the picture that is already there.
    std::size_t gewaehlt = bilder_.size();
    // gewaehlt starts past the end, so an index not in Farbbaender (such as -1) matches nothing
    // and every picture is hidden. For example, blau in bold gives 1 + 6 = 7.
    for (std::size_t i = 0; i < Farbbaender.size(); ++i) {
        if (Farbbaender[i] == farbindex) gewaehlt = i + (fett ? Farbbaender.size() : 0);
    }
    for (std::size_t i = 0; i < bilder_.size(); ++i) bilder_[i]->setVisible(i == gewaehlt);
}

const QLabel* Schlitten::Sichtbares_Bild() const {
    for (const QLabel* bild : bilder_) {
        if (!bild->isHidden()) return bild;
    }
    return nullptr;
}

void Schlitten::resizeEvent(QResizeEvent*) {
    for (QLabel* bild : bilder_) bild->setGeometry(rect());
}
