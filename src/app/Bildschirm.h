#pragma once
// The screen, chosen before the application object is made. Work on the command line needs none:
// with arguments the platform without a screen is taken, whatever QT_QPA_PLATFORM says, so that
// --pdf, --txt and --help work in a cron job or an SSH session. The windows need one: when Qt can
// reach no screen, the program ends with a German message and status 2 instead of Qt's abort.

// Call before the application object is made.
void Bildschirm_waehlen(int argc);

// Call once the application object stands: the screen was reached; Qt's messages on the way
// there, held back until now, go to the standard error.
void Bildschirm_gefunden();

// The message when no screen can be reached.
const char* Meldung_kein_Bildschirm();
