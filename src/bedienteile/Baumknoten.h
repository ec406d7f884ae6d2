#pragma once
// The entries of the folder trees (documents, interim saves) in a tree view: each item carries
// its tNodeInfo.

#include <QList>
#include <vector>

#include "bedienteile/Baumbilder.h"
#include "storage/logik/Dateibaum.h"

class QTreeWidgetItem;

// The items of `eintraege` with everything below them, not yet in a tree: the caller hands the
// whole list to the tree at once, so the view takes them in one step instead of one per entry.
QList<QTreeWidgetItem*> Knoten_anlegen(const std::vector<Baumeintrag>& eintraege,
                                       const Baumbilder& bilder);
tNodeInfo Knoteninfo(const QTreeWidgetItem* knoten);
QString Baumtext(const QTreeWidgetItem* knoten);
