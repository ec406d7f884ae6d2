// The export window "Text exportieren" opened from the typewriter window: its extent choice by the
// mark, "TXT" coming up again, the clipboard and the file export with their messages, a cancelled
// file choice, a file that cannot be written and the document's own file.

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "Fensterhilfen.h"
#include "ausgabe/TTextexportForm.h"
#include "storage/logik/Dokumentdatei.h"

namespace {
struct Exportprobe {
    Fensterprobe p;
    TTextexportForm* form = nullptr;
    std::vector<std::pair<QMessageBox::Icon, QString>> meldungen;
    QString datei;

    Exportprobe() {
        const QString gruss = QString::fromUtf8("Grüße");
        for (int i = 0; i < gruss.size(); ++i) p.z.BuchstabenFeld(0, i) = {gruss[i].unicode(), 0};
        p.finde<QToolButton>("SpeedButton6")->click();  // "TXT"
        form = p.fenster->Textexport();
        form->Meldungsbox = [this](QMessageBox::Icon art, const QString& text) {
            meldungen.emplace_back(art, text);
        };
        form->Dateiwahl = [this] { return datei; };
    }
};
}  // namespace

class TextexportTest : public QObject {
    Q_OBJECT

  private slots:
    void oeffnenUndInDieZwischenablage() {
        Exportprobe e;
        QVERIFY(e.form->isVisible());
        QCOMPARE(e.form->windowTitle(), QStringLiteral("Text exportieren"));
        QCOMPARE(e.form->size(), QSize(312, 142));
        // A screen reader meets it as a window of its own, not as an area.
        QCOMPARE(QAccessible::queryAccessibleInterface(e.form)->role(), QAccessible::Dialog);
        QVERIFY(!e.p.finde<QToolButton>("SpeedButton6")->isChecked());
        QVERIFY(!e.form->markiertRBT->isEnabled());
        QVERIFY(e.form->alleSeitenRBT->isChecked());
        e.form->ExportZwabBT->click();
        // Lines keep their blanks: every line of a page has all its columns.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromUtf8("Grüße") + QString(56, u' ') + QStringLiteral("\r\n"));
        QCOMPARE(e.meldungen.back().second,
                 QString::fromUtf8("Die Zwischenablage wurde mit dem gewählten Text gefüllt."));

        // With a mark drawn the marked text is offered and chosen.
        e.p.fenster->Befehle().aMarkieren_Zeile->trigger();
        e.p.fenster->StarttimerTimer();
        e.p.fenster->ext1Click();
        QVERIFY(e.form->markiertRBT->isEnabled() && e.form->markiertRBT->isChecked());
    }

    void inEineDatei() {
        Exportprobe e;
        QTemporaryDir ordner;
        e.datei = ordner.filePath(QStringLiteral("Brief.txt"));
        e.form->aktuelleSeiteRBT->setChecked(true);
        e.form->ExportDateiBT->click();
        QFile f(e.datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Gr\xFC\xDF"
                                         "e") +
                                  QByteArray(56, ' ') + "\r\n");
        QCOMPARE(
            e.meldungen.back(),
            std::make_pair(QMessageBox::NoIcon,
                           QString::fromUtf8("Die Datei ") + e.datei +
                               QString::fromUtf8(" wurde mit dem gewählten Text geschrieben.")));
        QVERIFY(e.form->isVisible());

        // Cancelled: nothing written, nothing said.
        e.meldungen.clear();
        e.datei.clear();
        e.form->ExportDateiBT->click();
        QVERIFY(e.meldungen.empty());
        // A folder where the file would be: the reason, and no success.
        e.datei = ordner.path();
        e.form->ExportDateiBT->click();
        QCOMPARE(e.meldungen.size(), std::size_t{1});
        QCOMPARE(e.meldungen[0].first, QMessageBox::Critical);
    }

    // The open document's own file, by a link too, is not written over with its text.
    void nichtUeberDasDokumentSelbst() {
        Exportprobe e;
        QTemporaryDir ordner;
        e.p.z.Dateiname = ordner.filePath(QStringLiteral("2013-01-31 14-05-09 Brief.qxt"));
        QVERIFY(!Speichern(e.p.z, e.p.z.Dateiname));
        QFile dokument(e.p.z.Dateiname);
        QVERIFY(dokument.open(QIODevice::ReadOnly));
        const QByteArray vorher = dokument.readAll();
        dokument.close();
        QVERIFY(QFile::link(e.p.z.Dateiname, ordner.filePath(QStringLiteral("verweis.txt"))));
        for (const QString& ziel :
             {e.p.z.Dateiname, ordner.filePath(QStringLiteral("verweis.txt"))}) {
            e.meldungen.clear();
            e.datei = ziel;
            e.form->ExportDateiBT->click();
            QCOMPARE(e.meldungen.size(), std::size_t{1});
            QCOMPARE(
                e.meldungen[0],
                std::make_pair(QMessageBox::Critical,
                               QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Sie ist "
                                              "das Dokument, aus dem gelesen wird, und ginge "
                                              "dabei verloren.")
                                   .arg(ziel)));
            QVERIFY(dokument.open(QIODevice::ReadOnly));
            QCOMPARE(dokument.readAll(), vorher);
            dokument.close();
        }
    }
};

TASTROLIX_TEST_MAIN(TextexportTest)
#include "textexport_test.moc"
