/*
 * The status line's fields draw their text once into a pixmap kept in Qt's pixmap cache, and later
 * paints copy that picture. The cache key joins a name for the field's look, the device pixel
 * ratio, the palette's colour group and the text. A resize, or a change of palette, font, style,
 * enabled state or layout direction, gives the field a new name, so pictures of an old look are
 * never found again. Statuspanel builds the row of fixed-size fields, passes them new texts, and
 * forwards left clicks on the character field as its own signal.
 */
#include "Statuspanel.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "bedienteile/Bedienelemente.h"
#include "model/Statuszeile.h"

Statusfeld::Statusfeld(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The field gets its first name here, so the key is complete before the first paint.
    Aussehen_geaendert();
}

void Statusfeld::Aussehen_geaendert() {
    // Every field and every look of it a name of its own, for as long as the program runs.
    static quint64 naechstes = 0;
    // The counter is shared by all fields, so no two fields ever share a name. The trailing space
    // keeps the ratio that follows apart from the number: the third name is "Statusfeld 3 ".
    aussehen_ = QStringLiteral("Statusfeld %1 ").arg(++naechstes);
}

void Statusfeld::resizeEvent(QResizeEvent* ereignis) {
    Aussehen_geaendert();
    QLabel::resizeEvent(ereignis);
}

void Statusfeld::changeEvent(QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
            Aussehen_geaendert();
            break;
        default:
            break;
    }
    QLabel::changeEvent(ereignis);
}

QPixmap Statusfeld::Bild_malen(qreal dpr) const {
    // The size is rounded up to whole device pixels. A 110 by 27 field at ratio 1.25 gets a 138 by
    // 34 pixmap.
    QPixmap bild(static_cast<int>(std::ceil(width() * dpr)),
                 static_cast<int>(std::ceil(height() * dpr)));
    bild.setDevicePixelRatio(dpr);
    QStyleOption option;
    option.initFrom(this);
    // The field is marked opaque, so every pixel must be filled here, or stale content would show
    // through.
    bild.fill(option.palette.color(backgroundRole()));
    QPainter p(&bild);
    p.setFont(font());
    // As a label paints a plain text without frame, margin or indent.
    const bool links_nach_rechts = !text().isRightToLeft();
    // For right-to-left text the alignment is mirrored, and the direction is forced so that
    // drawItemText lays the text out that way.
    const int ausrichtung =
        QStyle::visualAlignment(links_nach_rechts ? Qt::LeftToRight : Qt::RightToLeft,
                                alignment()) |
        (links_nach_rechts ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&p, contentsRect(), ausrichtung, option.palette, isEnabled(), text(),
                          foregroundRole());
    return bild;
}

void Statusfeld::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    QStyleOption option;
    option.initFrom(this);
    // Including the colour group keeps active and inactive windows from sharing pictures. The same
    // text with the same look hits the cache.
    const QString schluessel = aussehen_ + QString::number(dpr) + QLatin1Char(' ') +
                               QString::number(option.palette.currentColorGroup()) +
                               QLatin1Char(' ') + text();
    QPixmap bild;
    // On a miss (the first showing, or the picture was evicted), the picture is drawn and stored
    // under the key.
    if (!QPixmapCache::find(schluessel, &bild)) {
        bild = Bild_malen(dpr);
        QPixmapCache::insert(schluessel, bild);
    }
    QPainter(this).drawPixmap(0, 0, bild);
}

void Klickfeld::mousePressEvent(QMouseEvent* ereignis) {
    // Only the left button emits the signal, but the label's base handling still sees every press.
    if (ereignis->button() == Qt::LeftButton) emit geklickt();
    QLabel::mousePressEvent(ereignis);
}

namespace {
// The line is as high as its font with room above and below, 27 pixels at the usual font.
int Hoehe(const QFont& schrift) {
    return QFontMetrics(schrift).height() + 12;
}

// A field as wide as `breite` or its longest text `laengster`, whichever is wider. Its size is
// fixed: a new text repaints the field without laying the window out again.
template <typename Label = Statusfeld>
Label* Feld(QWidget* eltern, QHBoxLayout* reihe, const char* name, const QString& text, int breite,
            const QString& laengster) {
    auto* label = new Label(text, eltern);
    label->setObjectName(QLatin1String(name));
    // No accessible name of its own: a screen reader reads the value the label shows.
    const int noetig = label->fontMetrics().horizontalAdvance(laengster) + 2 * label->margin() +
                       2 * label->frameWidth() + 2;
    // The height matches the panel's own, so each field fills the line from top to bottom.
    label->setFixedSize(std::max(breite, noetig), Hoehe(label->font()));
    reihe->addWidget(label);
    return label;
}
}  // namespace

Statuspanel::Statuspanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StatusPanel"));
    setAccessibleName(QStringLiteral("Statusleiste"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // A little larger than the application's font, as 13 pixels are to 12.
    setFont(Schrift_relativ(QFont(QStringLiteral("Segoe UI")), 13.0 / 12));
    setFixedHeight(Hoehe(font()));

    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(10, 0, 10, 0);
    reihe->setSpacing(24);
    Spaltenpanel = Feld(this, reihe, "Spaltenpanel", QStringLiteral("Spalte 1 von xx"), 110,
                        QStringLiteral("Spalte 888 von 888"));
    Zeilenpanel = Feld(this, reihe, "Zeilenpanel", QStringLiteral("Zeile 1 von xx"), 110,
                       QStringLiteral("Zeilen 888 von 888"));
    Seitenpanel = Feld(this, reihe, "Seitenpanel", QStringLiteral("Seite 1 von xx"), 100,
                       QStringLiteral("Seite 888 von 888"));
    Zeichenpanel =
        Feld<Klickfeld>(this, reihe, "Zeichenpanel", QStringLiteral("Zeichen 0 von xxxx"), 140,
                        QStringLiteral("Zeichen 88888 von 88888"));
    Zeichenpanel->setCursor(Qt::PointingHandCursor);
    Zeitpanel = Feld(this, reihe, "Zeitpanel", QStringLiteral("Bearbeitungszeit: 00:00"), 170,
                     QStringLiteral("Bearbeitungszeit: 888:88"));
    // This field starts empty and is sized for the insert-mode text plus three spaces.
    Steuerungs_Label = Feld(this, reihe, "Steuerungs_Label", QString(), 140,
                            Modus_Einfuegen_Text + QStringLiteral("   "));
    QPalette grau = Steuerungs_Label->palette();
    grau.setColor(QPalette::WindowText, QColor(100, 100, 100));
    Steuerungs_Label->setPalette(grau);
    // The stretch takes the spare width, keeping the fields packed at the start of the row.
    reihe->addStretch(1);

    // The click is forwarded as the panel's own signal, so owners never reach the field itself.
    connect(Zeichenpanel, &Klickfeld::geklickt, this, &Statuspanel::Zeichenpanel_geklickt);
}

void Statuspanel::anzeigen(const Statustexte& texte) {
    // A member is used only when it tests true. An unset one leaves its field's text, and so its
    // cached picture, untouched.
    if (texte.Zeile) Zeilenpanel->setText(*texte.Zeile);
    if (texte.Spalte) Spaltenpanel->setText(*texte.Spalte);
    if (texte.Seite) Seitenpanel->setText(*texte.Seite);
    if (texte.Zeichen) Zeichenpanel->setText(*texte.Zeichen);
    if (texte.Zeit) Zeitpanel->setText(*texte.Zeit);
}

void Statuspanel::Steuerung_anzeigen(const QString& text) {
    Steuerungs_Label->setText(text);
}
