#!/usr/bin/env bash
# Runs the program as a screen reader meets it: on a private X server (Xvfb) with a D-Bus session
# bus and the AT-SPI accessibility bus of its own, in an empty home folder, and lets
# a Python script ask it through AT-SPI what a person hears. A document writer, when given, is run
# first with the path of a document in the documents folder's "Meine Dokumente".
#   bildschirmleser_test.sh [--orca] PROGRAM SCRIPT [DOCUMENT_WRITER]
# The script learns the program's process id from TASTROLIX_PID.
# With --orca the screen reader Orca runs beside it, started before the program with settings
# of its own (word and character echo on, key echo off) and a speech server that writes what it
# would say into a file (sprachprotokoll.py), whose path the script learns from
# TASTROLIX_SPRACHPROTOKOLL.
# Needs xvfb, xdotool, dbus-x11, at-spi2-core, python3-pyatspi and orca (scripts/setup.sh).
set -euo pipefail
mit_orca=""
if [ "${1:-}" = "--orca" ]; then mit_orca=1; shift; fi
programm=$(realpath "$1")
skript=$(realpath "$2")
schreiber=${3:-}
hier=$(dirname "$(realpath "$0")")
arbeit=$(mktemp -d)
x_pid="" programm_pid="" atspi_pid="" orca_pid=""
DBUS_SESSION_BUS_PID=""

# Ends a process by SIGTERM and, when that does not end it within the bound (seconds), by force,
# so the test fails instead of hanging.
beenden() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  timeout "$2" tail --pid="$1" -f /dev/null || kill -KILL "$1" 2>/dev/null || true
}

aufraeumen() {
  # Orca says goodbye on SIGTERM, which takes a while without a speech server to wait for.
  beenden "$orca_pid" 3
  beenden "$programm_pid" 10
  for pid in $atspi_pid $DBUS_SESSION_BUS_PID $x_pid; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Xvfb takes a free display itself and writes its number. Without -noreset it would start afresh
# whenever its last client leaves, and a program connecting just then would find no display.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do [ -s "$arbeit/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$arbeit/display" 2>/dev/null)"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$arbeit/xvfb.log"; exit 1; }

eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$arbeit/atspi.log" 2>&1 &
atspi_pid=$!

mkdir -p "$arbeit/heim"
if [ -n "$schreiber" ]; then
  dokumente="$arbeit/heim/Documents/PC-Tastrolix/Dokumente/Meine Dokumente"
  mkdir -p "$dokumente"
  "$schreiber" "$dokumente/2013-05-01 14-03-59 Volle Seite.qxt"
fi
export HOME="$arbeit/heim" LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export XDG_RUNTIME_DIR="$arbeit"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR

if [ -n "$mit_orca" ]; then
  export TASTROLIX_SPRACHPROTOKOLL="$arbeit/gesprochen.txt"
  : >"$TASTROLIX_SPRACHPROTOKOLL"
  mkdir -p "$arbeit/orca"
  cat >"$arbeit/orca/user-settings.conf" <<'ENDE'
{
  "general": {
    "profile": ["Default", "default"],
    "activeProfile": ["Default", "default"],
    "startingProfile": ["Default", "default"],
    "speechServerFactory": "sprachprotokoll",
    "speechServerInfo": null,
    "enableSpeech": true,
    "enableEchoByCharacter": true,
    "enableEchoByWord": true,
    "enableKeyEcho": false,
    "enableBraille": false,
    "enableSound": false
  },
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
ENDE
  # No speech-dispatcher is ever started: speech goes only into the file.
  SPEECHD_CMD=/nonexistent PYTHONPATH="$hier" \
    /usr/bin/orca --user-prefs "$arbeit/orca" >"$arbeit/orca.log" 2>&1 &
  orca_pid=$!
  for _ in $(seq 300); do
    grep -q . "$TASTROLIX_SPRACHPROTOKOLL" && break
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q . "$TASTROLIX_SPRACHPROTOKOLL"; then
    echo "Orca did not start speaking"; cat "$arbeit/orca.log"; exit 1
  fi
fi

"$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!

if ! TASTROLIX_PID=$programm_pid /usr/bin/python3 "$skript"; then
  echo "--- program output"; cat "$arbeit/programm.log"
  if [ -n "$mit_orca" ]; then
    echo "--- Orca said"; cat "$TASTROLIX_SPRACHPROTOKOLL"
    echo "--- Orca's output"; tail -n 40 "$arbeit/orca.log"
  fi
  exit 1
fi
