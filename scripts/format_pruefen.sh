#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what .clang-format makes of it, and names it.
# `clang-format -i <file>` formats a file.
set -euo pipefail
cd "$(dirname "$0")/.."

abweichend=()
while IFS= read -r datei; do
  clang-format "$datei" | cmp -s - "$datei" || abweichend+=("$datei")
done < <(git ls-files '*.cpp' '*.h')

if [ ${#abweichend[@]} -gt 0 ]; then
  echo "Nicht nach .clang-format formatiert (clang-format -i <Datei>):" >&2
  printf '  %s\n' "${abweichend[@]}" >&2
  exit 1
fi
