// Writes the program's symbol for the desktop: tastrolix_symbol ORDNER KENNUNG
// makes ORDNER/hicolor/<n>x<n>/apps/KENNUNG.png for each size a desktop's icon theme asks for.

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "bedienteile/Programmsymbol.h"

int main(int argc, char* argv[]) {
    // Must be set before QGuiApplication is constructed, because the platform plugin is chosen
    // then; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("Aufruf: tastrolix_symbol ORDNER KENNUNG\n", stderr);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const QString kennung = QString::fromLocal8Bit(argv[2]);
    for (const int groesse : Symbolgroessen) {
        const QString groessenordner =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(ordner).arg(groesse);
        QImageWriter png(groessenordner + u'/' + kennung + QStringLiteral(".png"), "png");
        // mkpath creates any missing parent folders and also succeeds if they already exist; the
        // write is only tried after it, and the first failure ends the run with exit code 1,
        // leaving any sizes already written in place.
        if (!QDir().mkpath(groessenordner) || !png.write(Programmsymbol(groesse))) {
            std::fprintf(stderr, "tastrolix_symbol: %s: %s\n", qPrintable(png.fileName()),
                         qPrintable(png.errorString()));
            return 1;
        }
    }
    return 0;
}
