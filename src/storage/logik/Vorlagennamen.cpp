/*
 * Decides whether the name field's text counts as a template name.
 */
#include "Vorlagennamen.h"

bool Ist_Vorlagenname(const QString& eingabe) {
    return !eingabe.isEmpty() && eingabe != QStringLiteral(" ");
}
