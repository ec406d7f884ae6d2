#include "Schreibflaeche.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Ansage.h"
#include "Blattzugang.h"
#include "model/Dokument.h"
#include "model/Zustand.h"
#include "window/logik/Seitentext.h"
#include "window/logik/Ueberschlaege.h"

Schreibflaeche::Schreibflaeche(Zustand& z, QWidget* parent)
    : QWidget(parent), z_(z), ansage_(new Ansage(parent ? parent : this)) {
    // Before anything asks for the sheet's accessible interface (a name change does).
    Blattzugang::anmelden();
    setObjectName(QStringLiteral("Schreibflaeche"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Blatt"));
    if (parent) parent->installEventFilter(this);
}

bool Schreibflaeche::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == parentWidget() && ereignis->type() == QEvent::FocusIn &&
        QAccessible::isActive()) {
        // After the panel's own report, which Qt sends once the focus has moved.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!parentWidget()->hasFocus() || !QAccessible::isActive()) return;
                QAccessibleEvent fokus(this, QAccessible::Focus);
                QAccessible::updateAccessibility(&fokus);
            },
            Qt::QueuedConnection);
    }
    return false;
}

void Schreibflaeche::zeichnen() {
    maler_.zeichnen(bild_, z_, size(), devicePixelRatioF());
    update();
}

void Schreibflaeche::buchstaben_zeichnen() {
    if (bild_.isNull()) zeichnen();
    const QRect geraet =
        maler_.buchstaben_zeichnen(bild_, z_, devicePixelRatioF(), z_.Markierung_vorhanden);
    const qreal dpr = devicePixelRatioF();
    update(QRectF(geraet.x() / dpr, geraet.y() / dpr, geraet.width() / dpr, geraet.height() / dpr)
               .toAlignedRect());
}

void Schreibflaeche::zelle_zeichnen(int zeile, int spalte) {
    const qreal dpr = devicePixelRatioF();
    if (bild_.isNull() || !Feld_passt(z_) || !maler_.passt(bild_, z_, dpr) || zeile < 0 ||
        zeile > z_.Zeilen_max || spalte < 0 || spalte > z_.Spalten_max) {
        buchstaben_zeichnen();
        return;
    }
    const QRect geraet = maler_.zelle_zeichnen(bild_, z_, dpr, zeile, spalte);
    update(QRectF(geraet.x() / dpr, geraet.y() / dpr, geraet.width() / dpr, geraet.height() / dpr)
               .toAlignedRect());
}

void Schreibflaeche::auffrischen() {
    if (bild_.isNull() || bild_.deviceIndependentSize().toSize() != size() ||
        !maler_.passt(bild_, z_, devicePixelRatioF())) {
        zeichnen();
    }
    buchstaben_zeichnen();
}

const QImage& Schreibflaeche::Bild() {
    maler_.bereitstellen(bild_, bild_.rect());
    return bild_;
}

void Schreibflaeche::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    if (bild_.isNull()) {
        p.fillRect(ereignis->rect(), Qt::white);
        return;
    }
    const qreal dpr = bild_.devicePixelRatio();
    const QRect ziel = ereignis->rect();
    const QRectF quelle(ziel.x() * dpr, ziel.y() * dpr, ziel.width() * dpr, ziel.height() * dpr);
    // The bands shown for the first time are painted now.
    maler_.bereitstellen(bild_, quelle.toAlignedRect());
    p.drawImage(QRectF(ziel), bild_, quelle);
}

void Schreibflaeche::mousePressEvent(QMouseEvent* ereignis) {
    emit Maus_gedrueckt(ereignis);
}

void Schreibflaeche::Ansagen(const QString& text) {
    ansage_->sagen(text);
}

void Schreibflaeche::Zugang_melden() {
    const bool neues_blatt = std::exchange(neues_blatt_, false);
    if (!QAccessible::isActive()) {
        // Whoever starts listening later is told from that moment on.
        gemeldet_.reset();
        return;
    }
    // The sheet's accessible text keeps the page's text and builds it anew only when the page
    // changed; the report and the screen reader's next questions share it.
    const auto* zugang = dynamic_cast<Blattzugang*>(QAccessible::queryAccessibleInterface(this));
    const std::optional<Seitentext> eigener =
        zugang ? std::nullopt : std::optional<Seitentext>(std::in_place, z_);
    const Seitentext& neu = zugang ? zugang->Text() : *eigener;
    const Wagenstand wagen{z_.akt_Seite, z_.akt_Zeile, z_.akt_Spalte};
    const Gemeldet jetzt{neu.Text(), wagen, neu.Stelle({wagen.zeile, wagen.spalte}),
                         Ueberschlaege_zaehlen(z_, wagen.seite, wagen.zeile, wagen.spalte)};
    const bool erstmals = !gemeldet_;
    const Gemeldet vorher = erstmals ? jetzt : *gemeldet_;
    gemeldet_ = jetzt;
    // The changed part lies between the longest common start, which ends at the latest where the
    // carriage stood (a character typed beside its like is reported where it was struck), and the
    // longest common end. The text reported last, still kept (the page has not changed since),
    // has none.
    const QString& alt = vorher.text;
    const QString& text = jetzt.text;
    const qsizetype kuerzer = std::min(alt.size(), text.size());
    qsizetype vorn = 0;
    qsizetype hinten = 0;
    if (text.isSharedWith(alt)) {
        vorn = kuerzer;
    } else {
        const qsizetype bis = std::min<qsizetype>(kuerzer, vorher.stelle);
        while (vorn < kuerzer && alt[vorn] == text[vorn]) ++vorn;
        if (vorn < kuerzer || alt.size() != text.size()) vorn = std::min(vorn, bis);
        while (hinten < kuerzer - vorn &&
               alt[alt.size() - 1 - hinten] == text[text.size() - 1 - hinten])
            ++hinten;
    }
    QString entfernt = alt.mid(vorn, alt.size() - vorn - hinten);
    QString eingefuegt = text.mid(vorn, text.size() - vorn - hinten);
    // A character struck onto an occupied cell leaves the text as it was: that cell is reported
    // as removed and inserted again.
    const bool ueberschlagen = !erstmals && vorher.wagen.seite == wagen.seite &&
                               Ueberschlaege_zaehlen(z_, vorher.wagen.seite, vorher.wagen.zeile,
                                                     vorher.wagen.spalte) > vorher.ueberschlaege;
    if (ueberschlagen && entfernt.isEmpty() && eingefuegt.isEmpty() &&
        vorher.stelle < text.size() && text[vorher.stelle] != QLatin1Char('\n')) {
        vorn = vorher.stelle;
        entfernt = eingefuegt = text.mid(vorn, 1);
    }
    const int stelle = static_cast<int>(vorn);
    if (!entfernt.isEmpty()) {
        QAccessibleTextRemoveEvent weg(this, stelle, entfernt);
        QAccessible::updateAccessibility(&weg);
    }
    if (!eingefuegt.isEmpty()) {
        // The first character typed on an empty line after blanks comes with them: the blanks
        // are reported first, so that the character is reported, and echoed, alone.
        qsizetype blanke = 0;
        while (entfernt.isEmpty() && blanke < eingefuegt.size() - 1 &&
               eingefuegt[blanke] == QLatin1Char(' '))
            ++blanke;
        if (blanke > 0) {
            QAccessibleTextInsertEvent vorweg(this, stelle, eingefuegt.left(blanke));
            QAccessible::updateAccessibility(&vorweg);
        }
        QAccessibleTextInsertEvent dazu(this, stelle + static_cast<int>(blanke),
                                        eingefuegt.mid(blanke));
        QAccessible::updateAccessibility(&dazu);
    }
    const bool bewegt = vorher.wagen.seite != wagen.seite || vorher.wagen.zeile != wagen.zeile ||
                        vorher.wagen.spalte != wagen.spalte;
    if (erstmals || bewegt || !entfernt.isEmpty() || !eingefuegt.isEmpty()) {
        QAccessibleTextCursorEvent wagen_ereignis(this, jetzt.stelle);
        QAccessible::updateAccessibility(&wagen_ereignis);
    }
    // Last, so that it is said after the character the reader echoes.
    if (!erstmals) {
        const bool angeschlagen = !entfernt.isEmpty() || !eingefuegt.isEmpty() || ueberschlagen;
        Ansagen(Blattansage(z_, vorher.wagen, {neues_blatt, angeschlagen}));
    }
}
