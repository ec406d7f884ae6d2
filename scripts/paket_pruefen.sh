#!/usr/bin/env bash
# The Debian package as a user meets it: makes it (paket_bauen.sh), lets lintian look at it (no
# error and no warning may remain), then installs it with apt into a clean Debian 12 root, runs
# it there and removes it again without a trace (paket_probewurzel.sh, as root).
set -euo pipefail
cd "$(dirname "$0")/.."
beginn=$SECONDS

bash scripts/paket_bauen.sh >/dev/null
paket=$(ls build/release/paket/pc-tastrolix_*_amd64.deb)
echo "Paket: $paket"
if ! befund=$(timeout 600 lintian --fail-on error,warning "$paket" 2>&1); then
  grep -v '^running with root privileges' <<<"$befund" >&2
  echo "FEHLER: lintian meldet Fehler oder Warnungen (lintian reports errors or warnings)" >&2
  exit 1
fi
echo "lintian: keine Fehler, keine Warnungen"

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
"${als_root[@]}" bash scripts/paket_probewurzel.sh "$paket" build/release/src/pc-tastrolix
echo "Paketprüfung bestanden in $((SECONDS - beginn)) s"
