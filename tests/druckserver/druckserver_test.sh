#!/usr/bin/env bash
# Runs the printing test against a print server of its own: a private cupsd (its configuration,
# socket, spool and logs in a temporary folder) with one cups-pdf queue that renders with
# pdftocairo, so that the text stays text. The test program reaches it through CUPS_SERVER alone;
# the desktop's own print server, if any, is left alone.
#
# The cups-pdf backend runs only as root (mode 0700, it changes to the job's user), so cupsd has
# to run as root: the test needs root, or sudo without a password, and is skipped otherwise
# (exit 77). cups-pdf reads its settings from /etc/cups/cups-pdf-QUEUE.conf; the queue's name is
# this run's own and the file goes again at the end.
# Aufruf: druckserver_test.sh TESTPROGRAMM
set -euo pipefail
programm=$(realpath "$1")

if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then
    exec sudo -n --preserve-env=QT_QPA_PLATFORM,LC_ALL,FONTCONFIG_FILE bash "$0" "$@"
  fi
  echo "SKIP: cupsd mit cups-pdf braucht Root-Rechte (root or password-less sudo needed)" >&2
  exit 77
fi
for befehl in cupsd lpadmin cupsenable pdftotext; do
  command -v "$befehl" >/dev/null ||
    { echo "FEHLER: $befehl fehlt (bash scripts/setup.sh installiert es)" >&2; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] ||
  { echo "FEHLER: printer-driver-cups-pdf fehlt (bash scripts/setup.sh)" >&2; exit 1; }

ordner=$(mktemp -d /tmp/tastrolix-druck.XXXXXX)
chmod 755 "$ordner"
schlange=Tastrolix_Probe_$$
einstellung=/etc/cups/cups-pdf-$schlange.conf
cupsd_pid=
ende() {
  local status=$?
  if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
    kill -TERM "$cupsd_pid"
    for _ in $(seq 100); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$cupsd_pid" 2>/dev/null || true
  fi
  if [ "$status" -ne 0 ] && [ -f "$ordner/log/error_log" ]; then
    echo "--- cupsd error_log" >&2
    tail -n 40 "$ordner/log/error_log" >&2
  fi
  rm -f "$einstellung"
  rm -rf "$ordner"
  exit "$status"
}
trap ende EXIT
trap 'exit 130' INT TERM HUP

mkdir -p "$ordner"/{etc,spool/tmp,cache,state,log,pdf,cups-pdf}
cat >"$ordner/etc/cups-files.conf" <<EOF
ServerRoot $ordner/etc
RequestRoot $ordner/spool
TempDir $ordner/spool/tmp
CacheDir $ordner/cache
StateDir $ordner/state
AccessLog $ordner/log/access_log
ErrorLog $ordner/log/error_log
PageLog $ordner/log/page_log
Printcap $ordner/printcap
SystemGroup root
EOF
cat >"$ordner/etc/cupsd.conf" <<EOF
Listen $ordner/cups.sock
LogLevel info
Browsing No
WebInterface No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$einstellung" <<EOF
Out $ordner/pdf
AnonDirName $ordner/pdf
Spool $ordner/cups-pdf
Log $ordner/log
Grp root
EOF

cupsd -f -c "$ordner/etc/cupsd.conf" -s "$ordner/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$ordner/cups.sock
bereit() {
  [ -S "$CUPS_SERVER" ] && LC_ALL=C timeout 10 lpstat -r 2>/dev/null | grep -qx "scheduler is running"
}
for _ in $(seq 200); do
  bereit && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
bereit || { echo "FEHLER: cupsd startet nicht (cupsd did not start)" >&2; exit 1; }
timeout 30 lpadmin -p "$schlange" -E -v "cups-pdf:/$schlange" \
  -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o pdftops-renderer-default=pdftocairo \
  -o PageSize=A4
timeout 30 lpadmin -d "$schlange"

TASTROLIX_DRUCKSCHLANGE=$schlange TASTROLIX_DRUCKAUSGABE=$ordner/pdf \
  TASTROLIX_CUPSD_PID=$cupsd_pid "$programm"
