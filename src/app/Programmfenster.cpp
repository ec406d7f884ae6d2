#include "Programmfenster.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "app/Anwendung.h"
#include "app/Signalende.h"

namespace {
// Ends an event loop once a window has been painted.
class Gemalt : public QObject {
  public:
    Gemalt(QWidget& fenster, QEventLoop& schleife) : fenster_(fenster), schleife_(schleife) {
        fenster_.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == &fenster_ && ereignis->type() == QEvent::Paint) {
            fenster_.removeEventFilter(this);
            // Queued: the painting and its way to the screen finish first.
            QMetaObject::invokeMethod(&schleife_, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& fenster_;
    QEventLoop& schleife_;
};

// Shows the window and runs the event loop until it has been painted, at most a second (a screen
// may never show it). No input is handled meanwhile: the other windows are not there yet. A
// signal to end, or a message of the start that is answered by one, ends the wait at once.
void Zeigen_und_malen_lassen(QWidget& fenster) {
    if (Ende_verlangt()) return;
    fenster.show();
    QEventLoop schleife;
    Gemalt gemalt(fenster, schleife);
    QTimer::singleShot(1000, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

Programmfenster::Programmfenster(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen,
                                 const Vorlauf& vorlauf)
    : Assistent(
          z, ton, quellen, nullptr,
          vorlauf ? TAssistent::Seitenaufbau::erst_die_gezeigte : TAssistent::Seitenaufbau::alle),
      vorlauf_(vorlauf, Assistent),
      Tastrolix(z, ton),
      Speicherdialog_klein(z, &Tastrolix),
      Hilfe_(quellen.Handbuecher, Desktop) {
    Assistent.Schreibmaschine_setzen(&Tastrolix);
    Tastrolix.Speicherdialog_setzen(&Speicherdialog_klein);
    Tastrolix.Hilfe_setzen(&Hilfe_);
    QObject::connect(&Speicherdialog_klein, &TSpeicherdialog_klein::Dokument_verlassen, &Assistent,
                     &QWidget::show);
    QObject::connect(&Assistent, &TAssistent::Schriftbild_geaendert, &Tastrolix,
                     [this] { Tastrolix.zeichne_mit_timer(); });
    Tastrolix.setAttribute(Qt::WA_QuitOnClose, false);
    Speicherdialog_klein.setAttribute(Qt::WA_QuitOnClose, false);
    Hilfe_.Programminformationen.setAttribute(Qt::WA_QuitOnClose, false);
}

void Programmfenster::Ohne_Fragen_beenden() {
    if (beendet_) return;
    beendet_ = true;
    const bool dokument_offen = Tastrolix.isVisible();
    // Whatever was typed since the last interim save goes into one more, which the next start
    // offers to restore.
    if (dokument_offen) {
        if (const Dateifehler fehler = Tastrolix.Zwischenspeichern_ohne_Fragen()) {
            std::fprintf(stderr, "PC-Tastrolix: %s\n", qPrintable(*fehler));
        }
    }
    Assistent.Ohne_Fragen_beenden(dokument_offen);
    // Leaves every event loop, a message box's too; the windows go with the program.
    QCoreApplication::exit(0);
}

int Programm_ausfuehren(Zustand& z, Soundausgabe& ton, const Ordnerquellen& quellen,
                        const std::function<void()>& nach_dem_ersten_Bild) {
    Signalende signale;
    Programmfenster* fenster = nullptr;
    QObject::connect(&signale, &Signalende::Ende_angefordert, [&fenster] {
        if (fenster) {
            fenster->Ohne_Fragen_beenden();
        } else {
            // The windows are still being made: every loop that runs meanwhile ends at once, and
            // the end follows as soon as they are there.
            QCoreApplication::exit(0);
        }
    });
    Programmfenster f(z, ton, quellen, [&nach_dem_ersten_Bild](TAssistent& assistent) {
        Zeigen_und_malen_lassen(assistent);
        // A run that is to end makes nothing more for later (the sound player among it).
        if (Ende_verlangt()) return;
        if (nach_dem_ersten_Bild) nach_dem_ersten_Bild();
        Programmsymbol_setzen();
    });
    fenster = &f;
    if (!Ende_verlangt()) f.Assistent.show();
    // A signal while the windows were made, or while a message of the start was on screen: that
    // message's loop has ended, but the main loop would start afresh and never hear of it.
    if (Ende_verlangt()) {
        f.Ohne_Fragen_beenden();
        return 0;
    }
    return QApplication::exec();
}
