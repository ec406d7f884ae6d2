#!/usr/bin/env bash
# Runs the program as a screen reader meets it: on a private X server (Xvfb) with a D-Bus session
# bus and the AT-SPI accessibility bus of its own, in an empty home folder, and lets
# a Python script ask it through AT-SPI what a person hears. A document writer, when given, is run
# first with the path of a document in the documents folder's "Meine Dokumente".
#   bildschirmleser_test.sh PROGRAM SCRIPT [DOCUMENT_WRITER]
# The script learns the program's process id from TASTROLIX_PID.
# Needs xvfb, xdotool, dbus-x11, at-spi2-core and python3-pyatspi (scripts/setup.sh).
set -euo pipefail
programm=$(realpath "$1")
skript=$(realpath "$2")
schreiber=${3:-}
arbeit=$(mktemp -d)
x_pid="" programm_pid="" atspi_pid=""
DBUS_SESSION_BUS_PID=""

aufraeumen() {
  for pid in $programm_pid $atspi_pid $DBUS_SESSION_BUS_PID $x_pid; do
    kill "$pid" 2>/dev/null || true
  done
  # A program that SIGTERM does not end is ended by force, so the test fails instead of hanging.
  if [ -n "$programm_pid" ] && ! timeout 10 tail --pid="$programm_pid" -f /dev/null; then
    kill -KILL "$programm_pid" 2>/dev/null || true
  fi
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
"$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!

if ! TASTROLIX_PID=$programm_pid /usr/bin/python3 "$skript"; then
  echo "--- program output"; cat "$arbeit/programm.log"
  exit 1
fi
