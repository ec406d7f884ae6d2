#!/usr/bin/env python3
"""A sound server that accepts every connection, keeps it open and never sends a byte: a stalled
or overloaded desktop sound server as the sound library meets it.

Run on its own it listens on the given path until it is ended, and writes the number of
connections it took to the file PATH.verbindungen after each one.

Aufruf: stummer_tonserver.py PFAD
"""

import socket
import sys
import threading


class StummerServer:
    def __init__(self, pfad, bei_verbindung=None):
        self.pfad = pfad
        self.verbindungen = []
        self.angenommen = threading.Event()
        self._bei_verbindung = bei_verbindung
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(pfad)
        self.sock.listen(16)
        self._faden = threading.Thread(target=self._annehmen, daemon=True)
        self._faden.start()

    def _annehmen(self):
        while True:
            try:
                verbindung, _ = self.sock.accept()
            except OSError:
                return
            self.verbindungen.append(verbindung)
            self.angenommen.set()
            if self._bei_verbindung:
                self._bei_verbindung(len(self.verbindungen))

    def schliessen(self):
        self.sock.close()
        for v in self.verbindungen:
            v.close()


if __name__ == "__main__":
    pfad = sys.argv[1]

    def zaehlen(n):
        with open(pfad + ".verbindungen", "w") as f:
            f.write(str(n))

    server = StummerServer(pfad, zaehlen)
    server._faden.join()
