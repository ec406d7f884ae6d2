#pragma once
// Pages the sheet's drawing tests draw: every kind of cell, on the standard page and the largest
// one, at every ratio of device pixels a screen may have.

#include <QString>
#include <QTest>
#include <cstdint>

#include "model/Zustand.h"

// Every third line typed full: every ink, bold, italic and marked, wide and narrow glyphs.
inline void Bunte_Zellen(Zustand& z) {
    const QString text = QStringLiteral("Wäß ÄÖÜ §°²³µ @WMmw gjpqy ,.;:!?");
    const std::uint8_t attribute[] = {0, 1, 2 | 8, 3 | 16, 4 | 24, 7, 32, 40, 17, 2 | 32 | 16};
    for (int zeile = 0; zeile <= z.Zeilen_max; zeile += 3) {
        for (int spalte = 0; spalte <= z.Spalten_max; ++spalte) {
            const QChar c = text[(spalte + zeile) % text.size()];
            z.BuchstabenFeld(zeile, spalte) = {c.unicode(), attribute[(spalte * 7 + zeile) % 10]};
        }
    }
}

// The rows of a data function: the standard page and the largest page the template editor
// makes ("gross"), each at the ratios 1, 1.5 and 2 ("dpr").
inline void Seiten_und_Verhaeltnisse() {
    QTest::addColumn<bool>("gross");
    QTest::addColumn<qreal>("dpr");
    for (const bool gross : {false, true}) {
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
            const QByteArray name =
                QByteArray(gross ? "A3 full, ratio " : "A4, ratio ") + QByteArray::number(dpr);
            QTest::newRow(name.constData()) << gross << dpr;
        }
    }
}
