#pragma once
// The program without a window, for people who keep their typed letters as files:
//   pc-tastrolix --pdf AUSGABE.pdf DOKUMENT.qxt   all pages as a PDF, as they would print
//   pc-tastrolix --txt AUSGABE.txt DOKUMENT.qxt   all pages as a text file (Windows-1252, CR LF)
//   pc-tastrolix --version                        the version
//   pc-tastrolix --help                           this list, and where the manual lies
// A document that is missing or cannot be read gives a German message and a non-zero status,
// and nothing is written.

#include <QStringList>
#include <optional>

// The exit status when the arguments ask for work without a window, after doing it; nothing when
// the program is to start as usual. Messages go to the standard output and error.
std::optional<int> Befehlszeile_ausfuehren(const QStringList& argumente);

// Work on the command line needs no screen: called before the application object is made, it
// chooses the platform without a screen when there are arguments, unless the user chose a
// platform. So --help, --pdf and --txt work on a machine without a display.
void Bildschirm_fuer_Befehlszeile(int argc);
