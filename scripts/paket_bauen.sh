#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package
# build/release/paket/pc-tastrolix_<version>_amd64.deb from the installation (CPack).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A tree configured already (by the test command) is built as it stands: ninja configures anew
# by itself when a CMakeLists.txt changed.
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target tastrolix_paketinhalt
rm -f build/release/paket/pc-tastrolix_*.deb
(cd build/release && cpack --config CPackConfig.cmake >/dev/null)
ls build/release/paket/pc-tastrolix_*_amd64.deb
