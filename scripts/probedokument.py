#!/usr/bin/env python3
"""Writes a one-page document of the standard template (.qxt) in the given face, its lines
typed from the first column of line 2 on.

Aufruf: probedokument.py DATEI SCHRIFTINDEX ZEILE...
"""
import struct
import sys

ZEILEN, SPALTEN, XFELD = 65, 61, 500


def rgb(r, g, b):
    return r | g << 8 | b << 16


def main():
    datei, schrift, zeilen = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    raster = [[" "] * SPALTEN for _ in range(ZEILEN)]
    for n, text in enumerate(zeilen):
        if len(text) > SPALTEN:
            sys.exit(f"Zeile zu lang: {text}")
        raster[2 + n][: len(text)] = list(text)
    daten = bytearray(struct.pack("<3i", ZEILEN, SPALTEN, XFELD))
    for zeile in raster:
        for zeichen in zeile:
            daten += struct.pack("<HBB", ord(zeichen), 0, 0)
    daten += struct.pack("<HBB3i", ord(" "), 0, 0, 0, 0, 0) * XFELD
    # The standard page: 210 x 297 mm, margins 25/30/20/23 mm, 10 characters per inch, single
    # spacing, the cursor behind the last line.
    daten += struct.pack("<6iB3iiBiii", 210, 297, 25, 30, 20, 23, schrift, 10, 100, 10,
                         rgb(251, 251, 251), 1, rgb(128, 128, 128), rgb(255, 255, 255), 10)
    daten += struct.pack("<8i", 2 + len(zeilen), 0, 1, 0, 0, 1, ZEILEN - 1, SPALTEN - 1)
    with open(datei, "wb") as f:
        f.write(daten)


if __name__ == "__main__":
    main()
