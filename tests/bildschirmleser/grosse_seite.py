"""A screen reader's questions about the largest page, every cell typed, through AT-SPI.

Started by bildschirmleser_test.sh with the program running on a private X server and a document
of 301 lines of 301 characters in "Meine Dokumente". The document is loaded from the assistant;
then the sheet's text is asked for the extents of the range from 0 to 2147483647 and for the
text of that range, each question given 20 s before it counts as unanswered. Checked: both are
answered, with the rectangle around the whole page and the whole page's text; the program goes on
answering; and it ends on SIGTERM. Exits with 1 and the reasons when something is wrong."""

import os
import signal
import sys

import pyatspi

from bildschirmleser import element, fehler, fenster, kinder, programm, warten, xdotool

ZEILEN = SPALTEN = 301
SATZ = "Der Wagen läuft, die Glocke klingt: ÄÖÜ ß 0123456789 ".replace(" ", "_")
GROESSTE_STELLE = 2147483647


def erwartete_zeile(zeile):
    """The line as Volle_Seite.cpp writes it."""
    return "".join(SATZ[(zeile * 7 + spalte) % len(SATZ)] for spalte in range(SPALTEN))


def frage(was, aufruf):
    """The answer to a question, or None (and the reason noted) when none came in time."""
    try:
        return aufruf()
    except Exception as e:  # libatspi reports a question unanswered in time as an error
        fehler.append(f"{was}: keine Antwort ({e})")
        return None


def dokument_laden():
    assistent = warten(lambda: fenster("PC-Tastrolix Assistent"))
    if assistent is None:
        fehler.append("kein Assistent")
        return None
    eintrag = warten(lambda: element(assistent, "table cell", "2013-05-01 14-03-59 Volle Seite"))
    if eintrag is None:
        fehler.append("das Dokument steht nicht im Baum")
        return None
    # By keyboard, as a person who cannot see does: into the tree, down to the document, Enter.
    baum = element(assistent, "tree", "Dokumente und Ordner")
    xdotool("search", "--sync", "--onlyvisible", "--name", "Assistent", "windowfocus", "--sync")
    xdotool("key", "Tab")
    if not warten(lambda: baum.getState().contains(pyatspi.STATE_FOCUSED)):
        fehler.append("der Baum bekommt die Tastatur nicht")
        return None
    xdotool("key", "Down")
    if not warten(lambda: eintrag.getState().contains(pyatspi.STATE_SELECTED)):
        fehler.append("das Dokument wird nicht gewählt")
        return None
    xdotool("key", "Return")
    schreibmaschine = warten(lambda: next(
        (f for f in kinder(programm()) if "Volle Seite" in f.name and f.name != assistent.name
         and f.getState().contains(pyatspi.STATE_SHOWING)), None))
    if schreibmaschine is None:
        fehler.append("kein Fenster mit dem Dokument")
        return None
    blatt = warten(lambda: element(schreibmaschine, "text", "Blatt"))
    if blatt is None:
        fehler.append("kein Blatt")
        return None
    laenge = ZEILEN * (SPALTEN + 1) - 1
    if not warten(lambda: blatt.queryText().characterCount == laenge):
        fehler.append(f"das Blatt hat {blatt.queryText().characterCount} Zeichen, "
                      f"erwartet {laenge}")
        return None
    return blatt


def grosse_bereiche_fragen(blatt):
    text = blatt.queryText()
    # The window away from the screen's corner, so that screen and window coordinates differ.
    vorher = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    xdotool("search", "--sync", "--onlyvisible", "--name", "Volle Seite", "windowmove", "--sync",
            "120", "90")
    if not warten(lambda: text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS) != vorher):
        fehler.append("das Fenster lässt sich nicht verschieben")
    erstes = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    letztes = text.getCharacterExtents(text.characterCount - 1, pyatspi.DESKTOP_COORDS)
    # The page as a screen reader measures it: from the first cell to the last.
    seite = (erstes[0], erstes[1], letztes[0] + letztes[2] - erstes[0],
             letztes[1] + letztes[3] - erstes[1])
    umriss = frage("GetRangeExtents(0, 2147483647)",
                   lambda: text.getRangeExtents(0, GROESSTE_STELLE, pyatspi.DESKTOP_COORDS))
    if umriss is not None and tuple(umriss) != seite:
        fehler.append(f"der Bereich 0 bis 2147483647 misst {tuple(umriss)}, "
                      f"die Seite {seite}")
    # In the window's coordinates as the program's own answers give them.
    im_fenster = frage("GetRangeExtents(0, 2147483647) im Fenster",
                       lambda: text.getRangeExtents(0, GROESSTE_STELLE, pyatspi.WINDOW_COORDS))
    erstes_im_fenster = text.getCharacterExtents(0, pyatspi.WINDOW_COORDS)
    if im_fenster is not None and tuple(im_fenster) != (
            erstes_im_fenster[0], erstes_im_fenster[1], seite[2], seite[3]):
        fehler.append(f"im Fenster misst der Bereich {tuple(im_fenster)}, das erste Zeichen "
                      f"steht bei {tuple(erstes_im_fenster)}")
    inhalt = frage("GetText(0, 2147483647)", lambda: text.getText(0, GROESSTE_STELLE))
    if inhalt is not None:
        zeilen = inhalt.split("\n")
        falsch = [i for i in range(ZEILEN) if i >= len(zeilen) or zeilen[i] != erwartete_zeile(i)]
        if len(zeilen) != ZEILEN or falsch:
            fehler.append(f"der Text von 0 bis 2147483647 hat {len(zeilen)} Zeilen, "
                          f"falsch ab Zeile {falsch[:1]}")
    # The program answers on: the line at a place of the last line.
    zeile = frage("die letzte Zeile", lambda: text.getTextAtOffset(
        text.characterCount - 5, pyatspi.TEXT_BOUNDARY_LINE_START)[0])
    if zeile is not None and zeile.rstrip("\n") != erwartete_zeile(ZEILEN - 1):
        fehler.append(f"die letzte Zeile liest sich {zeile[:20]!r}...")


def beenden():
    """SIGTERM ends the program that answered."""
    pid = int(os.environ["TASTROLIX_PID"])

    def beendet():
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
        except FileNotFoundError:
            return True

    os.kill(pid, signal.SIGTERM)
    if not warten(beendet, 20):
        fehler.append("das Programm endet auf SIGTERM nicht")


def main():
    # A question the program does not answer within 20 s counts as unanswered.
    pyatspi.setTimeout(20000, 20000)
    blatt = dokument_laden()
    if blatt is None:
        return
    grosse_bereiche_fragen(blatt)
    beenden()


if __name__ == "__main__":
    main()
    for f in fehler:
        print(f)
    sys.exit(1 if fehler else 0)
