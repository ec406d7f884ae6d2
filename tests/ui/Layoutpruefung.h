#pragma once
// What a user sees of a window's layout, checked control by control: every caption, label,
// option, button and tab text within the room its control gives it (the control's own font
// against its contents rectangle, less the indicator or frame its style draws), no two sibling
// controls on top of each other or touching, no control outside its parent or on the window's
// edge, read-only texts without scrolling, tree entries not shortened, track bars long enough to
// be worked, and every frame drawn whole in the window's pixels.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bedienteile/Fokusrahmen.h"

namespace layoutpruefung {

inline QString Name(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = w->accessibleName();
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), name);
}

// The text as drawn: "&&" is an ampersand, a single "&" marks the shortcut and takes no room.
inline QString Gezeigt(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The widest line of `text`.
inline int Breite(const QFontMetrics& fm, const QString& text) {
    int breite = 0;
    for (const QString& zeile : Gezeigt(text).split(u'\n')) {
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    }
    return breite;
}

// Inside a scroll area's viewport a control may lie beyond what is seen: it is scrolled to.
// The sheet is paper that moves under the writing line: its background panel shows a part of
// it, as a scroll area's viewport shows a part of its contents.
inline bool Im_Rollbereich(const QWidget* w) {
    if (w->objectName() == QLatin1String("Schreibflaeche")) return true;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        const auto* flaeche = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (flaeche && flaeche->viewport() == p) return true;
    }
    return false;
}

inline void Raum(QStringList& fehler, const QWidget* w, const QString& text, int noetig, int da) {
    if (noetig > da) {
        fehler << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                      .arg(Name(w), text)
                      .arg(noetig)
                      .arg(da);
    }
}

inline void Label_pruefen(QStringList& fehler, const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    QRect raum = l->contentsRect().marginsRemoved(
        QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    if (l->indent() > 0) raum.setWidth(raum.width() - l->indent());
    const QFontMetrics fm = l->fontMetrics();
    const bool reich = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (l->wordWrap()) {
        if (l->heightForWidth(l->width()) > l->height()) {
            fehler << Name(l) + QStringLiteral(": \"%1\" is cut below").arg(l->text());
        }
        if (!reich) {
            // A line breaks at blanks and after hyphens, never inside a word.
            static const QRegularExpression bruch(QStringLiteral("\\s+|(?<=-)"));
            for (const QString& wort : l->text().split(bruch)) {
                Raum(fehler, l, wort, fm.horizontalAdvance(wort), raum.width());
            }
        }
        return;
    }
    int breite = 0;
    int zeilen = 1;
    if (reich) {
        QTextDocument dokument;
        dokument.setDocumentMargin(0);
        dokument.setDefaultFont(l->font());
        dokument.setHtml(l->text());
        breite = static_cast<int>(std::ceil(dokument.idealWidth()));
        zeilen = dokument.blockCount();
    } else {
        breite = Breite(fm, l->text());
        zeilen = static_cast<int>(l->text().count(u'\n')) + 1;
    }
    Raum(fehler, l, l->text(), breite, raum.width());
    Raum(fehler, l, l->text() + QStringLiteral(" (height)"),
         fm.height() + (zeilen - 1) * fm.lineSpacing(), raum.height());
}

inline void Knopf_pruefen(QStringList& fehler, const QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    const QFontMetrics fm = b->fontMetrics();
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    const int bild = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    QRect raum;
    if (qobject_cast<const QRadioButton*>(b)) {
        raum = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
    } else if (qobject_cast<const QCheckBox*>(b)) {
        raum = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
    } else if (const auto* knopf = qobject_cast<const QPushButton*>(b)) {
        if (knopf->isDefault() || knopf->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        raum = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    } else if (const auto* werkzeug = qobject_cast<const QToolButton*>(b)) {
        if (!b->icon().isNull() && werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        const int rahmen = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        raum = b->rect().adjusted(rahmen, rahmen, -rahmen, -rahmen);
    } else {
        raum = b->rect();
    }
    Raum(fehler, b, b->text(), Breite(fm, b->text()) + bild, raum.width());
    Raum(fehler, b, b->text() + QStringLiteral(" (height)"), fm.height(), raum.height());
}

inline void Gruppe_pruefen(QStringList& fehler, const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titel =
        g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    if (titel.left() < 0 || titel.right() >= g->width()) {
        fehler << Name(g) + QStringLiteral(": title \"%1\" runs past the box").arg(g->title());
    }
}

inline void Reiter_pruefen(QStringList& fehler, const QTabBar* t) {
    for (const QToolButton* pfeil : t->findChildren<QToolButton*>()) {
        if (pfeil->isVisible()) fehler << Name(t) + QStringLiteral(": the tabs need scroll arrows");
    }
    for (int i = 0; i < t->count(); ++i) {
        const QRect reiter = t->tabRect(i);
        if (!t->rect().contains(reiter)) {
            fehler << Name(t) + QStringLiteral(": tab \"%1\" lies outside").arg(t->tabText(i));
        }
        QStyleOptionTab option;
        option.initFrom(t);
        option.rect = reiter;
        option.text = t->tabText(i);
        option.shape = t->shape();
        const QRect text = t->style()->subElementRect(QStyle::SE_TabBarTabText, &option, t);
        Raum(fehler, t, t->tabText(i), Breite(t->fontMetrics(), t->tabText(i)), text.width());
    }
}

inline void Auswahl_pruefen(QStringList& fehler, const QComboBox* c) {
    QStyleOptionComboBox option;
    option.initFrom(c);
    option.editable = c->isEditable();
    option.frame = c->hasFrame();
    option.currentText = c->currentText();
    option.subControls = QStyle::SC_All;
    const QRect feld =
        c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    // A name longer than the box is whole in its tool tip.
    if (c->toolTip() == c->currentText()) return;
    Raum(fehler, c, c->currentText(), Breite(c->fontMetrics(), c->currentText()), feld.width());
}

inline void Zahl_pruefen(QStringList& fehler, const QSpinBox* s) {
    const QLineEdit* feld = s->findChild<QLineEdit*>();
    if (!feld) return;
    int noetig = 0;
    for (int wert : {s->minimum(), s->maximum()}) {
        const QString text = s->prefix() + s->locale().toString(wert) + s->suffix();
        noetig = std::max(noetig, feld->fontMetrics().horizontalAdvance(text));
    }
    // A line edit keeps two pixels free on each side of its text.
    const QMargins rand = feld->textMargins();
    Raum(fehler, s, QString::number(s->maximum()), noetig,
         feld->contentsRect().width() - rand.left() - rand.right() - 4);
}

inline void Baum_pruefen(QStringList& fehler, const QTreeView* b) {
    if (!b->model() || b->model()->rowCount(b->rootIndex()) == 0) return;
    for (int spalte = 0; spalte < b->header()->count(); ++spalte) {
        if (b->isColumnHidden(spalte)) continue;
        const auto* ansicht = static_cast<const QAbstractItemView*>(b);
        Raum(fehler, b, QStringLiteral("column %1").arg(spalte), ansicht->sizeHintForColumn(spalte),
             b->columnWidth(spalte));
    }
    if (b->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        fehler << Name(b) + QStringLiteral(": cannot scroll sideways");
    }
}

inline void Lesetext_pruefen(QStringList& fehler, const QAbstractScrollArea* a) {
    const auto* einfach = qobject_cast<const QPlainTextEdit*>(a);
    const auto* reich = qobject_cast<const QTextEdit*>(a);
    if (!(einfach && einfach->isReadOnly()) && !(reich && reich->isReadOnly())) return;
    if (a->verticalScrollBar()->maximum() > 0 || a->horizontalScrollBar()->maximum() > 0) {
        fehler << Name(a) + QStringLiteral(": its text does not fit, it scrolls by %1 x %2")
                                .arg(a->horizontalScrollBar()->maximum())
                                .arg(a->verticalScrollBar()->maximum());
    }
    // Where the keyboard can reach it, the focus frame on its edge leaves its letters clear.
    if (a->focusPolicy() == Qt::NoFocus) return;
    const qreal rand =
        einfach ? einfach->document()->documentMargin() : reich->document()->documentMargin();
    const QPoint text = a->viewport()->geometry().topLeft() + QPoint(qRound(rand), qRound(rand));
    if (std::min(text.x(), text.y()) <= Fokusrahmen_Breite) {
        fehler << Name(a) + QStringLiteral(": its text begins at %1,%2, under the focus frame")
                                .arg(text.x())
                                .arg(text.y());
    }
}

// A control a person reads or works, as against the panels and areas that hold them.
inline bool Bedienteil(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// Siblings laid out by their parent's layout never overlap, and two controls among them never
// touch.
inline void Ueberlappung_pruefen(QStringList& fehler, const QWidget* eltern) {
    if (!eltern->layout()) return;
    std::vector<const QWidget*> kinder;
    for (const QObject* o : eltern->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // The focus frame lies on its control on purpose, a size grip in the window's corner.
        if (w && !w->isWindow() && w->isVisible() && !qobject_cast<const QFocusFrame*>(w) &&
            !qobject_cast<const QSizeGrip*>(w)) {
            kinder.push_back(w);
        }
    }
    for (size_t i = 0; i < kinder.size(); ++i) {
        for (size_t j = i + 1; j < kinder.size(); ++j) {
            const QRect a = kinder[i]->geometry(), b = kinder[j]->geometry();
            if (a.intersects(b)) {
                fehler << Name(kinder[i]) + QStringLiteral(" overlaps ") + Name(kinder[j]);
            } else if (a.adjusted(-1, -1, 1, 1).intersects(b) && Bedienteil(kinder[i]) &&
                       Bedienteil(kinder[j])) {
                fehler << Name(kinder[i]) + QStringLiteral(" touches ") + Name(kinder[j]);
            }
        }
    }
}

// A control keeps a margin from the window's edges; of a label, the text it shows does.
inline void Fensterrand_pruefen(QStringList& fehler, const QWidget* w) {
    if (!Bedienteil(w) || Im_Rollbereich(w)) return;
    QRect teil = w->rect();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        teil = l->fontMetrics().boundingRect(l->contentsRect(), flags, Gezeigt(l->text()));
    }
    const QRect ort(w->mapTo(w->window(), teil.topLeft()), teil.size());
    const QRect fenster = w->window()->rect();
    if (ort.left() <= 0 || ort.top() <= 0 || ort.right() >= fenster.right() ||
        ort.bottom() >= fenster.bottom()) {
        fehler << Name(w) + QStringLiteral(" touches the window's edge at %1,%2 %3x%4")
                                .arg(ort.x())
                                .arg(ort.y())
                                .arg(ort.width())
                                .arg(ort.height());
    }
}

// A horizontal track bar is long enough to be set with the mouse at every font.
inline void Regler_pruefen(QStringList& fehler, const QSlider* r) {
    if (r->orientation() != Qt::Horizontal) return;
    const int noetig = 6 * r->fontMetrics().height();
    if (r->width() < noetig) {
        fehler << Name(r) + QStringLiteral(" is %1 px long, too short to be set (%2 px)")
                                .arg(r->width())
                                .arg(noetig);
    }
}

// The frame round the rect `rahmen` (window coordinates) of `w` is drawn whole in the window's
// pixels `bild`: on each of the `seiten` (left, top, right, bottom), at every place along it, a
// pixel in its band of `breite` device-independent pixels stands out from what lies just outside
// the frame and from the control's own background (`grund`): where a line is missing, the band
// shows one of the two.
inline void Rahmenlinien_pruefen(QStringList& fehler, const QWidget* w, const QImage& bild,
                                 const QRect& rahmen, int breite, QRgb grund,
                                 const char* seiten = "ltrb") {
    const qreal d = bild.devicePixelRatio();
    const auto px = [d](int logisch) { return static_cast<int>(std::lround(logisch * d)); };
    const QRect geraet(QPoint(px(rahmen.left()), px(rahmen.top())),
                       QPoint(px(rahmen.right() + 1) - 1, px(rahmen.bottom() + 1) - 1));
    const int band = std::max(1, px(breite));
    const auto abstand = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))});
    };
    const QRgb fenstergrund = w->window()->palette().color(QPalette::Window).rgb();
    struct Seite {
        char kennung;
        const char* name;
        QPoint anfang, laengs, innen;  // the edge pixel at the start, along it, inward
        int laenge;
    };
    const int ecke = px(4);
    const Seite alle[] = {
        {'l', "left", QPoint(geraet.left(), geraet.top() + ecke), {0, 1}, {1, 0}, geraet.height()},
        {'t', "top", QPoint(geraet.left() + ecke, geraet.top()), {1, 0}, {0, 1}, geraet.width()},
        {'r',
         "right",
         QPoint(geraet.right(), geraet.top() + ecke),
         {0, 1},
         {-1, 0},
         geraet.height()},
        {'b',
         "bottom",
         QPoint(geraet.left() + ecke, geraet.bottom()),
         {1, 0},
         {0, -1},
         geraet.width()},
    };
    for (const Seite& s : alle) {
        if (!std::strchr(seiten, s.kennung)) continue;
        int fehlt = 0, stellen = 0;
        for (int i = 0; i < s.laenge - 2 * ecke; ++i) {
            const QPoint rand = s.anfang + s.laengs * i;
            const QPoint aussen = rand - s.innen;
            if (!bild.rect().contains(rand)) continue;
            const QRgb draussen = bild.rect().contains(aussen) ? bild.pixel(aussen) : fenstergrund;
            bool linie = false;
            for (int k = 0; k < band && !linie; ++k) {
                const QRgb farbe = bild.pixel(rand + s.innen * k);
                linie = abstand(farbe, grund) >= 12 && abstand(farbe, draussen) >= 12;
            }
            ++stellen;
            fehlt += !linie;
        }
        if (fehlt > 0) {
            fehler << Name(w) + QStringLiteral(
                                    ": the %1 line of its frame is missing at %2 of %3 "
                                    "places")
                                    .arg(QLatin1String(s.name))
                                    .arg(fehlt)
                                    .arg(stellen);
        }
    }
}

// Every frame of `w` drawn whole: a framed panel, list or text, a tab page, a text field.
inline void Rahmen_pruefen(QStringList& fehler, const QWidget* w, const QImage& bild) {
    const QPoint ort = w->mapTo(w->window(), QPoint(0, 0));
    // What the band shows without a line: the control's own background where it fills it,
    // else its parent's, which shows through.
    const QWidget* fuellt = w;
    while (fuellt->parentWidget() && !fuellt->autoFillBackground() && !fuellt->isWindow()) {
        fuellt = fuellt->parentWidget();
    }
    const QRgb grund = fuellt->palette().color(fuellt->backgroundRole()).rgb();
    if (const auto* f = qobject_cast<const QFrame*>(w)) {
        const int form = f->frameShape();
        const bool umrandet = form == QFrame::Box || form == QFrame::Panel ||
                              form == QFrame::StyledPanel || form == QFrame::WinPanel;
        if (umrandet && f->frameWidth() > 0) {
            Rahmenlinien_pruefen(fehler, w, bild, f->frameRect().translated(ort), f->frameWidth(),
                                 grund);
        }
    } else if (const auto* reiter = qobject_cast<const QTabWidget*>(w)) {
        // The page's frame runs below the tab bar, which stands on its top line.
        QRect seite = reiter->rect();
        seite.setTop(reiter->tabBar()->geometry().bottom());
        Rahmenlinien_pruefen(fehler, w, bild, seite.translated(ort), 2, grund, "lrb");
    } else if (const auto* feld = qobject_cast<const QLineEdit*>(w);
               feld && feld->hasFrame() && !qobject_cast<const QAbstractSpinBox*>(w->parent()) &&
               !qobject_cast<const QComboBox*>(w->parent())) {
        Rahmenlinien_pruefen(fehler, w, bild, w->rect().translated(ort), 1,
                             w->palette().color(QPalette::Base).rgb());
    }
}
}  // namespace layoutpruefung

// The faults of the window `fenster` as it stands, each naming the window `wo`, the control and
// what is wrong; empty when every word is whole and every frame drawn.
inline QStringList Layoutfehler(QWidget& fenster, const QString& wo) {
    using namespace layoutpruefung;
    QStringList fehler;
    // The window as its screen shows it, at the screen's device-pixel ratio, without the focus
    // frame, which lies on its control's own frame on purpose.
    std::vector<QWidget*> fokusrahmen;
    for (auto* f : fenster.findChildren<QFocusFrame*>()) {
        if (f->isVisible()) fokusrahmen.push_back(f);
    }
    for (QWidget* f : fokusrahmen) f->hide();
    const QImage bild = fenster.grab().toImage();
    for (QWidget* f : fokusrahmen) f->show();
    // With FENSTERBILDER set to a folder, each window walked is kept there as a picture to look at.
    if (const QString ordner = qEnvironmentVariable("FENSTERBILDER"); !ordner.isEmpty()) {
        QString name = wo;
        name.replace(QRegularExpression(QStringLiteral("[^\\w-]+")), QStringLiteral("_"));
        bild.save(ordner + u'/' + name + QStringLiteral("_%1.png").arg(bild.devicePixelRatio()));
    }
    std::vector<QWidget*> alle{&fenster};
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->isVisible() && w->window() == &fenster) alle.push_back(w);
    }
    for (QWidget* w : alle) {
        if (w != &fenster && !Im_Rollbereich(w) &&
            !w->parentWidget()->rect().contains(w->geometry())) {
            fehler << Name(w) + QStringLiteral(" lies outside ") + Name(w->parentWidget());
        }
        Ueberlappung_pruefen(fehler, w);
        if (w != &fenster) Fensterrand_pruefen(fehler, w);
        Rahmen_pruefen(fehler, w, bild);
        if (const auto* r = qobject_cast<const QSlider*>(w)) Regler_pruefen(fehler, r);
        if (const auto* l = qobject_cast<const QLabel*>(w)) Label_pruefen(fehler, l);
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Knopf_pruefen(fehler, b);
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) Gruppe_pruefen(fehler, g);
        if (const auto* t = qobject_cast<const QTabBar*>(w)) Reiter_pruefen(fehler, t);
        if (const auto* c = qobject_cast<const QComboBox*>(w)) Auswahl_pruefen(fehler, c);
        if (const auto* s = qobject_cast<const QSpinBox*>(w)) Zahl_pruefen(fehler, s);
        if (const auto* b = qobject_cast<const QTreeView*>(w)) Baum_pruefen(fehler, b);
        if (const auto* a = qobject_cast<const QAbstractScrollArea*>(w))
            Lesetext_pruefen(fehler, a);
    }
    for (QString& f : fehler) f.prepend(wo + QStringLiteral(": "));
    return fehler;
}
