#include "Fensterbilder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/Programmfenster.h"
#include "assistant/TVorlageneditor.h"
#include "ausgabe/TTextexportForm.h"
#include "model/Dokument.h"
#include "sound/TSoundeinstellungen.h"
#include "sound/logik/Soundregeln.h"
#include "storage/TVorlagen_Dialog.h"
#include "storage/TZwischenspeicher_Dialog.h"
#include "storage/logik/Dateifehler.h"
#include "storage/logik/Dokumentdatei.h"
#include "storage/logik/Dokumentnamen.h"
#include "window/Schreibflaeche.h"

namespace {
// The pictures make no sound.
struct Stille : Soundausgabe {
    void abspielen(int, std::uint16_t) override {}
    void Wagenruecklauf_abspielen(int, std::uint16_t) override {}
};

void Warten() {
    QTest::qWait(450);  // the sheet comes back once the window's size has settled
}

// With an alpha channel, so that the PDF keeps the picture's pixels as they are.
QImage Bild_von(QWidget& fenster) {
    QApplication::processEvents();
    return fenster.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The first `zeilen` lines of the sheet from its first column up to column `spalten`, as the
// sheet's picture shows them.
QImage Zeilen_von(TTastrolix& fenster, const Zustand& z, int zeilen, int spalten) {
    QApplication::processEvents();
    auto* blatt = fenster.findChild<Schreibflaeche*>(QStringLiteral("Schreibflaeche"));
    if (!blatt) return {};
    const QImage& bild = blatt->Bild();
    const qreal dpr = bild.devicePixelRatio();
    const Blattgeometrie& g = z.Geometrie;
    const QRect logisch(QPoint(g.Spalten_X[0] - 8, g.Zeilen_Y[0] - 8),
                        QPoint(g.Spalten_X[static_cast<std::size_t>(spalten)],
                               g.Zeilen_Y[static_cast<std::size_t>(zeilen)] + 8));
    QImage ausschnitt =
        bild.copy(QRect(qRound(logisch.left() * dpr), qRound(logisch.top() * dpr),
                        qRound(logisch.width() * dpr), qRound(logisch.height() * dpr)))
            .convertToFormat(QImage::Format_ARGB32);
    ausschnitt.setDevicePixelRatio(dpr);
    return ausschnitt;
}

// A few documents, a few days apart, for the assistant's list.
void Dokumente_anlegen(const QString& ordner) {
    Zustand z;
    Standardseite_einrichten(z);
    const QByteArray bytes = Dokument_Bytes(z);
    QDir().mkpath(ordner);
    const QDateTime erster(QDate(2026, 3, 2), QTime(9, 15));
    const char* namen[] = {" Einkaufsliste", " Brief an die Vermieterin", " Gedicht"};
    for (int i = 0; i < 3; ++i) {
        const QString pfad =
            Freier_datierter_Pfad(ordner, erster.addDays(i * 3), QLatin1String(namen[i]));
        // A document that cannot be written is simply missing from the picture.
        (void)Datei_schreiben(pfad, bytes);
    }
}

// Types `text` line by line; every line break is the Enter key.
void Tippen(TTastrolix& fenster, const QString& text) {
    const QStringList zeilen = text.split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0) QTest::keyClick(&fenster, Qt::Key_Return);
        QTest::keyClicks(&fenster, zeilen[i]);
    }
}

void Farbband(TTastrolix& fenster, Qt::Key ziffer) {
    QTest::keyClick(&fenster, ziffer, Qt::ControlModifier);
}

void Seite_des_Assistenten(TAssistent& assistent, const QString& name) {
    auto* register_ = assistent.findChild<QTabWidget*>(QStringLiteral("RegisterFeld"));
    for (int i = 0; register_ && i < register_->count(); ++i) {
        if (register_->tabText(i).remove(u'&') == name) register_->setCurrentIndex(i);
    }
    QApplication::processEvents();
}
}  // namespace

QMap<QString, QImage> Fensterbilder_aufnehmen(const QString& benutzerdateien) {
    QMap<QString, QImage> bilder;
    QTemporaryDir heim;
    const QString dokumente = heim.path() + QStringLiteral("/Dokumente");
    Dokumente_anlegen(dokumente + QStringLiteral("/PC-Tastrolix/Dokumente/Meine Dokumente"));

    Zustand z;
    Stille ton;
    Programmfenster f(z, ton, Ordnerquellen{dokumente, {benutzerdateien}, {}});
    f.Assistent.show();
    for (auto* baum : f.Assistent.findChildren<QTreeWidget*>()) baum->expandAll();
    QApplication::processEvents();
    bilder[QStringLiteral("bild:assistent")] = Bild_von(f.Assistent);
    Seite_des_Assistenten(f.Assistent, QStringLiteral("Vorlage erstellen"));
    bilder[QStringLiteral("bild:vorlage-erstellen")] = Bild_von(f.Assistent);
    if (auto* editor = f.Assistent.findChild<TVorlageneditor*>()) {
        editor->Vorlage_Speichern_ButtonClick();
        if (TVorlagen_Dialog* dialog = editor->Dialog()) {
            dialog->Name_edit->setText(QStringLiteral("Brief mit breitem Rand"));
            bilder[QStringLiteral("bild:vorlage-speichern")] = Bild_von(*dialog);
            dialog->close();
        }
    }
    Seite_des_Assistenten(f.Assistent, QStringLiteral("Einstellungen"));
    bilder[QStringLiteral("bild:einstellungen")] = Bild_von(f.Assistent);
    Seite_des_Assistenten(f.Assistent, QStringLiteral("Dokumente"));

    // A new document from the standard template, with a few lines in three colours.
    f.Assistent.SpeedButton2Click();
    TTastrolix& t = f.Tastrolix;
    t.resize(1100, 760);
    Warten();
    Tippen(t, QStringLiteral("Liebe Leserin, lieber Leser,\n\n"));
    Tippen(t, QStringLiteral("jede Taste setzt ein Zeichen aufs Papier.\n"));
    Farbband(t, Qt::Key_3);
    Tippen(t, QStringLiteral("Das rote Farbband hebt hervor,"));
    Farbband(t, Qt::Key_2);
    Tippen(t, QStringLiteral(" das blaue schreibt Notizen.\n"));
    Farbband(t, Qt::Key_1);
    Tippen(t, QStringLiteral("Viel Freude beim Schreiben!"));
    Warten();
    bilder[QStringLiteral("bild:schreibmaschine")] = Bild_von(t);
    // The typed lines on the sheet, without and with "Schriftbild wie auf Papier".
    for (const bool schriftbild : {false, true}) {
        z.Schriftbild_Papier = schriftbild;
        t.zeichne_mit_timer();
        Warten();
        bilder[schriftbild ? QStringLiteral("bild:schriftbild-an")
                           : QStringLiteral("bild:schriftbild-aus")] = Zeilen_von(t, z, 6, 46);
    }
    z.Schriftbild_Papier = false;
    t.zeichne_mit_timer();
    Warten();
    for (QToolButton* knopf : t.findChildren<QToolButton*>()) {
        if (!knopf->objectName().isEmpty() && knopf->isVisible()) {
            bilder[QStringLiteral("knopf:") + knopf->objectName()] = Bild_von(*knopf);
        }
    }

    // An interim save of the timer, chosen in the restore dialog.
    t.SpeichertimerTimer();
    TZwischenspeicher_Dialog* laden = t.Zwischenspeicher_Dialog();
    laden->show();
    laden->Pfad_Liste->expandAll();
    for (QTreeWidgetItemIterator it(laden->Pfad_Liste); *it; ++it) {
        if ((*it)->childCount() == 0) laden->Pfad_Liste->setCurrentItem(*it);
    }
    bilder[QStringLiteral("bild:datei-laden")] = Bild_von(*laden);
    laden->hide();

    t.Befehle().ext1->trigger();
    bilder[QStringLiteral("bild:textexport")] = Bild_von(*t.Textexport());
    t.Textexport()->close();
    t.Befehle().Laustaerke1->trigger();
    if (auto* klang = t.findChild<TSoundeinstellungen*>()) {
        bilder[QStringLiteral("bild:klang")] = Bild_von(*klang);
        klang->close();
    }
    f.Speicherdialog_klein.Zeigen();
    bilder[QStringLiteral("bild:speichern")] = Bild_von(f.Speicherdialog_klein);
    f.Speicherdialog_klein.hide();
    t.Befehle().Programminformationen1->trigger();
    bilder[QStringLiteral("bild:programminformationen")] = Bild_von(f.Hilfe_.Programminformationen);
    f.Hilfe_.Programminformationen.close();

    // The run leaves nothing behind: the temporary folder goes with the windows' settings.
    f.Ohne_Fragen_beenden();
    return bilder;
}
