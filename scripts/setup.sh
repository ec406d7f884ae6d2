#!/usr/bin/env bash
# Installs everything the build, the tests and the program need, from Debian packages.
# Runs as root or through sudo; installs only what is missing.
set -euo pipefail

pakete=(
  build-essential cmake ninja-build pkg-config clang-format lld
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libfontconfig-dev
  qt6-svg-dev qt6-wayland weston
  libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-courier-prime fonts-gnutypewriter fonts-opendyslexic fonts-dejavu-core
  fonts-droid-fallback fonts-noto-mono fonts-urw-base35 fonts-noto-core
  pulseaudio pulseaudio-utils libpulse-dev stress-ng
  xvfb xdotool imagemagick poppler-utils libxcb-damage0-dev
  dbus-x11 at-spi2-core python3-pyatspi orca
  desktop-file-utils appstream
  file lintian debootstrap
  libcups2-dev libqt6printsupport6 cups printer-driver-cups-pdf
)

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
