#include "Drucken.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <new>
#include <span>

#include "ausgabe/Druckanzeige.h"
#include "ausgabe/Druckseite.h"
#include "ausgabe/logik/Druckgeometrie.h"
#include "ausgabe/logik/Pdfschluss.h"
#include "model/Zustand.h"
#include "storage/logik/Zieldatei.h"

namespace {
const QString Druckfehler =
    QStringLiteral("Der Druckauftrag konnte nicht gestartet werden. Bitte prüfen Sie den Drucker.");
const QString Zu_wenig_Speicher = QString::fromUtf8("Der Arbeitsspeicher reicht dafür nicht.");

// What keeps the print server from taking a job for `drucker`: it is not reachable, or the
// printer is stopped. Asked afresh each time; a printer without a name is left to the print
// engine.
std::optional<QString> Druckerhindernis(const QPrinter& drucker) {
    const QString name = drucker.printerName();
    if (name.isEmpty()) return std::nullopt;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        return QString::fromUtf8(
                   "Der Drucker \"%1\" ist nicht erreichbar. Bitte prüfen Sie den "
                   "Drucker und den Druckdienst.")
            .arg(name);
    }
    if (info.state() == QPrinter::Aborted || info.state() == QPrinter::Error) {
        return QString::fromUtf8(
                   "Der Drucker \"%1\" ist angehalten. Bitte geben Sie ihn frei "
                   "und drucken Sie erneut.")
            .arg(name);
    }
    return std::nullopt;
}

// The printer's hindrance, with how many of the pages went to it before (each a job the print
// server keeps); the document itself is untouched by printing.
QString Druckermeldung(const QString& hindernis, int fertig, int gesamt) {
    if (fertig == 0) return hindernis + QString::fromUtf8(" Es wurde nichts gedruckt.");
    return hindernis + QString::fromUtf8(
                           " An den Drucker gingen %1 von %2 Seiten, die übrigen "
                           "nicht.")
                           .arg(fertig)
                           .arg(gesamt);
}

// Held while the pages are painted and given back when memory runs out, so that the painter can
// still be ended and the failure reported.
constexpr std::size_t Reservegroesse = 32u << 20;

// What a print job came to.
struct Auftragsausgang {
    bool abgebrochen = false;
    bool speicher = false;  // memory ran out
    bool gescheitert = false;
    bool maler_verloren = false;  // could not be ended: the device must not be destroyed either
};

// Paints `seiten` as one job onto `geraet`, a new sheet for each page after the first; `fertig`
// counts the pages done over all jobs, for the progress.
Auftragsausgang Auftrag_malen(const Zustand& z, QPagedPaintDevice& geraet,
                              std::span<const int> seiten, int& fertig, int gesamt,
                              const Druckfortschritt& fortschritt) {
    Auftragsausgang ausgang;
    std::unique_ptr<char[]> reserve(new (std::nothrow) char[Reservegroesse]);
    auto maler = std::make_unique<QPainter>();
    try {
        if (!maler->begin(&geraet)) {
            ausgang.gescheitert = true;
            return ausgang;
        }
        Seitenmaler seitenmaler(z, *maler, Druckflaeche_von(geraet));
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            if (i > 0 && !geraet.newPage()) {
                ausgang.gescheitert = true;
                break;
            }
            seitenmaler.Seite_malen(seiten[i]);
            ++fertig;
            if (fortschritt && !fortschritt(fertig, gesamt)) {
                ausgang.abgebrochen = true;
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        reserve.reset();
        ausgang.speicher = true;
    }
    try {
        if (maler->isActive() && !maler->end()) ausgang.gescheitert = true;
    } catch (const std::bad_alloc&) {
        // Its destructor would end it once more, inside an engine that has just failed.
        (void)maler.release();
        ausgang.speicher = true;
        ausgang.maler_verloren = true;
    }
    return ausgang;
}
}  // namespace

QString Meldung_Speicher_zu_knapp(const QString& ziel) {
    return Fehler_Erstellen(ziel, Zu_wenig_Speicher);
}

Druckergebnis Pdf_schreiben(const Zustand& z, const QString& ziel, const std::vector<int>& seiten,
                            const QPageLayout& layout, int aufloesung,
                            const Druckfortschritt& fortschritt) {
    if (seiten.empty()) return {};
    Zieldatei datei(ziel);
    if (Dateifehler fehler = datei.Anlegen()) return {false, fehler};
    Auftragsausgang ausgang;
    try {
        auto schreiber = std::make_unique<QPdfWriter>(&datei);
        schreiber->setResolution(aufloesung);
        schreiber->setPageLayout(layout);
        schreiber->setTitle(Drucktitel(z));
        schreiber->setCreator(QStringLiteral("PC-Tastrolix"));
        int fertig = 0;
        ausgang = Auftrag_malen(z, *schreiber, seiten, fertig, static_cast<int>(seiten.size()),
                                fortschritt);
        if (ausgang.maler_verloren) (void)schreiber.release();
    } catch (const std::bad_alloc&) {
        ausgang.speicher = true;
    }
    if (ausgang.speicher) return {false, Meldung_Speicher_zu_knapp(ziel)};
    if (ausgang.abgebrochen) return {true, std::nullopt};
    if (ausgang.gescheitert) {
        return {false,
                Fehler_Erstellen(ziel, QString::fromUtf8("Das PDF ließ sich nicht anlegen."))};
    }
    return {false, datei.Abschliessen(Pdf_Schluss_pruefen)};
}

Druckergebnis Seiten_drucken(const Zustand& z, QPrinter& drucker, const std::vector<int>& seiten,
                             const Druckfortschritt& fortschritt) {
    drucker.setDocName(Drucktitel(z));
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        const QString ziel = drucker.outputFileName();
        if (!z.Dateiname.isEmpty() && Dieselbe_Datei(ziel, z.Dateiname)) {
            return {false, Fehler_Erstellen(ziel, Grund_Dokument_selbst())};
        }
        return Pdf_schreiben(z, ziel, seiten, drucker.pageLayout(), drucker.resolution(),
                             fortschritt);
    }
    int fertig = 0;
    const int gesamt = static_cast<int>(seiten.size());
    for (const int& seite : seiten) {
        if (const auto hindernis = Druckerhindernis(drucker))
            return {false, Druckermeldung(*hindernis, fertig, gesamt)};
        const Auftragsausgang ausgang =
            Auftrag_malen(z, drucker, std::span(&seite, 1), fertig, gesamt, fortschritt);
        if (ausgang.speicher)
            return {false, QString::fromUtf8("Der Arbeitsspeicher reicht zum Drucken nicht.")};
        if (ausgang.gescheitert) return {false, Druckfehler};
        if (ausgang.abgebrochen) return {true, std::nullopt};
    }
    return {};
}

void Drucken(Zustand& z, QWidget* eltern, const std::function<void(const QString&)>& melden) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setCopyCount(1);
    drucker.setCollateCopies(true);
    drucker.setFromTo(1, 1);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, z.Seitenanzahl));
    if (dialog.exec() != QDialog::Accepted) return;
    const bool alle = drucker.printRange() != QPrinter::PageRange;
    const std::vector<int> seiten = Druckseiten(z, alle, drucker.fromPage(), drucker.toPage());
    Druckanzeige anzeige(eltern);
    const Druckergebnis ergebnis = Seiten_drucken(z, drucker, seiten, anzeige.Fortschritt());
    anzeige.close();
    if (ergebnis.fehler) melden(*ergebnis.fehler);
}
