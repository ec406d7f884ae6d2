#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a user meet there:
# the program and its modules, its starter tree, its manual, the desktop entry, the symbol in
# every size and the AppStream metadata, valid by the desktop's own tools; the installed program
# names its manual and, started in a fresh home folder, copies the starter tree into the user's
# documents folder, finds its sound module and ends in order on SIGTERM.
# Aufruf: installation_test.sh BAUORDNER KENNUNG
set -euo pipefail
bau=$1
kennung=$2

tmp=$(mktemp -d)
programm_pid=
aufraeumen() {
  [ -n "$programm_pid" ] && kill -KILL "$programm_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

praefix=$tmp/praefix
cmake --install "$bau" --prefix "$praefix" >/dev/null
daten=$praefix/share/pc-tastrolix

# Where a desktop looks.
[ -x "$praefix/bin/pc-tastrolix" ] || fehler "kein Programm in bin/"
programmteil=$(find "$praefix" -name pc-tastrolix-programm.so)
[ -f "$(dirname "$programmteil")/pc-tastrolix-ton.so" ] || fehler "kein Klangmodul neben dem Programm"
[ -d "$daten/UserFiles/PC-Tastrolix/Dokumente/Meine Dokumente" ] || fehler "kein Startordner"
eintrag=$praefix/share/applications/$kennung.desktop
desktop-file-validate "$eintrag" || fehler "ungültiger Desktop-Eintrag"
grep -qx 'Exec=pc-tastrolix' "$eintrag" || fehler "Exec startet nicht das Programm"
grep -qx "Icon=$kennung" "$eintrag" || fehler "Icon nennt nicht das Symbol"
appstreamcli validate --no-net "$praefix/share/metainfo/$kennung.metainfo.xml" >/dev/null ||
  fehler "ungültige AppStream-Metadaten"
for g in 16 24 32 48 64 128 256; do
  symbol=$praefix/share/icons/hicolor/${g}x${g}/apps/$kennung.png
  [ "$(identify -format '%wx%h' "$symbol")" = "${g}x${g}" ] || fehler "Symbol $g falsch: $symbol"
done

# The manual: a PDF of many pages with its title.
handbuch=$daten/Handbuch.pdf
pdfinfo "$handbuch" >"$tmp/pdfinfo" || fehler "Handbuch ist kein PDF"
grep -q '^Title: *PC-Tastrolix – Handbuch$' "$tmp/pdfinfo" || fehler "Handbuch ohne Titel"
seiten=$(sed -n 's/^Pages: *//p' "$tmp/pdfinfo")
[ "$seiten" -ge 10 ] || fehler "Handbuch hat nur $seiten Seiten"

# The installed program, in a home of its own that knows no other installation.
heim=$tmp/heim
mkdir -p "$heim"
export HOME=$heim XDG_CONFIG_HOME=$heim/.config XDG_DATA_DIRS=$tmp/keine-daten
export XDG_RUNTIME_DIR=$tmp/laufzeit QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
[ "$("$praefix/bin/pc-tastrolix" --help | tail -n 1)" = "Handbuch: $handbuch" ] ||
  fehler "das installierte Programm findet sein Handbuch nicht"
[ "$("$praefix/bin/pc-tastrolix" --version)" = "PC-Tastrolix Version 1.4.0" ] ||
  fehler "falsche Version"

"$praefix/bin/pc-tastrolix" 2>"$tmp/programm.err" &
programm_pid=$!
baum=$heim/Documents/PC-Tastrolix
for _ in $(seq 200); do
  [ -f "$baum/Vorlagen/A4 Standard.qxv" ] && break
  sleep 0.1
done
[ -d "$baum/Dokumente/Meine Dokumente" ] || fehler "der Startordner wurde nicht übernommen"
[ -f "$baum/Vorlagen/A4 Standard.qxv" ] || fehler "keine Standardvorlage"
kill -TERM "$programm_pid"
status=0
wait "$programm_pid" || status=$?
programm_pid=
[ "$status" -eq 0 ] || fehler "Ende auf SIGTERM mit Status $status"
! grep -q "Ohne Klang" "$tmp/programm.err" || fehler "$(cat "$tmp/programm.err")"
[ -f "$baum/Vorlagen/Einstellungen.ini" ] || fehler "keine Einstellungen geschrieben"
echo "Installation in Ordnung: $praefix"
