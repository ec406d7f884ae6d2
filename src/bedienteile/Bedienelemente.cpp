/*
 * Helpers that build and size widgets so that they follow the user's font and can be read by a
 * screen reader. Knopf relies on Ohne_Kuerzel for its accessible name, and Ordnerbaum sets up its
 * tree through Seitwaerts_rollend. Text_ganz_zeigen measures the text box's current text and font,
 * so it must run after either one changes. Anfangsgroesse and Zentrieren are meant to run in that
 * order: the window is sized first, then its rectangle is centred.
 */
#include "Bedienelemente.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

QFont Schrift_relativ(QFont schrift, qreal faktor) {
    const QFont basis = QApplication::font();
    // When the application font is set in pixels, pointSizeF is not positive, so the pixel size is
    // scaled instead; for example 12 px at 0.9 is 10.8, which rounds to 11, and it is never below
    // 1.
    if (basis.pointSizeF() > 0) {
        schrift.setPointSizeF(basis.pointSizeF() * faktor);
    } else {
        schrift.setPixelSize(
            std::max(1, static_cast<int>(std::lround(basis.pixelSize() * faktor))));
    }
    return schrift;
}

void Seitwaerts_rollend(QTreeView* baum) {
    baum->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    baum->header()->setStretchLastSection(false);
    baum->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void Text_ganz_zeigen(QPlainTextEdit* memo, int zeilen) {
    const QFontMetricsF fm(memo->font());
    const QStringList text = memo->toPlainText().split(u'\n');
    const int rand = static_cast<int>(std::ceil(memo->document()->documentMargin()));
    qreal breite = 0;
    for (const QString& zeile : text) breite = std::max(breite, fm.horizontalAdvance(zeile));
    // Empty text still splits into one line, so the box is at least `zeilen` lines high.
    const auto anzahl = std::max<qsizetype>(zeilen, text.size());
    // Each line is laid out on whole pixels; one more for the rounding of its parts.
    const int hoehe =
        static_cast<int>(anzahl) * (static_cast<int>(std::ceil(fm.lineSpacing())) + 1);
    const int rahmen = 2 * memo->frameWidth();
    // The text box keeps one pixel free below the last line, and the cursor's width after the
    // longest. No vertical scroll bar: shown once while the box was still narrow, it would take
    // the room that the lines need.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setMinimumWidth(static_cast<int>(std::ceil(breite)) + 2 * rand + rahmen +
                          memo->cursorWidth() + 2);
    memo->setFixedHeight(hoehe + 2 * rand + rahmen + 2);
}

QString Ohne_Kuerzel(QString text) {
    // "&&" is first parked as a control character so that removing the single "&" leaves it alone;
    // "&Save && Exit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QPushButton* Knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setAccessibleName(Ohne_Kuerzel(text));
    knopf->setToolTip(hinweis);
    return knopf;
}

QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setAccessibleName(text);
    label->setBuddy(fuer);
    // The control gets the caption's text as its own accessible name, so a screen reader names it
    // even when focused directly.
    fuer->setAccessibleName(text);
    return label;
}

QLabel* Ueberschrift(const QString& text, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QStringLiteral("Ueberschrift"));
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    return label;
}

QTreeWidget* Ordnerbaum(const QString& zugang, const QString& hinweis, QWidget* eltern) {
    auto* baum = new QTreeWidget(eltern);
    baum->setObjectName(QStringLiteral("Pfad_Liste"));
    baum->setAccessibleName(zugang);
    baum->setToolTip(hinweis);
    baum->setHeaderHidden(true);
    baum->setColumnCount(1);
    baum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    baum->setSelectionMode(QAbstractItemView::SingleSelection);
    Seitwaerts_rollend(baum);
    return baum;
}

void Dialoge_verbergen(QWidget& fenster) {
    for (QDialog* dialog : fenster.findChildren<QDialog*>()) {
        if (dialog->isVisible()) dialog->hide();
    }
}

void Anfangsgroesse(QWidget& fenster, int breite, int hoehe) {
    // Activating the layout first makes minimumSizeHint match the children the window holds now.
    if (QLayout* layout = fenster.layout()) layout->activate();
    fenster.resize(QSize(breite, hoehe).expandedTo(fenster.minimumSizeHint()));
}

void Zentrieren(QWidget& fenster) {
    if (QScreen* bildschirm = fenster.screen()) {
        // The screen's free-area centre minus the window's own centre gives the position that puts
        // the two centres together.
        fenster.move(bildschirm->availableGeometry().center() - fenster.rect().center());
    }
}
