#!/usr/bin/env bash
# The program's end while the sound library hangs on a sound server that accepts the connection
# and never answers: a stalled server (stummer_tonserver.py) is named in PULSE_SERVER, and the
# program runs in the screen reader's harness, where the script ends it the way CASE names
# ("beenden": the button "Programm beenden"; "dokument": SIGTERM with a document typed into).
#   tonstillstand_ende_test.sh PROGRAM HARNESS SCRIPT CASE
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
arbeit=$(mktemp -d)
server_pid=""
aufraeumen() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

python3 "$hier/stummer_tonserver.py" "$arbeit/pulse" &
server_pid=$!
for _ in $(seq 200); do [ -S "$arbeit/pulse" ] && break; sleep 0.05; done
[ -S "$arbeit/pulse" ] || { echo "the silent sound server did not start"; exit 1; }

unset PULSE_RUNTIME_PATH PULSE_COOKIE SDL_AUDIODRIVER
export PULSE_SERVER="unix:$arbeit/pulse" TASTROLIX_TONSERVER_VERBINDUNGEN="$arbeit/pulse.verbindungen"
export TASTROLIX_FALL="$4"
bash "$2" "$1" "$3"
