#!/usr/bin/env bash
# Runs the engine benchmark and prints FERRET's figures beside the standard tools' on the same
# data: relinking vs grep -o 'href="[^"]*"', searching vs grep -c -i, a 10,000-entry dump vs cp -r.
# Then compare_commands.py times the whole ferret-cli commands (dump, relink, search) beside
# cp -r, grep -o and grep -c -i on both shapes of data: the HTML corpus of large pages and a
# generated cache of 10,000 small entries.
#   ferret/dump/bench/compare.sh [build/host]
set -euo pipefail
build=${1:-build/host}
bench=$build/ferret/dump/ferret_engine_benchmark
[[ -x $bench ]] || { echo "build $bench first: cmake --build --preset host --target ferret_engine_benchmark ferret-cli fatdb_tool" >&2; exit 1; }
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$bench" --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json >/dev/null
/usr/bin/python3 - "$json" <<'PY'
import json, sys
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        runs[b["run_name"].split("/")[0]] = b
def row(label, name):
    b = runs[name]
    return f"  {label:<44} {b['real_time']:8.1f} ms {b['bytes_per_second'] / 1e6:8.1f} MB/s"
print("Median of the runs, wall-clock time:")
for title, ours, theirs in [
        ("Relinking the HTML corpus", [("FERRET relink, file to file", "BM_RelinkCorpus"),
                                       ("FERRET relink, in memory", "BM_RelinkCorpusInMemory")],
         [("grep -o 'href=\"[^\"]*\"' | cat", "BM_GrepHrefCorpus"), ("cp of the same files", "BM_CopyCorpusWithCp")]),
        ("Searching the corpus for two words", [("FERRET search", "BM_SearchCorpus")],
         [("grep -c -i | cat", "BM_GrepCountCorpus")]),
        ("Dumping 10,000 entries", [("FERRET dump", "BM_DumpCache")], [("cp -r", "BM_CopyCacheWithCp")])]:
    print(title)
    for label, name in ours + theirs:
        print(row(label, name))
relink, grep = runs["BM_RelinkCorpus"]["real_time"], runs["BM_GrepHrefCorpus"]["real_time"]
search, count = runs["BM_SearchCorpus"]["real_time"], runs["BM_GrepCountCorpus"]["real_time"]
dump, copy = runs["BM_DumpCache"]["real_time"], runs["BM_CopyCacheWithCp"]["real_time"]
print(f"relink / grep -o: {relink / grep:.2f}   search / grep -c -i: {search / count:.2f}   dump / cp -r: {dump / copy:.2f}")
PY
echo
/usr/bin/python3 "$(dirname "$0")/compare_commands.py" "$build" --runs "${REPETITIONS:-5}"
