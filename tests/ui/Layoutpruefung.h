#pragma once
// What a user sees of a window's layout, checked control by control: every caption, label,
// option, button and tab text within the room its control gives it (the control's own font
// against its contents rectangle, less the indicator or frame its style draws), no two sibling
// controls on top of each other, no control outside its parent, read-only texts without
// scrolling, tree entries not shortened.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>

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
}

// Siblings laid out by their parent's layout never overlap.
inline void Ueberlappung_pruefen(QStringList& fehler, const QWidget* eltern) {
    if (!eltern->layout()) return;
    std::vector<const QWidget*> kinder;
    for (const QObject* o : eltern->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && w->isVisible()) kinder.push_back(w);
    }
    for (size_t i = 0; i < kinder.size(); ++i) {
        for (size_t j = i + 1; j < kinder.size(); ++j) {
            if (kinder[i]->geometry().intersects(kinder[j]->geometry())) {
                fehler << Name(kinder[i]) + QStringLiteral(" overlaps ") + Name(kinder[j]);
            }
        }
    }
}
}  // namespace layoutpruefung

// The faults of the window `fenster` as it stands, each naming the window `wo`, the control and
// what is wrong; empty when every word is whole.
inline QStringList Layoutfehler(QWidget& fenster, const QString& wo) {
    using namespace layoutpruefung;
    QStringList fehler;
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
