/*
 * Builds tree items from nested Baumeintrag lists and reads them back. Knoten_anlegen stores each
 * entry's name and folder flag under two private data roles of column 0, and Knoteninfo rebuilds a
 * tNodeInfo from those same roles, so the two must use the same role numbers.
 */
#include "Baumknoten.h"

#include <QTreeWidgetItem>

namespace {
// Roles above Qt::UserRole are free for the program's own data; each role holds one of the two
// fields.
constexpr int Rolle_Name = Qt::UserRole;
constexpr int Rolle_Ordner = Qt::UserRole + 1;
}  // namespace

QList<QTreeWidgetItem*> Knoten_anlegen(const std::vector<Baumeintrag>& eintraege,
                                       const Baumbilder& bilder) {
    QList<QTreeWidgetItem*> knoten;
    knoten.reserve(static_cast<qsizetype>(eintraege.size()));
    for (const Baumeintrag& e : eintraege) {
        auto* k = new QTreeWidgetItem;
        k->setText(0, e.Text);
        k->setData(0, Rolle_Name, e.Info.Name);
        k->setData(0, Rolle_Ordner, e.Info.Path);
        k->setIcon(0, e.Info.Path ? bilder.Ordner : bilder.Dokument);
        // Recursion: the children are built and attached before the item itself joins the list, so
        // the returned items carry their whole subtree.
        if (!e.Kinder.empty()) k->addChildren(Knoten_anlegen(e.Kinder, bilder));
        knoten.append(k);
    }
    return knoten;
}

tNodeInfo Knoteninfo(const QTreeWidgetItem* knoten) {
    // The folder flag comes back as a bool, the same value that chose the folder or document icon.
    return {knoten->data(0, Rolle_Ordner).toBool(), knoten->data(0, Rolle_Name).toString()};
}

QString Baumtext(const QTreeWidgetItem* knoten) {
    return knoten->text(0);
}
