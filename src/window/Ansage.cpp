/*
 * Gives the two hidden announcement widgets accessible interfaces and sends announcements through
 * them. A factory, installed once, answers for Ansage with a notification whose name is the last
 * text, and for Ansageleiste with a status bar. sagen stores the text and reports the notification
 * as shown, so a screen reader reads its name.
 */
#include "Ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
class Ansagezugang : public QAccessibleWidget {
  public:
    explicit Ansagezugang(Ansage* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return static_cast<const Ansage*>(object())->Text();
        return QAccessibleWidget::text(art);
    }
};

// Any other class gets nullptr and is left to the other factories.
QAccessibleInterface* Ansagezugang_fuer(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String(Ansage::staticMetaObject.className())) {
        return new Ansagezugang(static_cast<Ansage*>(objekt));
    }
    if (klasse == QLatin1String(Ansageleiste::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::StatusBar);
    }
    return nullptr;
}
}  // namespace

Ansage::Ansage(QWidget* fenster) : QWidget(new Ansageleiste(fenster)) {
    // A static local is initialized once per process, so the factory is installed once however
    // many Ansage objects exist.
    static const bool angemeldet = (QAccessible::installFactory(Ansagezugang_fuer), true);
    Q_UNUSED(angemeldet);
    parentWidget()->setObjectName(QStringLiteral("Ansageleiste"));
    parentWidget()->setAccessibleName(QStringLiteral("Ansagen"));
    parentWidget()->hide();
    setObjectName(QStringLiteral("Ansage"));
}

void Ansage::sagen(const QString& text) {
    // With no screen reader active, the text is not even stored.
    if (text.isEmpty() || !QAccessible::isActive()) return;
    text_ = text;
    QAccessibleEvent zeigen(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&zeigen);
}
