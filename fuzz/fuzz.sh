#!/usr/bin/env bash
# Builds the fuzzers of the file loaders and of the editing core with clang, writes the seed
# corpus with the program's own writers and runs each for a bounded time (default 60 seconds each;
# first argument to change it, further arguments name the targets to run, all five when none).
# Each run is held to 1 GB of memory and 256 MB for a single allocation: a file that makes the
# program ask for more is a finding. Fails on any crash, leak, sanitizer report, broken round
# trip or a sheet beyond its bound. Needs clang and its runtime (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
bau=build/fuzz

for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
    break
  fi
done

CXX=clang++ cmake -S fuzz -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j2
rm -rf "$bau/saat"
"$bau/fuzz_saat" "$bau/saat"

# Longest input per format: a few pages of a document, a little more than a whole template,
# settings file and tree-position line; some 400 editing commands.
declare -A laenge=([dokument]=131072 [vorlage]=256 [einstellungen]=256 [position]=4096
  [editieren]=2048)
formate=("${@:2}")
[ ${#formate[@]} -gt 0 ] || formate=(dokument vorlage einstellungen position editieren)
for format in "${formate[@]}"; do
  korpus="$bau/korpus/$format"
  mkdir -p "$korpus"
  echo "== $format: $sekunden s"
  # Past findings (fuzz/funde/<format>) run first among the seeds, so a fixed fault stays fixed.
  quellen=("$korpus" "$bau/saat/$format")
  [ -d "fuzz/funde/$format" ] && quellen+=("fuzz/funde/$format")
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" "$bau/fuzz_$format" "${quellen[@]}" \
    -max_total_time="$sekunden" -max_len="${laenge[$format]}" -rss_limit_mb=1024 \
    -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix="$bau/fund_$format-"
done
