// The assistant's document tree filled from the documents folder, as every showing of the
// assistant does: 10 000 documents in 100 folders beside an empty documents folder. The
// resident memory of the whole process with the large tree listed is reported as a counter.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "Fensterbank.h"
#include "assistant/TAssistent.h"
#include "model/Zustand.h"

namespace {
// An assistant on a documents folder of its own holding `ordner` folders of `je_ordner` dated
// documents each, shown once.
struct Assistent_mit_Dokumenten {
    QTemporaryDir heim;
    Zustand z;
    Stumm ton;
    std::unique_ptr<TAssistent> fenster;

    Assistent_mit_Dokumenten(int ordner, int je_ordner) {
        fenster = std::make_unique<TAssistent>(
            z, ton, Ordnerquellen{heim.path() + QStringLiteral("/Dokumente"), {}});
        fenster->Meldungsbox = [](QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        };
        for (int o = 0; o < ordner; ++o) {
            const QString pfad =
                z.Dokumentenpfad + QStringLiteral("/Ordner %1").arg(o, 3, 10, QChar(u'0'));
            QDir().mkpath(pfad);
            for (int d = 0; d < je_ordner; ++d) {
                QFile datei(pfad + QStringLiteral("/2013-%1-%2 08-05-09 Brief %3.qxt")
                                       .arg(1 + d % 12, 2, 10, QChar(u'0'))
                                       .arg(1 + d % 28, 2, 10, QChar(u'0'))
                                       .arg(d));
                datei.open(QIODevice::WriteOnly);
            }
        }
        fenster->show();
        QApplication::processEvents();
    }
};

void Baum_fuellen(benchmark::State& state, int ordner, int je_ordner) {
    Assistent_mit_Dokumenten a(ordner, je_ordner);
    for (auto _ : state) {
        a.fenster->Reset_Tabs();
        QApplication::processEvents();  // the tree laid out and painted
    }
    const auto* baum = a.fenster->findChild<QTreeWidget*>(QStringLiteral("Pfad_Liste"));
    int eintraege = baum->topLevelItemCount();
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
        eintraege += baum->topLevelItem(i)->childCount();
    state.counters["Eintraege"] = eintraege;
    state.counters["RSS_MB"] = Resident_MB();
}

void BM_Baum_leerer_Ordner(benchmark::State& state) {
    Baum_fuellen(state, 0, 0);
}
BENCHMARK(BM_Baum_leerer_Ordner)->Unit(benchmark::kMillisecond);

void BM_Baum_10000_Dokumente(benchmark::State& state) {
    Baum_fuellen(state, 100, 100);
}
BENCHMARK(BM_Baum_10000_Dokumente)->Unit(benchmark::kMillisecond);
}  // namespace

TASTROLIX_BENCH_MAIN()
