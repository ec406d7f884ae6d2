#pragma once
// The name the template save dialog asks for: what counts as a name, and the dialog's texts.

#include <QString>

inline const QString Meldung_Vorlagenname_fehlt =
    QStringLiteral("Bitte geben Sie der Vorlage einen Namen!");
inline const QString Frage_Vorlage_ueberschreiben =
    QString::fromUtf8("Wollen Sie die vorhandene Vorlage überschreiben?");

// The name field's text as a template name: empty or a single blank is no name (nothing).
bool Ist_Vorlagenname(const QString& eingabe);
