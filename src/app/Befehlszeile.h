#pragma once
// The program without a window, for people who keep their typed letters as files:
//   pc-tastrolix --pdf AUSGABE.pdf DOKUMENT.qxt   all pages as a PDF, as they would print
//   pc-tastrolix --txt AUSGABE.txt DOKUMENT.qxt   all pages as a text file (Windows-1252, CR LF)
//   pc-tastrolix --version                        the version
//   pc-tastrolix --help                           this list, and where the manual lies
// A document that is missing or cannot be read, an output that is the document itself, a write
// that fails and too little memory give a German message and status 2, and the output stays as
// it was. The PDF is written page by page beside its target (one line on the standard error for
// every ten pages) and takes the target's place only when it is whole; a signal to end (SIGTERM,
// SIGINT, SIGHUP) stops it after the page being written, and nothing is left behind.

#include <QStringList>
#include <optional>

// The exit status when the arguments ask for work without a window, after doing it; nothing when
// the program is to start as usual. Messages go to the standard output and error.
std::optional<int> Befehlszeile_ausfuehren(const QStringList& argumente);
