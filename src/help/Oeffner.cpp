/*
 * Hands the address to QDesktopServices and returns whether it succeeded.
 */
#include "Oeffner.h"

#include <QDesktopServices>

bool Desktopoeffner::Oeffnen(const QUrl& adresse) {
    return QDesktopServices::openUrl(adresse);
}
