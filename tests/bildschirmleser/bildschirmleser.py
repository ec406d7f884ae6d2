"""What a screen reader gets from PC-Tastrolix, asked through AT-SPI as Orca would ask it.

Started by bildschirmleser_test.sh with the program running on a private X server. A new user
starts a document from the assistant, types, and presses Alt with a letter. Checked: both windows
are announced as windows with their captions; the status line is read by its values, and follows
the typing; Alt with a letter types nothing; no element is named by an internal identifier.
Then the sheet itself: after "Hallo Welt", Enter and "zweite Zeile" in red it reads both lines,
the caret stands at the end of the second, the line at the caret is "zweite Zeile", its
characters are red, and every stroke, a blank too, was reported at once as its character inserted
and the caret moved.
Exits with 1 and the reasons when something is wrong."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Names made for the program's code rather than for a person: "Label24", "SpeedButton2",
# "Steuerungs_Label", "LSpalte".
BEZEICHNER = re.compile(r"_|[a-zäöüß][A-ZÄÖÜ]|^[A-ZÄÖÜ]{2}[a-zäöüß]|^[A-Za-z]+[0-9]+$")

fehler = []


def warten(bedingung, sekunden=20.0):
    """The first true value of bedingung() within the time, else None."""
    ende = time.monotonic() + sekunden
    while True:
        # Events reach their listeners while the main context runs.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            wert = bedingung()
        except Exception:  # elements come and go while windows change
            wert = None
        if wert or time.monotonic() > ende:
            return wert
        time.sleep(0.1)


def kinder(knoten):
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield kind


def gezeigte(knoten):
    """The element and every showing element below it."""
    yield knoten
    for kind in kinder(knoten):
        if kind.getState().contains(pyatspi.STATE_SHOWING):
            yield from gezeigte(kind)


def programm():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in kinder(desktop) if a.name == "PC-Tastrolix"), None)


def fenster(titel):
    app = programm()
    if app is None:
        return None
    return next((f for f in kinder(app)
                 if f.name == titel and f.getState().contains(pyatspi.STATE_SHOWING)), None)


def element(oben, rolle, name):
    return next((k for k in gezeigte(oben) if k.getRoleName() == rolle and k.name == name), None)


def als_fenster_angesagt(f, titel):
    if f is None:
        fehler.append(f"kein Fenster {titel!r}")
        return False
    if f.getRoleName() != "frame":
        fehler.append(f"{titel!r} erscheint als {f.getRoleName()!r}, nicht als Fenster (frame)")
    return True


def keine_bezeichner(f):
    for k in gezeigte(f):
        if BEZEICHNER.search(k.name):
            fehler.append(f"{k.getRoleName()} heißt {k.name!r}: ein Bezeichner, kein Wort")


def statuszeile(f):
    leiste = element(f, "frame", "Statusleiste")
    return [k.name for k in kinder(leiste) if k.getRoleName() == "label"] if leiste else None


def xdotool(*worte):
    subprocess.run(["xdotool", *worte], check=True, timeout=20)


def zeilen(blatt):
    text = blatt.queryText()
    return text.getText(0, text.characterCount).split("\n")


def attribute(text, stelle):
    """The text attributes at a place as a dictionary."""
    werte = text.getAttributes(stelle)[0]
    if isinstance(werte, dict):
        return werte
    return dict(paar.split(":", 1) for paar in werte.split(";") if ":" in paar)


def blatt_pruefen(schreibmaschine):
    blatt = warten(lambda: element(schreibmaschine, "text", "Blatt"))
    if blatt is None:
        namen = [(k.getRoleName(), k.name) for k in gezeigte(schreibmaschine) if "Blatt" in k.name]
        fehler.append(f"das Blatt erscheint nicht als Text namens 'Blatt', sondern {namen}")
        return
    # A text one can type into, of many lines, that takes the keyboard.
    zustand = blatt.getState()
    for art, soll in ((pyatspi.STATE_EDITABLE, True), (pyatspi.STATE_READ_ONLY, False),
                      (pyatspi.STATE_MULTI_LINE, True), (pyatspi.STATE_FOCUSABLE, True)):
        if zustand.contains(art) != soll:
            fehler.append(f"das Blatt ist {'nicht ' if soll else ''}{art}")
    # The keyboard rests on the sheet: a screen reader follows the caret there.
    if not warten(lambda: blatt.getState().contains(pyatspi.STATE_FOCUSED), 10):
        fehler.append("das Blatt hat nicht den Fokus, obwohl dort geschrieben wird")
    wagen = []  # the caret places reported, in order
    pyatspi.Registry.registerEventListener(
        lambda e: wagen.append(e.detail1) if e.source.name == "Blatt" else None,
        "object:text-caret-moved")
    aenderungen = []  # (insert or delete, place, text)
    pyatspi.Registry.registerEventListener(
        lambda e: aenderungen.append((e.type.minor, e.detail1, e.any_data))
        if e.source.name == "Blatt" else None,
        "object:text-changed")
    # The program learns of the listener on its own time: End and Home move the carriage until
    # the first report arrives.
    if not warten(lambda: xdotool("key", "End", "Home") or wagen, 10):
        fehler.append("kein Bericht über den Wagen nach Ende und Pos1")
        return
    # A fresh line below "Haus", then the two lines, the second in red (Strg+3).
    xdotool("key", "Return")
    warten(lambda: blatt.queryText().caretOffset == 5, 5)
    wagen.clear()
    aenderungen.clear()
    xdotool("type", "--delay", "40", "Hallo Welt")
    xdotool("key", "Return", "ctrl+3")
    xdotool("type", "--delay", "40", "zweite Zeile")
    erwartet = ["Haus", "Hallo Welt", "zweite Zeile"]
    if not warten(lambda: zeilen(blatt)[:3] == erwartet, 10):
        fehler.append(f"das Blatt liest sich {zeilen(blatt)[:4]}, erwartet {erwartet}")
        return
    text = blatt.queryText()
    ende_zweite = len("Haus\nHallo Welt\nzweite Zeile")
    if text.caretOffset != ende_zweite:
        fehler.append(f"der Wagen steht bei {text.caretOffset}, erwartet {ende_zweite}")
    zeile = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    if zeile.rstrip("\n") != "zweite Zeile":
        fehler.append(f"die Zeile am Wagen liest sich {zeile!r}")
    anfang = len("Haus\nHallo Welt\n")
    for stelle in range(anfang, ende_zweite):
        a = attribute(text, stelle)
        if a.get("fg-color") != "255,0,0":
            fehler.append(f"Zeichen {stelle} der zweiten Zeile hat {a}, nicht rot")
            break
    if attribute(text, anfang - 2).get("fg-color") != "0,0,0":
        fehler.append(f"'Hallo Welt' ist nicht schwarz: {attribute(text, anfang - 2)}")
    # Every stroke moves the carriage one cell on, a blank after a word too: the blanks up to the
    # carriage belong to its line.
    nach_strichen = list(range(6, 17)) + [anfang + i for i in range(1, 13)]
    if not warten(lambda: folgt(nach_strichen, wagen), 10):
        fehler.append(f"Wagenberichte {wagen}, erwartet der Reihe nach {nach_strichen}")
    # Each stroke was reported as its character inserted where it was struck, a blank at once.
    getippt = list("Hallo Welt") + list("zweite Zeile")
    warten(lambda: len([a for a in aenderungen if a[0] == "insert"]) >= len(getippt), 10)
    eingefuegt = [t for art, _, t in aenderungen if art == "insert"]
    if eingefuegt != getippt or any(a == "delete" for a, _, _ in aenderungen):
        fehler.append(f"Textänderungen {aenderungen}")
    # Backspace takes the last "e" away again: reported as removed there.
    aenderungen.clear()
    xdotool("key", "BackSpace")
    if not warten(lambda: ("delete", ende_zweite - 1, "e") in aenderungen, 10):
        fehler.append(f"nach der Rücktaste {aenderungen}, erwartet 'e' entfernt")


def folgt(erwartet, gemeldet):
    """Whether the places of `erwartet` were reported in this order (others may come between)."""
    rest = iter(gemeldet)
    return all(any(g == e for g in rest) for e in erwartet)


def main():
    assistent = warten(lambda: fenster("PC-Tastrolix Assistent"))
    if not als_fenster_angesagt(assistent, "PC-Tastrolix Assistent"):
        return
    keine_bezeichner(assistent)

    neu = warten(lambda: element(assistent, "push button", "Neues Dokument"))
    if neu is None:
        fehler.append("kein Knopf 'Neues Dokument'")
        return
    neu.queryAction().doAction(0)
    titel = "PC-Tastrolix -  Neues Dokument"
    schreibmaschine = warten(lambda: fenster(titel))
    if not als_fenster_angesagt(schreibmaschine, titel):
        return

    xdotool("search", "--sync", "--onlyvisible", "--name", "Neues Dokument", "windowfocus",
            "--sync")
    xdotool("type", "--delay", "40", "Haus")
    erwartet = ["Spalte 5 von 61", "Zeilen 1 von 65", "Seite 1 von 1", "Zeichen 4 von 3840",
                "Bearbeitungszeit: 00:00", ""]
    if not warten(lambda: statuszeile(schreibmaschine) == erwartet, 10):
        fehler.append(f"die Statuszeile liest sich {statuszeile(schreibmaschine)}, "
                      f"erwartet {erwartet}")

    # Alt with a letter that names no menu: nothing is typed.
    xdotool("key", "alt+q")
    xdotool("key", "Escape")  # in case a menu opened after all
    time.sleep(0.5)
    if statuszeile(schreibmaschine) != erwartet:
        fehler.append(f"nach Alt+Q liest sich die Statuszeile {statuszeile(schreibmaschine)}")
    keine_bezeichner(schreibmaschine)
    blatt_pruefen(schreibmaschine)


if __name__ == "__main__":
    main()
    for f in fehler:
        print(f)
    sys.exit(1 if fehler else 0)
