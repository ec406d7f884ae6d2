#!/usr/bin/env bash
# Installs what is missing, checks that every source is formatted, builds everything and runs
# every test: the unit tests, the window tests (offscreen), the sound test against a PulseAudio
# null sink, and the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Prints after each phase how long it took, and the whole at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs one phase (a command and its arguments) and prints its time in seconds.
Phase() {
  local name=$1 beginn=$SECONDS
  shift
  "$@"
  printf 'Zeit %-20s %5d s\n' "$name:" $((SECONDS - beginn))
}

Phase Einrichtung bash scripts/setup.sh
Phase Formatpruefung bash scripts/format_pruefen.sh
source scripts/tonserver.sh
Tonserver_starten

Phase Konfiguration sh -c 'cmake --preset release >/dev/null'
Phase Release-Bau cmake --build --preset release
Phase Release-Tests ctest --preset release -j2

Phase Sanitize-Bau sh -c 'cmake --preset sanitize >/dev/null && cmake --build --preset sanitize'
Phase Sanitize-Tests ctest --preset sanitize -j2
printf 'Zeit %-20s %5d s\n' "gesamt:" "$SECONDS"
