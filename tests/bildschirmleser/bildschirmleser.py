"""What a screen reader gets from PC-Tastrolix, asked through AT-SPI as Orca would ask it.

Started by bildschirmleser_test.sh with the program running on a private X server. A new user
starts a document from the assistant, types, and presses Alt with a letter. Checked: both windows
are announced as windows with their captions; the status line is read by its values, and follows
the typing; Alt with a letter types nothing; no element is named by an internal identifier.
Exits with 1 and the reasons when something is wrong."""

import re
import subprocess
import sys
import time

import pyatspi

# Names made for the program's code rather than for a person: "Label24", "SpeedButton2",
# "Steuerungs_Label", "LSpalte".
BEZEICHNER = re.compile(r"_|[a-zäöüß][A-ZÄÖÜ]|^[A-ZÄÖÜ]{2}[a-zäöüß]|^[A-Za-z]+[0-9]+$")

fehler = []


def warten(bedingung, sekunden=20.0):
    """The first true value of bedingung() within the time, else None."""
    ende = time.monotonic() + sekunden
    while True:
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


if __name__ == "__main__":
    main()
    for f in fehler:
        print(f)
    sys.exit(1 if fehler else 0)
