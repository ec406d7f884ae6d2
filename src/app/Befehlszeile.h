#pragma once
// The program without a window, for people who keep their typed letters as files:
//   pc-tastrolix --pdf AUSGABE.pdf DOKUMENT.qxt   all pages as a PDF, as they would print
//   pc-tastrolix --png ORDNER DOKUMENT.qxt        every page as a PNG picture of the PDF's paper
//   pc-tastrolix --txt AUSGABE.txt DOKUMENT.qxt   all pages as a text file (Windows-1252, CR LF)
//   pc-tastrolix --version                        the version
//   pc-tastrolix --help                           this list, and where the manual lies
// A document that is missing or cannot be read, an output that is the document itself, a write
// that fails (with the reason: a full disk, a read-only one, ...) and too little memory give a
// German message and status 2, and the output stays as it was. So does a name whose bytes are not
// UTF-8: Qt would read it as another name, and no other file than the one named is ever read or
// written. The PDF and the text are written page by page beside their target (for the PDF and
// the pictures one line on the standard error for every ten pages) and take the target's place
// only when they are whole; the pictures take their places together once all are whole. A signal
// to end (SIGTERM, SIGINT, SIGHUP) stops them after the page being written, and nothing is left
// behind. The PDF and the pictures are drawn as the user's stored settings say.

#include <QByteArray>
#include <QList>
#include <optional>

// The exit status when the arguments (byte for byte as the system handed them over, the program's
// name first) ask for work without a window, after doing it; nothing when the program is to start
// as usual. Messages go to the standard output and error.
std::optional<int> Befehlszeile_ausfuehren(const QList<QByteArray>& argumente);
