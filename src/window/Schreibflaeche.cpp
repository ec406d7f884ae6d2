#include "Schreibflaeche.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Blattzugang.h"
#include "model/Dokument.h"
#include "model/Zustand.h"
#include "window/logik/Seitentext.h"

Schreibflaeche::Schreibflaeche(Zustand& z, QWidget* parent) : QWidget(parent), z_(z) {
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

void Schreibflaeche::Zugang_melden() {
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
    const Gemeldet jetzt{neu.Text(), z_.akt_Seite, z_.akt_Zeile, z_.akt_Spalte};
    const bool erstmals = !gemeldet_;
    const Gemeldet vorher = erstmals ? jetzt : *gemeldet_;
    gemeldet_ = jetzt;
    // The changed part lies between the longest common start and the longest common end. The
    // text reported last, still kept (the page has not changed since), has none.
    const QString& alt = vorher.text;
    const QString& text = jetzt.text;
    const qsizetype kuerzer = std::min(alt.size(), text.size());
    qsizetype vorn = 0;
    qsizetype hinten = 0;
    if (text.isSharedWith(alt)) {
        vorn = kuerzer;
    } else {
        while (vorn < kuerzer && alt[vorn] == text[vorn]) ++vorn;
        while (hinten < kuerzer - vorn &&
               alt[alt.size() - 1 - hinten] == text[text.size() - 1 - hinten])
            ++hinten;
    }
    const QString entfernt = alt.mid(vorn, alt.size() - vorn - hinten);
    const QString eingefuegt = text.mid(vorn, text.size() - vorn - hinten);
    const int stelle = static_cast<int>(vorn);
    if (!entfernt.isEmpty()) {
        QAccessibleTextRemoveEvent weg(this, stelle, entfernt);
        QAccessible::updateAccessibility(&weg);
    }
    if (!eingefuegt.isEmpty()) {
        QAccessibleTextInsertEvent dazu(this, stelle, eingefuegt);
        QAccessible::updateAccessibility(&dazu);
    }
    const bool bewegt =
        vorher.seite != jetzt.seite || vorher.zeile != jetzt.zeile || vorher.spalte != jetzt.spalte;
    if (erstmals || bewegt || !entfernt.isEmpty() || !eingefuegt.isEmpty()) {
        QAccessibleTextCursorEvent wagen(this, neu.Stelle({z_.akt_Zeile, z_.akt_Spalte}));
        QAccessible::updateAccessibility(&wagen);
    }
}
