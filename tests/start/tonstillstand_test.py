#!/usr/bin/env python3
"""The program against a sound server that accepts the connection and never answers.

A stalled or overloaded desktop sound server keeps the sound library inside its connect for ever.
The program must not wait on it: SIGTERM, half a second and three seconds after the start, ends
it within two seconds with status 0 and the settings written, and the sound server really was
reached (the stall happened). Without an answer to the first picture's report, or without an end,
the test fails instead of hanging.

Aufruf: tonstillstand_test.py PROGRAMM
"""

import os
import select
import signal
import subprocess
import sys
import tempfile
import time

from stummer_tonserver import StummerServer

PROGRAMM = sys.argv[1]
GRENZE_S = 2.0
WARTEN_S = 30.0


def lauf(arbeit, nach_s):
    heim = os.path.join(arbeit, f"heim-{nach_s}")
    laufzeit = os.path.join(heim, "laufzeit")
    os.makedirs(laufzeit, mode=0o700)
    server = StummerServer(os.path.join(arbeit, f"pulse-{nach_s}"))
    lesen, schreiben = os.pipe()
    env = dict(os.environ)
    for name in ("PULSE_RUNTIME_PATH", "PULSE_COOKIE", "SDL_AUDIODRIVER", "PIPEWIRE_REMOTE"):
        env.pop(name, None)
    env.update(HOME=heim, XDG_CONFIG_HOME=heim + "/.config", XDG_RUNTIME_DIR=laufzeit,
               QT_QPA_PLATFORM="offscreen", PULSE_SERVER="unix:" + server.pfad,
               TASTROLIX_ERSTES_BILD_FD=str(schreiben))
    start = time.monotonic()
    programm = subprocess.Popen([PROGRAMM], env=env, pass_fds=(schreiben,),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
    os.close(schreiben)
    try:
        bereit, _, _ = select.select([lesen], [], [], WARTEN_S)
        if not bereit or os.read(lesen, 1) != b"\1":
            raise AssertionError("das erste Bild kam nicht")
        if not server.angenommen.wait(WARTEN_S):
            raise AssertionError("der Klang hat den Tonserver nie erreicht")
        # The instant of the signal itself, not a wait for anything.
        time.sleep(max(0.0, start + nach_s - time.monotonic()))
        programm.send_signal(signal.SIGTERM)
        gesendet = time.monotonic()
        try:
            _, fehler = programm.communicate(timeout=WARTEN_S)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"SIGTERM nach {nach_s} s: das Programm endet nicht")
        dauer = time.monotonic() - gesendet
        meldung = fehler.decode(errors="replace")
        if programm.returncode != 0:
            raise AssertionError(f"SIGTERM nach {nach_s} s: Status {programm.returncode}: {meldung}")
        if dauer > GRENZE_S:
            raise AssertionError(f"SIGTERM nach {nach_s} s: endete erst nach {dauer:.2f} s")
        einstellungen = os.path.join(heim, "Documents", "PC-Tastrolix", "Vorlagen",
                                     "Einstellungen.ini")
        if not os.path.isfile(einstellungen):
            raise AssertionError(f"SIGTERM nach {nach_s} s: keine Einstellungen geschrieben")
        print(f"SIGTERM nach {nach_s} s: beendet nach {dauer:.3f} s", flush=True)
    finally:
        if programm.poll() is None:
            programm.kill()
            programm.communicate()
        os.close(lesen)
        server.schliessen()


def main():
    arbeit = tempfile.mkdtemp(prefix="tonstillstand-")
    fehler = []
    for nach_s in (0.5, 3.0):
        try:
            lauf(arbeit, nach_s)
        except AssertionError as e:
            fehler.append(str(e))
    subprocess.run(["rm", "-rf", arbeit], check=False)
    for f in fehler:
        print("FEHLER:", f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
