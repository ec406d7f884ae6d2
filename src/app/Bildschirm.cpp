/*
 * Holds back Qt's messages while the platform is being reached. A fatal message ends the program
 * at once with the German text and status 2. Every other message is collected, and only printed
 * once Bildschirm_gefunden has removed the handler.
 */
#include "Bildschirm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {
// Qt's own messages while it reaches for the screen: when it fails they only repeat, in English,
// what the German message says.
QStringList Zurueckgehalten;

void Beim_Bildschirmstart(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    if (art == QtFatalMsg) {
        std::fprintf(stderr, "PC-Tastrolix: %s\n", Meldung_kein_Bildschirm());
        // std::_Exit ends the process without running exit handlers or static destructors.
        std::_Exit(2);
    }
    const QString kategorie = QString::fromUtf8(kontext.category ? kontext.category : "");
    // A message without a category, or of the default one, is kept as its plain text; any other is
    // kept as "category: text".
    Zurueckgehalten << (kategorie.isEmpty() || kategorie == QStringLiteral("default")
                            ? text
                            : kategorie + QStringLiteral(": ") + text);
}
}  // namespace

const char* Meldung_kein_Bildschirm() {
    return "Es ist kein Bildschirm erreichbar; die Fenster von PC-Tastrolix brauchen eine "
           "grafische Anzeige. Ohne Anzeige schreibt es Dokumente mit --pdf oder --txt in "
           "Dateien (siehe pc-tastrolix --help).";
}

void Bildschirm_waehlen(int argc) {
    if (argc >= 2) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Beim_Bildschirmstart);
}

void Bildschirm_gefunden() {
    // Qt's default handler comes back first, so the held messages printed below and all later ones
    // take Qt's usual way.
    qInstallMessageHandler(nullptr);
    for (const QString& text : std::as_const(Zurueckgehalten)) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    Zurueckgehalten.clear();
}
