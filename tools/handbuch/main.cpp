// Makes the user manual: handbuch QUELLE.md ZIEL.pdf BENUTZERDATEIEN
// The Markdown source is set as a PDF with the program's own pictures, taken from its windows on
// the offscreen platform (BENUTZERDATEIEN: the starter tree "UserFiles/PC-Tastrolix").

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "Fensterbilder.h"
#include "Handbuchsatz.h"
#include "app/Anwendung.h"

int main(int argc, char* argv[]) {
    // No screen is needed: the windows are shown on one of 1120 x 780 pixels, which the pictures
    // take at twice the resolution for print.
    QTemporaryDir ordner;
    const QString bildschirm = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile beschreibung(bildschirm);
    if (!beschreibung.open(QIODevice::WriteOnly) ||
        beschreibung.write(R"({"screens": [{"name": "Handbuch", "x": 0, "y": 0,)"
                           R"( "width": 2240, "height": 1560, "logicalDpi": 96}]})") < 0 ||
        !beschreibung.flush()) {
        std::fprintf(stderr, "handbuch: %s\n", qPrintable(beschreibung.errorString()));
        return 1;
    }
    beschreibung.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(bildschirm));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("Aufruf: handbuch QUELLE.md ZIEL.pdf BENUTZERDATEIEN\n", stderr);
        return 2;
    }
    Anwendung_einrichten(app);
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "handbuch: %s: %s\n", argv[1], qPrintable(quelle.errorString()));
        return 1;
    }
    const QString markdown = QString::fromUtf8(quelle.readAll());
    const QStringList probleme =
        Handbuch_setzen(markdown, Fensterbilder_aufnehmen(QString::fromLocal8Bit(argv[3])),
                        QString::fromLocal8Bit(argv[2]));
    for (const QString& problem : probleme) {
        std::fprintf(stderr, "handbuch: %s\n", qPrintable(problem));
    }
    return probleme.isEmpty() ? 0 : 1;
}
