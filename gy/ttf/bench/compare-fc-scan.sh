#!/usr/bin/env bash
# Times GY's TrueType name reader against fontconfig's fc-scan on the same files (the
# installed Debian TrueType fonts), warm cache, same machine, same run, and prints the
# time per file of each.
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

mapfile -t files < <("$benchmark" --list-files)
(( ${#files[@]} > 0 )) || { echo "no installed TrueType files" >&2; exit 1; }
repeated=()
for _ in 1 2 3 4 5 6 7 8 9 10; do repeated+=("${files[@]}"); done

fc-scan --format '%{family}\n' "${files[@]}" >/dev/null  # warm the cache
best_ns=
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  fc-scan --format '%{family}\n' "${repeated[@]}" >/dev/null
  elapsed=$(( $(date +%s%N) - start ))
  if [[ -z $best_ns ]] || (( elapsed < best_ns )); then best_ns=$elapsed; fi
done

reader_rates=$("$benchmark" --benchmark_format=json 2>/dev/null | /usr/bin/python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    print(b["name"], b["files_per_second"])')

/usr/bin/python3 - "${#files[@]}" "${#repeated[@]}" "$best_ns" "$reader_rates" <<'PYTHON'
import sys
files, scanned, best_ns, rates = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
fc_us = best_ns / 1000 / scanned
print(f"{files} installed TrueType files; fc-scan read {scanned} (each file ten times) per call")
print(f"{'':28} {'us per file':>12} {'files per second':>17} {'vs fc-scan':>11}")
for line in rates.splitlines():
    name, rate = line.split()
    us = 1e6 / float(rate)
    print(f"{name:28} {us:12.1f} {float(rate):17.0f} {fc_us / us:10.0f}x")
print(f"{'fc-scan --format %{family}':28} {fc_us:12.1f} {1e6 / fc_us:17.0f} {1:10.0f}x")
PYTHON
