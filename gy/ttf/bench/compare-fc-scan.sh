#!/usr/bin/env bash
# Times GY's font name readers against fontconfig's fc-scan on the same files (the installed
# Debian font files), warm cache, same machine, same run, and prints the time per file of
# each: the TrueType-only readers beside fc-scan over the TrueType (.ttf) files, the readers
# of OpenType files and collections beside fc-scan over every .ttf, .otf, .ttc and .otc file
# (both read every face of a collection).
#
#   gy/ttf/bench/compare-fc-scan.sh [BENCHMARK-PROGRAM]
#
# BENCHMARK-PROGRAM defaults to the host build's ttf_names_benchmark. fc-scan is given
# every file ten times over in one call, so that its start-up is spread over many files;
# the best of five calls counts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
benchmark=${1:-$root/build/host/gy/ttf/ttf_names_benchmark}
command -v fc-scan >/dev/null || { echo "fc-scan is not installed (Debian package fontconfig)" >&2; exit 1; }

# Prints the best time in nanoseconds of fc-scan reading the files given, ten times over.
best_fc_scan_ns() {
  local repeated=() best= elapsed start
  for _ in 1 2 3 4 5 6 7 8 9 10; do repeated+=("$@"); done
  fc-scan --format '%{family}\n' "$@" >/dev/null  # warm the cache
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    fc-scan --format '%{family}\n' "${repeated[@]}" >/dev/null
    elapsed=$(( $(date +%s%N) - start ))
    if [[ -z $best ]] || (( elapsed < best )); then best=$elapsed; fi
  done
  echo "$best"
}

mapfile -t all_files < <("$benchmark" --list-files)
mapfile -t truetype_files < <("$benchmark" --list-truetype-files)
(( ${#all_files[@]} > 0 && ${#truetype_files[@]} > 0 )) || { echo "no installed font files" >&2; exit 1; }
kinds=$(printf '%s\n' "${all_files[@]}" | sed 's/.*\.//' | tr 'A-Z' 'a-z' | sort | uniq -c |
        awk '{printf "%s%s .%s", sep, $1, $2; sep=", "}')
faces=$(fc-scan --format '%{file}\n' "${all_files[@]}" | wc -l)
truetype_ns=$(best_fc_scan_ns "${truetype_files[@]}")
all_ns=$(best_fc_scan_ns "${all_files[@]}")

reader_rates=$("$benchmark" --benchmark_format=json 2>/dev/null | /usr/bin/python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    print(b["name"], b["files"], b["files_per_second"])')

/usr/bin/python3 - "${#truetype_files[@]}" "$truetype_ns" "${#all_files[@]}" "$all_ns" \
  "$kinds" "$faces" "$reader_rates" <<'PYTHON'
import sys
truetype_files, truetype_ns, all_files, all_ns = map(int, sys.argv[1:5])
kinds, faces, rates = sys.argv[5], int(sys.argv[6]), sys.argv[7]
fc_us = {truetype_files: truetype_ns / 1000 / (10 * truetype_files),
         all_files: all_ns / 1000 / (10 * all_files)}
print(f"{all_files} installed font files ({kinds}), {faces} faces as fc-scan counts them;")
print(f"fc-scan read each file ten times per call, the best of five calls counts")
print(f"{'':28} {'files':>6} {'us per file':>12} {'files per second':>17} {'vs fc-scan':>11}")
for line in rates.splitlines():
    name, files, rate = line.split()
    files, us = int(float(files)), 1e6 / float(rate)
    print(f"{name:28} {files:6} {us:12.1f} {float(rate):17.0f} {fc_us[files] / us:10.0f}x")
for files, us in sorted(fc_us.items()):
    print(f"{'fc-scan --format %{family}':28} {files:6} {us:12.1f} {1e6 / us:17.0f} {1:10.0f}x")
PYTHON
