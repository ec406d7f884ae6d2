"""The program's end with a sound server that accepts the connection and never answers.

Started by tonstillstand_ende_test.sh through the screen reader's harness, with the program on
a private X server whose sound library hangs in its connect. Once the sound server has been
reached, one of two ends (TASTROLIX_FALL):
- "beenden": the button "Programm beenden" is pressed through AT-SPI, as a person's click would;
- "dokument": a new document is started and typed into, and SIGTERM sent, as at a logout.
The program must be gone within two seconds, with the settings written, and with the document's
text in an interim save for the next start (typing did not wait on the sound either).
Exits with 1 and the reason when something is wrong."""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

PID = int(os.environ["TASTROLIX_PID"])
VERBINDUNGEN = os.environ["TASTROLIX_TONSERVER_VERBINDUNGEN"]
FALL = os.environ["TASTROLIX_FALL"]
BAUM = os.path.join(os.environ["HOME"], "Documents", "PC-Tastrolix")
GRENZE_S = 2.0


def warten(bedingung, sekunden=30.0):
    ende = time.monotonic() + sekunden
    while True:
        try:
            wert = bedingung()
        except Exception:  # elements come and go while windows are made
            wert = None
        if wert or time.monotonic() > ende:
            return wert
        time.sleep(0.05)


def kinder(knoten):
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield kind


def knopf(knoten, name):
    if knoten.getRole() == pyatspi.ROLE_PUSH_BUTTON and knoten.name == name and \
            knoten.getState().contains(pyatspi.STATE_SHOWING):
        return knoten
    for kind in kinder(knoten):
        gefunden = knopf(kind, name)
        if gefunden:
            return gefunden
    return None


def statuszeile(knoten):
    if knoten.getRole() == pyatspi.ROLE_FRAME and knoten.name == "Statusleiste":
        return [k.name for k in kinder(knoten) if k.getRole() == pyatspi.ROLE_LABEL]
    for kind in kinder(knoten):
        gefunden = statuszeile(kind)
        if gefunden:
            return gefunden
    return None


def dokument_getippt(programm):
    """Starts a new document and types "Hallo"; whether the carriage got there."""
    knopf(programm, "Neues Dokument").queryAction().doAction(0)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Neues Dokument",
                    "windowfocus", "--sync"], check=True, timeout=30)
    subprocess.run(["xdotool", "type", "--delay", "40", "Hallo"], check=True, timeout=30)
    return warten(lambda: "Spalte 6 von 61" in (statuszeile(programm) or []), 20.0)


def gerettet():
    """Whether an interim save holds what was typed: a cell is stored as its UTF-16 code unit,
    its attribute and a zero byte."""
    getippt = re.compile(b"".join(re.escape(c.encode("utf-16-le")) + b".\\x00" for c in "Hallo"),
                         re.S)
    ordner = os.path.join(BAUM, "Temp", "Ungespeichert")
    for name in os.listdir(ordner) if os.path.isdir(ordner) else []:
        with open(os.path.join(ordner, name), "rb") as f:
            if getippt.search(f.read()):
                return True
    return False


def laeuft():
    try:
        with open(f"/proc/{PID}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    programm = warten(lambda: next((a for a in kinder(desktop) if a.name == "PC-Tastrolix"), None))
    if not programm:
        print("FEHLER: das Programm erscheint nicht", file=sys.stderr)
        return 1
    if not warten(lambda: os.path.exists(VERBINDUNGEN)):
        print("FEHLER: der Klang hat den Tonserver nie erreicht", file=sys.stderr)
        return 1
    if FALL == "dokument":
        if not dokument_getippt(programm):
            print("FEHLER: das Getippte kam nicht an", file=sys.stderr)
            return 1
        gedrueckt = time.monotonic()
        os.kill(PID, signal.SIGTERM)
    else:
        beenden = warten(lambda: knopf(programm, "Programm beenden"))
        if not beenden:
            print("FEHLER: kein Knopf \"Programm beenden\"", file=sys.stderr)
            return 1
        gedrueckt = time.monotonic()
        try:
            beenden.queryAction().doAction(0)
        except Exception:  # the program may be gone before it answers
            pass
    if not warten(lambda: not laeuft(), 20.0):
        print("FEHLER: das Programm endet nicht", file=sys.stderr)
        return 1
    dauer = time.monotonic() - gedrueckt
    einstellungen = os.path.join(BAUM, "Vorlagen", "Einstellungen.ini")
    if dauer > GRENZE_S:
        print(f"FEHLER: das Programm endete erst nach {dauer:.2f} s", file=sys.stderr)
        return 1
    if not os.path.isfile(einstellungen):
        print("FEHLER: keine Einstellungen geschrieben", file=sys.stderr)
        return 1
    if FALL == "dokument" and not gerettet():
        print("FEHLER: keine Zwischenspeicherung mit dem Getippten", file=sys.stderr)
        return 1
    print(f"{FALL}: beendet nach {dauer:.3f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
