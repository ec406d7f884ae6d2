// The comparison of the start benchmark: a minimal Qt main window with a menu bar, a tool bar
// and a status bar, which reports its first painted window the way the program does
// (src/app/Erstes_Bild.h).

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/Erstes_Bild.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Erstes_Bild_melden(app);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Hauptfenster"));
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* oeffnen = datei->addAction(fenster.style()->standardIcon(QStyle::SP_DialogOpenButton),
                                        QStringLiteral("Öffnen"));
    QAction* speichern = datei->addAction(
        fenster.style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Speichern"));
    datei->addSeparator();
    datei->addAction(QStringLiteral("Beenden"), &app, &QApplication::quit);
    fenster.menuBar()
        ->addMenu(QStringLiteral("&Bearbeiten"))
        ->addAction(QStringLiteral("Kopieren"));
    fenster.menuBar()->addMenu(QStringLiteral("&Hilfe"))->addAction(QStringLiteral("Über"));
    QToolBar* leiste = fenster.addToolBar(QStringLiteral("Werkzeuge"));
    leiste->addAction(oeffnen);
    leiste->addAction(speichern);
    fenster.setCentralWidget(new QLabel(QStringLiteral("Ein Fenster zum Vergleich")));
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    fenster.resize(634, 554);
    fenster.show();
    return QApplication::exec();
}
