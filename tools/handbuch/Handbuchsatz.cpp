#include "Handbuchsatz.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>

#include "help/logik/Programmversion.h"
#include "storage/logik/Dateifehler.h"

namespace {
// The widest a picture is set, in pixels at 96 per inch: seven eighths of the text's width
// between the margins of 2 cm on A4.
constexpr qreal Groesste_Bildbreite = 560;
// The room below each page's text for its footer, in the same pixels.
constexpr qreal Fusshoehe = 36;
const QString Titel = QStringLiteral("PC-Tastrolix – Handbuch");

// Gives every picture its size on paper: its size on screen, narrowed to the text's width.
// Pictures the text names but nobody made are reported.
QStringList Bilder_einsetzen(QTextDocument& dokument, const QMap<QString, QImage>& bilder) {
    QStringList fehlend;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        for (auto teil = block.begin(); !teil.atEnd(); ++teil) {
            const QTextFragment stueck = teil.fragment();
            if (!stueck.charFormat().isImageFormat()) continue;
            QTextImageFormat format = stueck.charFormat().toImageFormat();
            const QString name = format.name();
            const auto bild = bilder.constFind(name);
            if (bild == bilder.constEnd()) {
                fehlend << name;
                continue;
            }
            dokument.addResource(QTextDocument::ImageResource, QUrl(name), *bild);
            const QSizeF groesse = bild->deviceIndependentSize();
            const qreal mass = std::min(1.0, Groesste_Bildbreite / groesse.width());
            format.setWidth(groesse.width() * mass);
            format.setHeight(groesse.height() * mass);
            QTextCursor auswahl(&dokument);
            auswahl.setPosition(stueck.position());
            auswahl.setPosition(stueck.position() + stueck.length(), QTextCursor::KeepAnchor);
            auswahl.setCharFormat(format);
        }
    }
    fehlend.removeDuplicates();
    return fehlend;
}

// Tables span the text's width, with room around each cell's content and a thin grey grid.
void Tabellen_gestalten(QTextDocument& dokument) {
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        QTextCursor stelle(block);
        QTextTable* tabelle = stelle.currentTable();
        if (!tabelle || tabelle->cellAt(0, 0).firstCursorPosition().block() != block) continue;
        QTextTableFormat format = tabelle->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(160, 160, 160));
        format.setBorderCollapse(true);
        format.setTopMargin(6);
        format.setBottomMargin(6);
        tabelle->setFormat(format);
    }
}

// Lays the text out on the writer's pages and draws them, each with a footer of the title and
// the page number. The pictures keep every pixel (a PDF would store them as JPEG otherwise).
bool Seiten_zeichnen(QTextDocument& dokument, QPdfWriter& pdf) {
    // The text is laid out in pixels at 96 per inch and drawn scaled to the writer's resolution.
    const qreal mass = pdf.resolution() / 96.0;
    const QRectF flaeche(pdf.pageLayout().paintRectPixels(pdf.resolution()));
    const QSizeF seite(flaeche.width() / mass, flaeche.height() / mass - Fusshoehe);
    dokument.setPageSize(seite);
    dokument.documentLayout()->setPaintDevice(nullptr);

    QPainter maler;
    if (!maler.begin(&pdf)) return false;
    maler.setRenderHint(QPainter::LosslessImageRendering);
    maler.setRenderHint(QPainter::Antialiasing);
    QFont fuss = dokument.defaultFont();
    fuss.setPixelSize(11);
    const int seiten = dokument.pageCount();
    for (int i = 0; i < seiten; ++i) {
        if (i > 0) pdf.newPage();
        maler.save();
        maler.scale(mass, mass);
        const QRectF ausschnitt(0, i * seite.height(), seite.width(), seite.height());
        maler.translate(0, -ausschnitt.top());
        dokument.drawContents(&maler, ausschnitt);
        maler.restore();

        maler.save();
        maler.scale(mass, mass);
        maler.setFont(fuss);
        maler.setPen(QColor(110, 110, 110));
        const QRectF fusszeile(0, seite.height() + Fusshoehe / 3, seite.width(), Fusshoehe);
        maler.drawText(fusszeile, Qt::AlignLeft | Qt::AlignTop, Titel);
        maler.drawText(fusszeile, Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten));
        maler.restore();
    }
    return maler.end();
}
}  // namespace

QStringList Handbuch_setzen(const QString& markdown, const QMap<QString, QImage>& bilder,
                            const QString& ziel) {
    QTextDocument dokument;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    dokument.setDefaultFont(schrift);
    QString text = markdown;
    text.replace(QStringLiteral("@VERSION@"), GetCurrentVersion());
    dokument.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    QStringList probleme;
    for (const QString& name : Bilder_einsetzen(dokument, bilder)) {
        probleme << QStringLiteral("Bild fehlt: ") + name;
    }
    if (!probleme.isEmpty()) return probleme;
    Tabellen_gestalten(dokument);

    // Made in memory, then written through the file layer, which checks every step and
    // replaces the old manual only when the new one is whole.
    QBuffer inhalt;
    inhalt.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&inhalt);
        pdf.setTitle(Titel);
        pdf.setCreator(QStringLiteral("PC-Tastrolix ") + GetCurrentVersion());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 20, 20, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        if (!Seiten_zeichnen(dokument, pdf)) {
            probleme << QStringLiteral("Das PDF konnte nicht gesetzt werden.");
            return probleme;
        }
    }
    if (const Dateifehler fehler = Datei_schreiben(ziel, inhalt.data())) probleme << *fehler;
    return probleme;
}
