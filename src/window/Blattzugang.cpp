#include "Blattzugang.h"

#include <QCoreApplication>
#include <algorithm>

#include "Schreibflaeche.h"
#include "Zugangsanfragen.h"
#include "bedienteile/Farben.h"
#include "model/Zustand.h"

namespace {
QAccessibleInterface* Blatt_fuer(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String(Schreibflaeche::staticMetaObject.className())) return nullptr;
    return new Blattzugang(static_cast<Schreibflaeche*>(objekt));
}

Texteinheit Einheit_von(QAccessible::TextBoundaryType grenze) {
    switch (grenze) {
        case QAccessible::CharBoundary:
            return Texteinheit::Zeichen;
        case QAccessible::WordBoundary:
            return Texteinheit::Wort;
        case QAccessible::NoBoundary:
            return Texteinheit::Alles;
        default:  // sentences, paragraphs and lines: a typed page's unit is the line
            return Texteinheit::Zeile;
    }
}

QString Teil(const Seitentext& t, Textbereich b, int* anfang, int* ende) {
    *anfang = b.anfang;
    *ende = b.ende;
    return t.Text().mid(b.anfang, b.ende - b.anfang);
}

// Puts the front before Qt's bridge after the bridge has come on: the bridge registers itself
// right after it tells its observers, so the front follows once the event loop runs again.
void Vorschalten_lassen() {
    QMetaObject::invokeMethod(qApp, &Zugangsanfragen_vorschalten, Qt::QueuedConnection);
}

struct Zugangsbeobachter : QAccessible::ActivationObserver {
    void accessibilityActiveChanged(bool aktiv) override {
        if (aktiv) Vorschalten_lassen();
    }
};
}  // namespace

Blattzugang::Blattzugang(Schreibflaeche* blatt)
    : QAccessibleWidget(blatt, QAccessible::EditableText) {
    // A screen reader asks for the sheet through the bridge: the front must be there before it
    // asks the sheet's text anything, and its next request comes after this.
    Vorschalten_lassen();
}

void Blattzugang::anmelden() {
    static Zugangsbeobachter beobachter;
    static const bool angemeldet = [] {
        QAccessible::installFactory(Blatt_fuer);
        QAccessible::installActivationObserver(&beobachter);
        if (QAccessible::isActive()) Vorschalten_lassen();
        return true;
    }();
    Q_UNUSED(angemeldet);
}

const Seitentext& Blattzugang::Text() const {
    const std::uint64_t anfrage = Textanfrage::Laufende();
    if (text_ && anfrage != 0 && anfrage == geprueft_in_) return *text_;
    const Zustand& z = blatt()->Dokument();
    if (!text_ || !text_->Gilt_fuer(z)) text_.emplace(z);
    geprueft_in_ = anfrage;
    return *text_;
}

QPoint Blattzugang::Ursprung() const {
    const std::uint64_t anfrage = Textanfrage::Laufende();
    if (anfrage == 0 || anfrage != ursprung_in_) {
        ursprung_ = blatt()->mapToGlobal(QPoint(0, 0));
        ursprung_in_ = anfrage;
    }
    return ursprung_;
}

Schreibflaeche* Blattzugang::blatt() const {
    return static_cast<Schreibflaeche*>(widget());
}

void* Blattzugang::interface_cast(QAccessible::InterfaceType art) {
    if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
}

QString Blattzugang::text(QAccessible::Text art) const {
    switch (art) {
        case QAccessible::Name:
            return QStringLiteral("Blatt");
        case QAccessible::Description: {
            // Where the carriage stands, said when the sheet gets the keyboard.
            const Zustand& z = blatt()->Dokument();
            return QStringLiteral("Seite %1 von %2, Zeile %3")
                .arg(z.akt_Seite)
                .arg(z.Seitenanzahl)
                .arg(z.akt_Zeile + 1);
        }
        case QAccessible::Value:
            return Text().Text();
        default:
            return QAccessibleWidget::text(art);
    }
}

QAccessible::State Blattzugang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Every key types on it.
    s.editable = true;
    s.readOnly = false;
    s.multiLine = true;
    s.focusable = true;
    // The keyboard rests on the panel around the sheet, and every key is written on the sheet.
    const QWidget* umgebung = blatt()->parentWidget();
    s.focused = umgebung && umgebung->hasFocus();
    return s;
}

void Blattzugang::selection(int, int* anfang, int* ende) const {
    *anfang = *ende = 0;
}
int Blattzugang::selectionCount() const {
    return 0;
}
void Blattzugang::addSelection(int, int) {}
void Blattzugang::removeSelection(int) {}
void Blattzugang::setSelection(int, int, int) {}

int Blattzugang::cursorPosition() const {
    const Zustand& z = blatt()->Dokument();
    return Text().Stelle({z.akt_Zeile, z.akt_Spalte});
}

// The carriage goes where the screen reader puts its caret, as the typewriter's window moves it.
void Blattzugang::setCursorPosition(int stelle) {
    const Textstelle zelle = Text().Zelle(stelle);
    // The move changes the text (the carriage's line reaches up to the carriage): the questions
    // after it within this request check it anew.
    geprueft_in_ = 0;
    emit blatt()->Wagen_verlangt(zelle.zeile, zelle.spalte);
    geprueft_in_ = 0;
}

QString Blattzugang::text(int anfang, int ende) const {
    const Seitentext& t = Text();
    const Textbereich b = t.Begrenzt(anfang, ende);
    return t.Text().mid(b.anfang, b.ende - b.anfang);
}

QString Blattzugang::textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                                      int* ende) const {
    const Seitentext& t = Text();
    return Teil(t, t.Bereich_vor(stelle, Einheit_von(grenze)), anfang, ende);
}

QString Blattzugang::textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                                     int* ende) const {
    const Seitentext& t = Text();
    return Teil(t, t.Bereich_nach(stelle, Einheit_von(grenze)), anfang, ende);
}

QString Blattzugang::textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                                  int* ende) const {
    const Seitentext& t = Text();
    return Teil(t, t.Bereich_bei(stelle, Einheit_von(grenze)), anfang, ende);
}

int Blattzugang::characterCount() const {
    return Text().Laenge();
}

QRect Blattzugang::characterRect(int stelle) const {
    const Zustand& z = blatt()->Dokument();
    const Blattgeometrie& g = z.Geometrie;
    const Textstelle zelle = Text().Zelle(stelle);
    // The end of a full line (its line break, or the text's end) stands on its last cell: the
    // sheet has no column beyond.
    const int spalte =
        std::clamp(zelle.spalte, 0, std::clamp(z.Spalten_max, 0, Positionen_max - 1));
    const int zeile = std::clamp(zelle.zeile, 0, std::clamp(z.Zeilen_max, 0, Positionen_max - 1));
    const QRect auf_dem_blatt(g.Spalten_X[static_cast<std::size_t>(spalte)],
                              g.Zeilen_Y[static_cast<std::size_t>(zeile)],
                              std::max(1, static_cast<int>(g.Spaltenbreite_px)),
                              std::max(1, static_cast<int>(g.Zeilenhoehe_px)));
    return auf_dem_blatt.translated(Ursprung());
}

int Blattzugang::offsetAtPoint(const QPoint& punkt) const {
    const Zustand& z = blatt()->Dokument();
    const Blattgeometrie& g = z.Geometrie;
    // Compared on the screen first: a point far off is never moved by the sheet's place.
    if (!QRect(Ursprung(), blatt()->size()).contains(punkt)) return -1;
    const QPoint p = blatt()->mapFromGlobal(punkt);
    // The last column and line that begin at or left of and above the point.
    auto letzte = [](const auto& anfaenge, int hoechste, int wert) {
        int i = 0;
        while (i < hoechste && anfaenge[static_cast<std::size_t>(i) + 1] <= wert) ++i;
        return i;
    };
    const int hoechste_spalte = std::clamp(z.Spalten_max, 0, Positionen_max - 1);
    const int hoechste_zeile = std::clamp(z.Zeilen_max, 0, Positionen_max - 1);
    return Text().Stelle(
        {letzte(g.Zeilen_Y, hoechste_zeile, p.y()), letzte(g.Spalten_X, hoechste_spalte, p.x())});
}

void Blattzugang::scrollToSubstring(int, int) {}

QString Blattzugang::attributes(int stelle, int* anfang, int* ende) const {
    const Zustand& z = blatt()->Dokument();
    const Seitentext& t = Text();
    Textbereich lauf;
    auto rgb = [](Farbe f) {
        const QColor c = Bildschirmfarbe(f);
        return RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue()));
    };
    const QString a =
        Textattribute(z, t, stelle, &lauf, {rgb(z.Papierfarbe), rgb(z.Markierungsfarbe)});
    *anfang = lauf.anfang;
    *ende = lauf.ende;
    return a;
}
