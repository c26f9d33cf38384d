#!/usr/bin/env python3
"""Exporting a web archive beside tar czf of the same files, in one run.

  ferret/tools/bench/warc_vs_tar.py [BUILD] [--runs N]

The generated cache of 10,000 small entries that the command benchmarks use (2,100 pages of
0.2 to 1 KB, small images and other files; its index written by fatdb_tool) is built in a
scratch folder. Every run times, one after the other on the same files:
  ferret-cli export fat.db OUT.warc.gz   beside   tar czf OUT.tar.gz of the cache folder
and the script prints the median wall-clock and CPU times (user and system, tar's gzip
included), the sizes and the median of the per-run ratios. On a busy machine the CPU times
compare the work better: tar and its gzip are two processes and get two turns at the cores.
"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dump",
                                "bench"))
import compare_commands  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build/host")
    parser.add_argument("--runs", type=int, default=int(os.environ.get("REPETITIONS", "5")))
    args = parser.parse_args()
    cli = os.path.join(args.build, "bin", "ferret-cli")
    fatdb_tool = os.path.join(args.build, "ferret", "readers", "fat_db_library", "fatdb_tool")
    for tool in (cli, fatdb_tool):
        if not os.access(tool, os.X_OK):
            sys.exit("build %s first: cmake --build --preset host --target ferret-cli fatdb_tool"
                     % tool)
    scratch = tempfile.mkdtemp(prefix="ferret-warc-bench-")
    try:
        cache = os.path.join(scratch, "small")
        entries = compare_commands.small_entries()
        compare_commands.write_cache(cache, entries, fatdb_tool)
        warc, tar = os.path.join(scratch, "cache.warc.gz"), os.path.join(scratch, "cache.tar.gz")
        times = {"export": [], "tar czf": []}
        print("Median of %d runs; load average before: %.1f" % (args.runs, os.getloadavg()[0]))
        for _ in range(args.runs):
            for path in (warc, tar):
                if os.path.exists(path):
                    os.remove(path)
            times["export"].append(
                compare_commands.cpu_timed([cli, "export", os.path.join(cache, "fat.db"), warc]))
            times["tar czf"].append(
                compare_commands.cpu_timed(["tar", "czf", tar, "-C", cache, "."]))
        size = sum(len(e[3]) for e in entries)
        print("%d entries, %.1f MB of files" % (len(entries), size / 1e6))
        for name, label, path in (("export", "ferret-cli export .warc.gz", warc),
                                  ("tar czf", "tar czf", tar)):
            print("  %-26s %7.0f ms wall-clock %7.0f ms CPU  %6.2f MB" % (
                label, statistics.median(t[0] for t in times[name]) * 1e3,
                statistics.median(t[1] for t in times[name]) * 1e3, os.path.getsize(path) / 1e6))
        for what, at in (("wall-clock", 0), ("CPU", 1)):
            ratios = [a[at] / b[at] for a, b in zip(times["export"], times["tar czf"])]
            print("  ratio, %s: %.2f (%.2f to %.2f)" % (what, statistics.median(ratios),
                                                      min(ratios), max(ratios)))
        print("load average after: %.1f" % os.getloadavg()[0])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
