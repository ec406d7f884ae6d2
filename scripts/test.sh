#!/usr/bin/env bash
# Installs what is missing, checks that every source is formatted, builds everything and runs
# every test: the unit tests, the window tests (offscreen), the sound test against a PulseAudio
# null sink, and the unit and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Prints after each phase how long it took, and the whole at the end. The sanitized build runs
# beside the release tests, so their two times overlap.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs one phase (a command and its arguments) and prints its time in seconds.
# Gives the command's status, also where the caller goes on after a failure.
Phase() {
  local name=$1 beginn=$SECONDS status=0
  shift
  "$@" || status=$?
  printf 'Zeit %-20s %5d s\n' "$name:" $((SECONDS - beginn))
  return "$status"
}

Phase Einrichtung bash scripts/setup.sh
Phase Formatpruefung bash scripts/format_pruefen.sh
source scripts/tonserver.sh
Tonserver_starten

Phase Konfiguration sh -c 'cmake --preset release >/dev/null && cmake --preset sanitize >/dev/null'
Phase Release-Bau cmake --build --preset release

# The sanitized build goes on beside the release tests, which wait on the programs they drive
# more than they compute; its output is shown when it has failed.
sanitize_log=build/sanitize-bau.log
Phase Sanitize-Bau sh -c "cmake --build --preset sanitize >$sanitize_log 2>&1" &
sanitize_bau=$!
trap 'kill "$sanitize_bau" 2>/dev/null || true' EXIT
release_tests=0
Phase Release-Tests ctest --preset release -j2 || release_tests=$?
if ! wait "$sanitize_bau"; then
  tail -n 60 "$sanitize_log"
  echo "FEHLER: der Sanitize-Bau ist gescheitert (ganze Ausgabe: $sanitize_log)" >&2
  exit 1
fi
[ "$release_tests" -eq 0 ] || exit "$release_tests"

Phase Sanitize-Tests ctest --preset sanitize -j2
printf 'Zeit %-20s %5d s\n' "gesamt:" "$SECONDS"
