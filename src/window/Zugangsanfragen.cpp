#include "Zugangsanfragen.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>

namespace {
// Where Qt's bridge serves every accessible object on the accessibility bus, the connection it
// opens to it, and the objects' paths: ".../root" for the application, ".../<id>" for the others.
const QLatin1String Objektpfad("/org/a11y/atspi/accessible");
const QLatin1String Wurzelpfad("/org/a11y/atspi/accessible/root");
const QLatin1String Busname("a11y");
const QLatin1String Textschnittstelle("org.a11y.atspi.Text");

// AT-SPI's coordinate types: the screen, the object's window, the object's parent.
enum Koordinaten : uint { Bildschirm = 0, Fenster = 1, Elternteil = 2 };

std::uint64_t naechste_anfrage = 0;
std::uint64_t laufende_anfrage = 0;

QAccessibleInterface* Zugang_zum_Pfad(const QString& pfad) {
    if (pfad == Wurzelpfad) return QAccessible::queryAccessibleInterface(qApp);
    const QStringList teile = pfad.split(QLatin1Char('/'));
    if (teile.size() != 6) return nullptr;
    bool zahl = false;
    const QAccessible::Id id = teile[5].toUInt(&zahl);
    return zahl ? QAccessible::accessibleInterface(id) : nullptr;
}

// The window or dialog an object stands in, as Qt's bridge finds it.
QAccessibleInterface* Fenster_von(QAccessibleInterface* zugang) {
    while (zugang && zugang->role() != QAccessible::Window &&
           zugang->role() != QAccessible::Dialog) {
        zugang = zugang->parent();
    }
    return zugang;
}

// A rectangle on the screen in the coordinates a request asks for.
QRect Umgerechnet(QAccessibleInterface* zugang, QRect umriss, uint art) {
    QAccessibleInterface* bezug = art == Fenster      ? Fenster_von(zugang)
                                  : art == Elternteil ? zugang->parent()
                                                      : nullptr;
    if (bezug && !umriss.isNull()) umriss.translate(-bezug->rect().topLeft());
    return umriss;
}

// Stands before Qt's bridge: answers the extents of a range and hands on everything else. A child
// of Qt's bridge, so it goes with it.
class Vorfilter : public QDBusVirtualObject {
  public:
    explicit Vorfilter(QDBusVirtualObject* qt) : QDBusVirtualObject(qt), qt_(qt) {}

    QString introspect(const QString& pfad) const override { return qt_->introspect(pfad); }

    bool handleMessage(const QDBusMessage& nachricht, const QDBusConnection& bus) override {
        if (nachricht.interface() != Textschnittstelle) return qt_->handleMessage(nachricht, bus);
        const Textanfrage anfrage;
        if (nachricht.member() == QLatin1String("GetRangeExtents")) {
            return Umriss_senden(nachricht, bus);
        }
        return qt_->handleMessage(nachricht, bus);
    }

  private:
    // GetRangeExtents(start, end, coordinate type) -> x, y, width, height. A request that names
    // no text or an unknown coordinate type is refused, as Qt's bridge refuses it.
    static bool Umriss_senden(const QDBusMessage& nachricht, const QDBusConnection& bus) {
        const QList<QVariant> werte = nachricht.arguments();
        QAccessibleInterface* zugang = Zugang_zum_Pfad(nachricht.path());
        if (werte.size() != 3 || !zugang || !zugang->isValid() || !zugang->textInterface()) {
            return false;
        }
        const uint art = werte[2].toUInt();
        if (art != Bildschirm && art != Fenster && art != Elternteil) return false;
        const QRect umriss = Umgerechnet(
            zugang, Bereichsumriss(*zugang->textInterface(), werte[0].toInt(), werte[1].toInt()),
            art);
        return bus.send(nachricht.createReply(
            QList<QVariant>{umriss.x(), umriss.y(), umriss.width(), umriss.height()}));
    }

    QDBusVirtualObject* qt_;
};

QPointer<QObject> vorgeschaltet;
}  // namespace

void Zugangsanfragen_vorschalten() {
    QDBusConnection bus(Busname);
    if (!bus.isConnected()) return;
    QObject* dort = bus.objectRegisteredAt(Objektpfad);
    if (!dort || dort == vorgeschaltet) return;
    auto* qt = qobject_cast<QDBusVirtualObject*>(dort);
    if (!qt) return;
    auto* vor = new Vorfilter(qt);
    bus.unregisterObject(Objektpfad, QDBusConnection::UnregisterTree);
    if (bus.registerVirtualObject(Objektpfad, vor, QDBusConnection::SubPath)) {
        vorgeschaltet = vor;
        return;
    }
    // Qt's bridge answers alone, as before.
    delete vor;
    bus.registerVirtualObject(Objektpfad, qt, QDBusConnection::SubPath);
}

Textanfrage::Textanfrage() {
    if (laufende_anfrage != 0) return;
    eroeffnet_ = true;
    laufende_anfrage = ++naechste_anfrage;
}

Textanfrage::~Textanfrage() {
    if (eroeffnet_) laufende_anfrage = 0;
}

std::uint64_t Textanfrage::Laufende() {
    return laufende_anfrage;
}

QRect Bereichsumriss(QAccessibleTextInterface& text, int anfang, int ende) {
    const Textanfrage anfrage;
    const int laenge = std::max(0, text.characterCount());
    const int von = std::clamp(anfang, 0, laenge);
    const int bis = ende == -1 ? laenge : std::clamp(ende, von, laenge);
    QRect umriss;
    for (int i = von; i < bis; ++i) umriss |= text.characterRect(i);
    return umriss;
}
