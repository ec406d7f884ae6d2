#!/usr/bin/env bash
# Builds the fuzzers of the file loaders, the editing core, the sheet's text and the printed page
# with clang, writes the seed corpus with the program's own writers and runs each for a bounded
# time (default 60 seconds each; first argument to change it, further arguments name the targets
# to run, all seven when none). Each run ends with its executions a second, its coverage, corpus
# and peak memory in one line.
# Each run is held to 1 GB of memory and 256 MB for a single allocation: a file that makes the
# program ask for more is a finding. Fails on any crash, leak, sanitizer report, broken round
# trip or a sheet beyond its bound. Needs clang and its runtime, and fontconfig's headers as the
# program's own build does (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
bau=build/fuzz

pakete=(clang libclang-rt-14-dev libfontconfig-dev)
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${pakete[@]}"
    break
  fi
done

CXX=clang++ cmake -S fuzz -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j2
rm -rf "$bau/saat"
"$bau/fuzz_saat" "$bau/saat"

# Longest input per format: a few pages of a document, a little more than a whole template,
# settings file and tree-position line; some 400 editing commands; some 200 strokes and questions
# to the sheet's text; some 80 strokes on the printed pages.
declare -A laenge=([dokument]=131072 [vorlage]=256 [einstellungen]=256 [position]=4096
  [editieren]=2048 [blatttext]=1024 [druckseite]=512)
# The longest an input may take before it counts as a finding: a question to the sheet's text
# costs at most its answer, so a whole input of them takes far less than a second.
declare -A frist=([blatttext]=5)
formate=("${@:2}")
[ ${#formate[@]} -gt 0 ] ||
  formate=(dokument vorlage einstellungen position editieren blatttext druckseite)
for format in "${formate[@]}"; do
  korpus="$bau/korpus/$format"
  # (The sheet's text and the printed page have no seeds: their inputs are strokes and questions
  # that any bytes make.)
  mkdir -p "$korpus" "$bau/saat/$format"
  echo "== $format: $sekunden s"
  # Past findings (fuzz/funde/<format>) run first among the seeds, so a fixed fault stays fixed.
  quellen=("$korpus" "$bau/saat/$format")
  [ -d "fuzz/funde/$format" ] && quellen+=("fuzz/funde/$format")
  protokoll="$bau/lauf_$format.log"
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" "$bau/fuzz_$format" "${quellen[@]}" \
    -max_total_time="$sekunden" -max_len="${laenge[$format]}" -rss_limit_mb=1024 \
    -malloc_limit_mb=256 -timeout="${frist[$format]:-30}" -print_final_stats=1 \
    -artifact_prefix="$bau/fund_$format-" 2>&1 | tee "$protokoll"
  # The figures of the run: executions a second (libFuzzer's average over the run), all
  # executions, coverage and corpus at the end, peak memory.
  awk -v f="$format" '
    /stat::average_exec_per_sec:/ { rate = $2 }
    /stat::number_of_executed_units:/ { n = $2 }
    /stat::peak_rss_mb:/ { rss = $2 }
    /DONE/ { for (i = 1; i <= NF; i++) { if ($i == "cov:") cov = $(i + 1); if ($i == "corp:") corp = $(i + 1) } }
    END { printf "== %s: %s executions/s, %s executions, %s edges, corpus %s, peak %s MB\n", f, rate, n, cov, corp, rss }
  ' "$protokoll"
done
