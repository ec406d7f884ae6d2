#!/usr/bin/env bash
# Installs the Debian package with apt into a clean Debian 12 root, runs it there as a user
# would, removes it with its configuration and checks that nothing of it is left.
#
# The clean root is made once by debootstrap (the minimal variant) from the Debian mirror that
# this machine's apt uses, and kept in /var/cache/pc-tastrolix (TASTROLIX_PROBELAGER gives
# another place) together with the packages apt fetched; it is made anew when it is missing or
# broken. Each check works on an overlay above it that is thrown away at the end, so that every
# install goes into the same untouched root.
#
# Runs as root, in a mount namespace of its own that it makes itself: every mount ends with the
# namespace, whichever way the script ends.
# Aufruf: paket_probewurzel.sh PAKET.deb PROGRAMM_DES_BAUS
set -euo pipefail
paket=$(realpath "$1")
vorbild=$(realpath "$2")  # the program of the build tree, which the installed one must equal
skripte=$(cd "$(dirname "$0")" && pwd)
lager=${TASTROLIX_PROBELAGER:-/var/cache/pc-tastrolix}
wurzel=$lager/debootstrap
archiv=$lager/archives
lauf=$lager/lauf

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}
schritt() {
  echo "[$((SECONDS - beginn)) s] $*"
}
beginn=$SECONDS

[ "$(id -u)" -eq 0 ] || fehler "braucht Root-Rechte (debootstrap, chroot, mount)"
# A mount namespace of its own, so that no mount outlives the script.
if [ "$(readlink /proc/self/ns/mnt)" = "$(readlink /proc/1/ns/mnt)" ]; then
  exec unshare --mount --propagation private bash "$0" "$@"
fi
mkdir -p "$lager" "$archiv/partial"
exec 9>"$lager/sperre"
flock 9  # one check at a time: they share the root and the fetched packages

# What a run left behind when it was killed: its mounts ended with its namespace.
rm -rf --one-file-system "$lauf"
mkdir -p "$lauf"/{oben,arbeit,wurzel,ergebnis}
w=$lauf/wurzel
eingehaengt=()
programm_pid=
aufraeumen() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$programm_pid" ]; then
    kill -KILL "$programm_pid" 2>/dev/null || true
    wait "$programm_pid" 2>/dev/null || true
  fi
  for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
    umount -R "${eingehaengt[i]}" 2>/dev/null || umount -l "${eingehaengt[i]}" || true
  done
  rm -rf --one-file-system "$lauf" "$lager/debootstrap.neu"
  exit "$status"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM HUP
einhaengen() {
  mount "$@"
  eingehaengt+=("${!#}")
}

# The mirror and suites of Debian 12 that this machine's apt reads (/etc/apt/sources.list*).
quellen=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Identifier: Packages' |
  awk '$2 ~ /^bookworm(-updates|-security)?$/' | sort -u)
spiegel=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$quellen")
[ -n "$spiegel" ] || fehler "apt dieses Rechners kennt keinen Spiegel für Debian 12 (bookworm)"

# Every download has a bound: apt gives up on a silent server after 30 s and tries three times,
# and each apt run as a whole ends after 15 minutes.
apt_netz=(-o Acquire::http::Timeout=30 -o Acquire::https::Timeout=30 -o Acquire::Retries=3)

# The clean root, made when it is missing, broken, or was made from other sources.
kennung=$(printf 'minbase\n%s\n' "$quellen")
wurzel_heil() {
  [ "$(cat "$lager/debootstrap.fertig" 2>/dev/null)" = "$kennung" ] &&
    chroot "$wurzel" /usr/bin/apt-get --version >/dev/null 2>&1 &&
    [ -z "$(chroot "$wurzel" /usr/bin/dpkg --audit 2>&1)" ]
}
if ! wurzel_heil; then
  schritt "Debian 12 wird mit debootstrap von $spiegel angelegt"
  neu=$lager/debootstrap.neu
  rm -rf --one-file-system "$neu" "$lager/debootstrap.fertig"
  timeout 1200 debootstrap --variant=minbase --components=main bookworm "$neu" "$spiegel" \
    >"$lauf/debootstrap.log" 2>&1 || {
    tail -n 20 "$lauf/debootstrap.log" >&2
    fehler "debootstrap scheiterte oder brauchte länger als 20 Minuten (debootstrap failed or timed out)"
  }
  awk '{ print "deb " $1 " " $2 " main" }' <<<"$quellen" >"$neu/etc/apt/sources.list"
  cp /etc/resolv.conf "$neu/etc/resolv.conf"
  timeout 900 chroot "$neu" /usr/bin/apt-get "${apt_netz[@]}" update -qq ||
    fehler "apt-get update in der neuen Wurzel (apt-get update failed)"
  chroot "$neu" /usr/bin/apt-get clean
  rm -rf --one-file-system "$wurzel"
  mv "$neu" "$wurzel"
  printf '%s' "$kennung" >"$lager/debootstrap.fertig"
fi

# A layer over the clean root for this run.
schritt "Überlagerung der sauberen Wurzel"
einhaengen -t overlay overlay -o "lowerdir=$wurzel,upperdir=$lauf/oben,workdir=$lauf/arbeit" "$w"
einhaengen -t proc proc "$w/proc"
einhaengen --rbind /dev "$w/dev"
einhaengen --bind "$archiv" "$w/var/cache/apt/archives"
cp /etc/resolv.conf "$w/etc/resolv.conf"
im() {
  timeout 900 chroot "$w" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
im chown -R _apt:root /var/cache/apt/archives/partial
im apt-get "${apt_netz[@]}" update -qq || fehler "apt-get update in der Wurzel (apt-get update failed)"

# What the package depends on, first: the root with them is the state that the removal must
# bring back. apt takes them from the package's own Depends, without recommendations, so that
# the package needs nothing that a smaller installation leaves out.
schritt "Abhängigkeiten des Pakets"
im apt-get "${apt_netz[@]}" satisfy -y -qq --no-install-recommends "$(dpkg-deb -f "$paket" Depends)" \
  >"$lauf/ergebnis/abhaengigkeiten.log" 2>&1 || {
  tail -n 20 "$lauf/ergebnis/abhaengigkeiten.log" >&2
  fehler "die Abhängigkeiten lassen sich nicht installieren"
}
heim=/home/probe
benutzer=1000:1000
mkdir -p "$w$heim" "$w/tmp/paket"
chown "$benutzer" "$w$heim"
chmod 755 "$w/tmp/paket"
install -m 644 "$paket" "$w/tmp/paket/"
verzeichnis() {
  (cd "$w" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run \
    -o -path ./tmp/paket -o -path ".$heim" -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
    -o -path ./var/cache/apt -o -path ./var/cache/debconf -o -path ./var/cache/ldconfig \
    -o -path ./var/log \) -prune -o -type f -printf 'f %m %s %p\n' -o -type l \
    -printf 'l %p -> %l\n' -o -printf '%y %m %p\n') | LC_ALL=C sort
}
verzeichnis >"$lauf/ergebnis/vorher"
im dpkg-query -W -f '${Package}\n' | sort >"$lauf/ergebnis/pakete_vorher"

schritt "apt install ./$(basename "$paket")"
im apt-get "${apt_netz[@]}" install -y -qq --no-install-recommends "/tmp/paket/$(basename "$paket")" \
  >"$lauf/ergebnis/installieren.log" 2>&1 || {
  tail -n 20 "$lauf/ergebnis/installieren.log" >&2
  fehler "apt installiert das Paket nicht"
}
im dpkg-query -W -f '${Package}\n' | sort >"$lauf/ergebnis/pakete_nachher"
neue=$(comm -13 "$lauf/ergebnis/pakete_vorher" "$lauf/ergebnis/pakete_nachher" | xargs)
[ "$neue" = "pc-tastrolix" ] || fehler "apt installierte mehr als das Paket: $neue"

# What a desktop finds of it.
kennung_app=$(basename "$(ls "$w"/usr/share/applications/*.desktop)" .desktop)
desktop-file-validate "$w/usr/share/applications/$kennung_app.desktop" ||
  fehler "ungültiger Desktop-Eintrag"
appstreamcli validate --no-net "$w/usr/share/metainfo/$kennung_app.metainfo.xml" >/dev/null ||
  fehler "ungültige AppStream-Metadaten"
# The command the entry starts, without its field codes; the program is started by it below.
eintrag_befehl=$(sed -n 's/^Exec=//p' "$w/usr/share/applications/$kennung_app.desktop" |
  head -n 1 | sed 's/ *%[fFuUick]//g')
[ -n "$(im sh -c "command -v ${eintrag_befehl%% *}")" ] ||
  fehler "der Desktop-Eintrag startet \"$eintrag_befehl\", das nicht im Suchpfad liegt"
ls "$w"/usr/share/icons/hicolor/*/apps/"$kennung_app.png" >/dev/null || fehler "kein Symbol"

# The installed program as a user without a screen runs it, in a home of its own.
schritt "das installierte Programm"
# A command, not a function: started in the background, its process is the program's.
als_benutzer=(chroot --userspec="$benutzer" "$w" /usr/bin/env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8
  HOME="$heim" XDG_RUNTIME_DIR="$heim/.laufzeit" QT_QPA_PLATFORM=offscreen)
als_benutzer() {
  "${als_benutzer[@]}" "$@"
}
als_benutzer mkdir -m 700 "$heim/.laufzeit"
[ "$(als_benutzer pc-tastrolix --version)" = "$("$vorbild" --version 2>/dev/null)" ] ||
  fehler "pc-tastrolix --version: $(als_benutzer pc-tastrolix --version 2>&1)"
[ "$(als_benutzer pc-tastrolix --help 2>/dev/null | tail -n 1)" = \
  "Handbuch: /usr/share/pc-tastrolix/Handbuch.pdf" ] || fehler "das Handbuch wird nicht gefunden"
# One page in each of the six faces, as PDF: the same text in the same fonts as from the build
# tree's program, so that the package brings every font it draws with.
for schrift in 0 1 2 3 4 5; do
  dokument=$heim/schrift$schrift.qxt
  zeilen=("Schrift $schrift: Der Wagen rückt weiter." "Grüße aus der Überlagerung, 1234567890.")
  python3 "$skripte/probedokument.py" "$w$dokument" "$schrift" "${zeilen[@]}"
  chown "$benutzer" "$w$dokument"
  als_benutzer pc-tastrolix --pdf "$heim/schrift$schrift.pdf" "$dokument" ||
    fehler "pc-tastrolix --pdf scheiterte für Schrift $schrift"
  vergleich=$lauf/ergebnis/schrift$schrift.pdf
  QT_QPA_PLATFORM=offscreen "$vorbild" --pdf "$vergleich" "$w$dokument" 2>/dev/null
  inhalt() {
    pdftotext "$1" -
    pdffonts "$1" | awk 'NR > 2 { sub(/^[A-Z]{6}\+/, "", $1); print $1 }' | sort -u
  }
  inhalt "$w$heim/schrift$schrift.pdf" >"$lauf/ergebnis/schrift$schrift.txt"
  if ! diff "$lauf/ergebnis/schrift$schrift.txt" <(inhalt "$vergleich") >&2; then
    fehler "das PDF der Schrift $schrift weicht von dem des Baus ab (Text oder Schriften)"
  fi
  # The characters stand each in its cell: pdftotext parts the words at odd places.
  tr -d ' \n' <"$lauf/ergebnis/schrift$schrift.txt" | grep -q "DerWagenrücktweiter" ||
    fehler "das PDF der Schrift $schrift enthält den Text nicht"
done
# Started as its desktop entry starts it: it copies its starter tree and the standard template
# into the user's documents and ends in order on SIGTERM.
# shellcheck disable=SC2086 # the entry's command line, split into its words as a desktop does
"${als_benutzer[@]}" $eintrag_befehl 2>"$lauf/ergebnis/programm.err" &
programm_pid=$!
baum=$w$heim/Documents/PC-Tastrolix
for _ in $(seq 300); do
  [ -f "$baum/Vorlagen/A4 Standard.qxv" ] && break
  kill -0 "$programm_pid" 2>/dev/null || break
  sleep 0.1
done
[ -d "$baum/Dokumente/Meine Dokumente" ] || fehler "der Startordner wurde nicht übernommen"
[ -f "$baum/Vorlagen/A4 Standard.qxv" ] || fehler "keine Standardvorlage"
kill -TERM "$programm_pid"
status=0
wait "$programm_pid" || status=$?
programm_pid=
[ "$status" -eq 0 ] || fehler "Ende auf SIGTERM mit Status $status: $(cat "$lauf/ergebnis/programm.err")"
[ -f "$baum/Vorlagen/Einstellungen.ini" ] || fehler "keine Einstellungen geschrieben"

# Removed with its configuration: the root is as before the install, but for apt's and dpkg's
# records and the user's own folder, which keeps the user's documents.
schritt "apt remove --purge pc-tastrolix"
im apt-get remove --purge -y -qq pc-tastrolix >"$lauf/ergebnis/entfernen.log" 2>&1 || {
  tail -n 20 "$lauf/ergebnis/entfernen.log" >&2
  fehler "apt entfernt das Paket nicht"
}
stand=$(im dpkg-query -W -f '${db:Status-Abbrev}' pc-tastrolix 2>/dev/null || true)
case $stand in
  "" | un*) ;;
  *) fehler "dpkg kennt das Paket noch: $stand" ;;
esac
verzeichnis >"$lauf/ergebnis/nachher"
if ! diff "$lauf/ergebnis/vorher" "$lauf/ergebnis/nachher" >&2; then
  fehler "nach dem Entfernen ist die Wurzel nicht wie vor dem Installieren"
fi
[ -f "$baum/Vorlagen/A4 Standard.qxv" ] || fehler "die Dokumente des Benutzers sind fort"
schritt "Paket in Ordnung: installiert, gestartet, ohne Rest entfernt"
