"""What Orca says while a blind typist writes on the sheet.

Started by `bildschirmleser_test.sh --orca` with Orca running beside the program and its speech
written, one utterance a line, into TASTROLIX_SPRACHPROTOKOLL. A new document is started from the
assistant and the sheet gets the keyboard; then:
- the sheet is announced by its name and the carriage's page and line, and never as read only,
  again with the line it stands on when the keyboard comes back to it from the tool buttons;
- every typed character is echoed, and a word as soon as the blank after it is typed;
- Up and Down read the line the carriage comes to, an empty one as "blank";
- Orca's review keys read the line, the word and the character at the carriage;
- Say All reads the page from the carriage line by line; Orca hands an empty line to speech as an
  empty utterance, which the speech log keeps as an empty line;
- a character struck onto another reports that cell changed, and Orca reads what stands there;
- the bell zone is announced once, the line's end on arriving and at a stroke there, a page added
  from the menu as the new page.
Orca puts the caret itself at the end of a Say All, and the carriage follows; that any caret put
by a screen reader moves the carriage is also asked through AT-SPI (setCaretOffset). Both are
checked on the status line.
Every wait has a bound. Exits with 1 and the reasons when something is wrong."""

import os
import sys

from bildschirmleser import element, fehler, fenster, kinder, warten, xdotool

PROTOKOLL = os.environ["TASTROLIX_SPRACHPROTOKOLL"]


def gesprochen():
    with open(PROTOKOLL, encoding="utf-8") as datei:
        return [zeile.rstrip("\n") for zeile in datei]


class Abschnitt:
    """What Orca says from now on."""

    def __init__(self):
        self.anfang = len(gesprochen())

    def zeilen(self):
        return gesprochen()[self.anfang:]

    def hat(self, text):
        """Whether an utterance is `text`, but for the full stop Orca may end it with."""
        return text in [z.removesuffix(".") for z in self.zeilen()]

    def enthaelt(self, text):
        return any(text in z for z in self.zeilen())


def erwarten(abschnitt, was, bedingung, sekunden=10.0):
    if not warten(bedingung, sekunden):
        fehler.append(f"{was}: Orca sagte {abschnitt.zeilen()}")
        return False
    return True


def alle(knoten):
    """The element and every element below it, shown or not (a closed menu's entries)."""
    yield knoten
    for kind in kinder(knoten):
        yield from alle(kind)


def statuswert(schreibmaschine, anfang):
    leiste = element(schreibmaschine, "frame", "Statusleiste")
    return next((k.name for k in kinder(leiste) if k.name.startswith(anfang)), None)


def tippen(text):
    """Types key by key, as a person types, and waits until Orca echoed each: a character by
    itself, a blank by the word before it (Orca's character echo leaves blanks unsaid)."""
    for i, zeichen in enumerate(text):
        abschnitt = Abschnitt()
        xdotool("type", "--delay", "0", zeichen)
        erwartet = text[:i].split(" ")[-1] if zeichen == " " else zeichen
        if not erwarten(abschnitt, f"kein Echo {erwartet!r} für {zeichen!r}",
                        lambda: abschnitt.hat(erwartet), 10):
            return False
    return True


def main():
    assistent = warten(lambda: fenster("PC-Tastrolix Assistent"), 30)
    if assistent is None:
        fehler.append("der Assistent erscheint nicht")
        return
    neu = warten(lambda: element(assistent, "push button", "Neues Dokument"))
    titel = "PC-Tastrolix -  Neues Dokument"
    abschnitt = Abschnitt()
    neu.queryAction().doAction(0)
    schreibmaschine = warten(lambda: fenster(titel), 30)
    if schreibmaschine is None:
        fehler.append(f"kein Fenster {titel!r}")
        return
    xdotool("search", "--sync", "--onlyvisible", "--name", "Neues Dokument", "windowfocus",
            "--sync")

    # The sheet is presented when it gets the keyboard: its name, its role as a text one can
    # type into, where the carriage stands.
    erwarten(abschnitt, "das Blatt wird nicht mit Seite und Zeile vorgestellt",
             lambda: abschnitt.enthaelt("Seite 1 von 1, Zeile 1"), 20)
    vorstellung = [z for z in abschnitt.zeilen() if "Blatt" in z]
    if not vorstellung:
        fehler.append(f"das Blatt wird nicht beim Namen genannt: {abschnitt.zeilen()}")

    # Character and word echo: each word is said when the blank after it is typed.
    if not tippen("Hallo Welt "):
        return

    # Two line feeds and a third line; then up over the empty line to the first.
    xdotool("key", "--delay", "200", "Return", "Return")
    if not tippen("drei"):
        return
    abschnitt = Abschnitt()
    xdotool("key", "Up")
    erwarten(abschnitt, "die leere Zeile wird nicht als leer gelesen",
             lambda: abschnitt.hat("blank"))
    abschnitt = Abschnitt()
    xdotool("key", "Up")
    erwarten(abschnitt, "die erste Zeile wird nicht gelesen",
             lambda: abschnitt.enthaelt("Hallo Welt"))

    # Say All (the keypad's plus) from the first line: every line to the page's end, the empty
    # one as an empty utterance (Orca says nothing for it, so it is checked as handed to speech).
    abschnitt = Abschnitt()
    xdotool("key", "KP_Add")
    if erwarten(abschnitt, "Alles lesen liest die Seite nicht",
                lambda: "drei" in [z.strip() for z in abschnitt.zeilen()], 20):
        zeilen = [z.strip() for z in abschnitt.zeilen()]
        erste = zeilen.index("Hallo Welt")
        if zeilen[erste:erste + 3] != ["Hallo Welt", "", "drei"]:
            fehler.append(f"Alles lesen liest {zeilen}")
    # At its end Orca puts the caret at the start of the last line it read, the page's last but
    # one (it reads up to the text's end, where the last, empty line begins): the carriage goes
    # there.
    if not warten(lambda: statuswert(schreibmaschine, "Zeilen") == "Zeilen 64 von 65", 20):
        fehler.append("nach Alles lesen steht der Wagen nicht auf der letzten Zeile: "
                      f"{statuswert(schreibmaschine, 'Zeilen')}")

    # A caret put by the screen reader moves the carriage: line 3, column 4.
    blatt = element(schreibmaschine, "text", "Blatt")
    blatt.queryText().setCaretOffset(len("Hallo Welt\n\ndre"))
    if not warten(lambda: statuswert(schreibmaschine, "Zeilen") == "Zeilen 3 von 65"
                  and statuswert(schreibmaschine, "Spalte") == "Spalte 4 von 61", 10):
        fehler.append("der Wagen folgt dem gesetzten Cursor nicht: "
                      f"{statuswert(schreibmaschine, 'Zeilen')}, "
                      f"{statuswert(schreibmaschine, 'Spalte')}")

    # A character struck onto "d": the cell is reported changed, and Orca reads what stands
    # there.
    xdotool("key", "Home")
    warten(lambda: statuswert(schreibmaschine, "Spalte") == "Spalte 1 von 61", 10)
    abschnitt = Abschnitt()
    xdotool("type", "X")
    erwarten(abschnitt, "das überschlagene Feld wird nicht gelesen", lambda: abschnitt.hat("d"))

    # On with Tab to column 41 and typing: the bell at column 51, the line's end at 61 and at
    # every stroke there.
    xdotool("key", "--delay", "100", "Tab", "Tab", "Tab", "Tab")
    warten(lambda: statuswert(schreibmaschine, "Spalte") == "Spalte 41 von 61", 10)
    abschnitt = Abschnitt()
    if not tippen("abcdefghij"):
        return
    erwarten(abschnitt, "die Klingel wird nicht angesagt",
             lambda: abschnitt.hat("Klingel, noch 11 Zeichen"))
    abschnitt = Abschnitt()
    if not tippen("klmnopqrst"):
        return
    erwarten(abschnitt, "das Zeilenende wird nicht angesagt", lambda: abschnitt.hat("Zeilenende"))
    abschnitt = Abschnitt()
    xdotool("type", "u")
    erwarten(abschnitt, "ein Anschlag am Zeilenende wird nicht angesagt",
             lambda: abschnitt.hat("Zeilenende"))

    # Orca's review keys (the keypad in the desktop layout): the line, the word and the character
    # at the carriage, which stands on the last column of "drei ... abcdefghijklmnopqrstu".
    for taste, was, erwartet in (("KP_8", "die Zeile", None),
                                 ("KP_5", "das Wort", "abcdefghijklmnopqrstu"),
                                 ("KP_2", "das Zeichen", "u")):
        abschnitt = Abschnitt()
        xdotool("key", taste)
        if erwartet is None:
            erwarten(abschnitt, f"{taste} liest {was} nicht", lambda: any(
                z.split() == ["drei", "abcdefghijklmnopqrstu"] for z in abschnitt.zeilen()))
        else:
            erwarten(abschnitt, f"{taste} liest {was} nicht", lambda: abschnitt.hat(erwartet))

    # Away to the tool buttons and back: the sheet is presented again where the carriage stands now.
    abschnitt = Abschnitt()
    xdotool("key", "ctrl+Tab")
    if erwarten(abschnitt, "Strg+Tab führt nicht zu den Knöpfen",
                lambda: abschnitt.enthaelt("Farbband schwarz")):
        abschnitt = Abschnitt()
        xdotool("key", "Escape")
        erwarten(abschnitt, "zurück auf dem Blatt fehlen Seite und Zeile",
                 lambda: abschnitt.hat("Seite 1 von 1, Zeile 3"))

    # A page added from the menu "Steuerung": the new sheet is announced.
    eintrag = warten(lambda: next((k for k in alle(schreibmaschine) if k.getRoleName() == "menu item"
                                   and k.name == "Seite hinzufügen"), None))
    if eintrag is None:
        fehler.append("kein Menüeintrag 'Seite hinzufügen'")
    else:
        abschnitt = Abschnitt()
        eintrag.queryAction().doAction(0)
        erwarten(abschnitt, "die neue Seite wird nicht angesagt",
                 lambda: abschnitt.hat("Seite 2 von 2"))

    alles = gesprochen()
    if sum(z.startswith("Klingel") for z in alles) != 1:
        fehler.append(f"die Klingel wird nicht genau einmal angesagt: {alles}")
    nur_lesbar = [z for z in alles if "read only" in z or "schreibgeschützt" in z]
    if nur_lesbar:
        fehler.append(f"das Blatt heißt schreibgeschützt: {nur_lesbar}")


if __name__ == "__main__":
    main()
    for f in fehler:
        print(f)
    sys.exit(1 if fehler else 0)
