#!/usr/bin/env python3
"""The program's start cut short at random instants.

SIGTERM, SIGINT and SIGHUP at any instant of a first start (a fresh home folder) and of a later
one, counted from the program's first instructions, end the program in order, with status 0; so does a signal while a message of the start is on
screen (the standard template unreadable). A start killed outright (SIGKILL) leaves the files of
the user's tree whole or absent. After each cut start and one more start, the tree equals that of
an undisturbed first start, file by file; no empty Temp folder is taken for an unclean end.

Aufruf: startabbruch_test.py PROGRAMM [VERSUCHE] [STARTWERT]
"""

import concurrent.futures
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAMM = sys.argv[1]
VERSUCHE = int(sys.argv[2]) if len(sys.argv) > 2 else 30
STARTWERT = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 30)
ENDE_SEKUNDEN = 20
TEMPLATE = "Vorlagen/A4 Standard.qxv"


def umgebung(heim):
    env = dict(os.environ)
    env.update(HOME=heim, XDG_CONFIG_HOME=heim + "/.config", XDG_DATA_DIRS=heim + "/keine",
               XDG_RUNTIME_DIR=heim + "/laufzeit", QT_QPA_PLATFORM="offscreen")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def baum(heim):
    return os.path.join(heim, "Documents", "PC-Tastrolix")


def starten(heim):
    return subprocess.Popen([PROGRAMM], env=umgebung(heim), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def ende_abwarten(programm, was):
    try:
        _, fehler = programm.communicate(timeout=ENDE_SEKUNDEN)
    except subprocess.TimeoutExpired:
        programm.kill()
        programm.communicate()
        raise AssertionError(f"{was}: das Programm endet nicht")
    if programm.returncode != 0:
        raise AssertionError(f"{was}: Status {programm.returncode}: {fehler.decode(errors='replace')}")


def warten_bis(bedingung, programm, was):
    grenze = time.monotonic() + ENDE_SEKUNDEN
    while not bedingung():
        if programm.poll() is not None or time.monotonic() > grenze:
            # A program that is still running would outlive the test.
            if programm.poll() is None:
                programm.kill()
            _, fehler = programm.communicate()
            raise AssertionError(f"{was}: kam nicht (Status {programm.returncode}): "
                                 f"{fehler.decode(errors='replace')}")
        time.sleep(0.01)


def ungestoert(heim):
    """A start that runs past its folder work (the standard template is there), then ends by
    SIGTERM. A tree the program made before needs no waiting: the start completes its work
    whenever the signal comes."""
    programm = starten(heim)
    bis_gelaufen(programm)
    warten_bis(lambda: os.path.exists(os.path.join(baum(heim), TEMPLATE)), programm, "Start")
    programm.send_signal(signal.SIGTERM)
    ende_abwarten(programm, "ungestörter Start")


def rechenzeit_ns(programm):
    try:
        with open(f"/proc/{programm.pid}/schedstat") as zeiten:
            return int(zeiten.read().split()[0])
    except OSError:
        return 0


def bis_gelaufen(programm):
    """Waits until the new program has had 5 ms on the processor since its exec: its first
    instructions have run. A signal that comes before, while the system has yet to give the
    program any time, ends it by the default action whatever the program does; so the instants
    count from here. (A start that took the signals only once its libraries were loaded would
    still be loading then.) Popen returns once the exec is done; what the processor time counts
    from then is the new program's."""
    beim_exec = rechenzeit_ns(programm)
    warten_bis(lambda: rechenzeit_ns(programm) >= beim_exec + 5_000_000, programm,
               "erste Befehle des Programms")


def abgebrochen(heim, sig, sekunden, was):
    programm = starten(heim)
    if sig != signal.SIGKILL:
        bis_gelaufen(programm)
    time.sleep(sekunden)  # the random instant itself, not a wait for anything
    programm.send_signal(sig)
    if sig == signal.SIGKILL:
        programm.communicate()
    else:
        ende_abwarten(programm, was)


def abbild(heim):
    """Every folder and file of the user's tree, files by their content."""
    wurzel = baum(heim)
    ergebnis = {}
    for ordner, unterordner, dateien in os.walk(wurzel):
        for name in unterordner:
            ergebnis[os.path.relpath(os.path.join(ordner, name), wurzel)] = "Ordner"
        for name in dateien:
            pfad = os.path.join(ordner, name)
            with open(pfad, "rb") as f:
                ergebnis[os.path.relpath(pfad, wurzel)] = hashlib.sha256(f.read()).hexdigest()
    return ergebnis


def unterschied(soll, ist):
    zeilen = []
    for pfad in sorted(set(soll) | set(ist)):
        if soll.get(pfad) != ist.get(pfad):
            zeilen.append(f"  {pfad}: erwartet {soll.get(pfad, 'nichts')}, da {ist.get(pfad, 'nichts')}")
    return "\n".join(zeilen)


def main():
    print(f"Startwert {STARTWERT}, {VERSUCHE} Versuche je Fall", flush=True)
    zufall = random.Random(STARTWERT)
    arbeit = tempfile.mkdtemp(prefix="startabbruch-")
    try:
        vorlage_heim = os.path.join(arbeit, "vorlage")
        os.makedirs(vorlage_heim)
        ungestoert(vorlage_heim)
        soll = abbild(vorlage_heim)
        if "Temp" in soll or "Vorlagen/Einstellungen.ini" not in soll:
            raise AssertionError("ungestörter Start unvollständig:\n" + "\n".join(sorted(soll)))

        faelle = []
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            for art in ("erster", "späterer"):
                faelle += [(art, sig)] * VERSUCHE
        faelle += [("erster", signal.SIGKILL)] * VERSUCHE
        faelle += [("Meldung", signal.SIGTERM)] * VERSUCHE
        auftraege = [(i, art, sig, zufall.uniform(0.0, 1.0)) for i, (art, sig) in enumerate(faelle)]

        def versuch(auftrag):
            i, art, sig, sekunden = auftrag
            heim = os.path.join(arbeit, str(i))
            was = f"{signal.Signals(sig).name} {sekunden * 1000:.0f} ms nach dem Start ({art} Start)"
            if art == "späterer":
                shutil.copytree(vorlage_heim, heim, symlinks=True)
            else:
                os.makedirs(heim)
            if art == "Meldung":
                # A folder where the standard template should be: the start shows a message.
                os.makedirs(os.path.join(baum(heim), TEMPLATE))
                abgebrochen(heim, sig, sekunden, was)
            else:
                abgebrochen(heim, sig, sekunden, was)
                ungestoert(heim)  # one more start completes what the cut one left
                ist = abbild(heim)
                if ist != soll:
                    raise AssertionError(f"{was}: der Baum weicht ab:\n{unterschied(soll, ist)}")
            shutil.rmtree(heim)

        fehler = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            for auftrag, zukunft in zip(auftraege, pool.map(lambda a: _fang(versuch, a), auftraege)):
                if zukunft:
                    fehler.append(zukunft)
        for f in fehler:
            print("FEHLER:", f, file=sys.stderr)
        print(f"{len(auftraege) - len(fehler)} von {len(auftraege)} Versuchen in Ordnung "
              f"(Startwert {STARTWERT})")
        return 1 if fehler else 0
    finally:
        shutil.rmtree(arbeit, ignore_errors=True)


def _fang(funktion, auftrag):
    try:
        funktion(auftrag)
        return None
    except AssertionError as e:
        return str(e)


if __name__ == "__main__":
    sys.exit(main())
