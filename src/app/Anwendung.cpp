/*
 * Sets up the application object before any window: the version is the second space-separated word
 * of the version text, German becomes the default locale, Qt's base translation is installed when
 * it is found, and the wheel filter belongs to the application; the symbol is set on its own.
 */
#include "Anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Mausrad.h"
#include "bedienteile/Programmsymbol.h"
#include "bedienteile/Zeichenschrift.h"
#include "help/logik/Programmversion.h"

void Programmsymbol_setzen() {
    QApplication::setWindowIcon(Programmsymbol());
}

void Anwendung_einrichten(QApplication& app) {
    QApplication::setApplicationVersion(GetCurrentVersion().section(u' ', 1));
    // The desktop ties the windows to the installed entry and its symbol by this name.
    QGuiApplication::setDesktopFileName(Anwendungskennung());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzer = new QTranslator(&app);
    // When no German Qt translation is found, Qt's dialogs stay in English; the translator is
    // owned by the application either way.
    if (uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(uebersetzer);
    }
    Schriften_ersetzen();
    app.installEventFilter(new Mausrad(&app));
}
