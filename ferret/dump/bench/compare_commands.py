#!/usr/bin/env python3
"""Whole ferret-cli commands beside the familiar tools, on two shapes of cache, in one run.

  ferret/dump/bench/compare_commands.py [BUILD] [--runs N]

Two Netscape 2/3 caches are built in a scratch folder (their index written by fatdb_tool):
  pages  the HTML documentation corpus scripts/setup installs (large pages, 25 MB)
  small  10,000 generated entries as a browser cache holds them: 2,100 pages of 0.2 to 1 KB
         that link each other and show images, the rest small images and other files
On each, every run times, one after the other on the same files:
  ferret-cli dump CACHE OUT.IDX      beside  cp -r of the cache folder
  ferret-cli relink OUT.IDX          beside  grep -o 'href="[^"]*"' over the dump's pages
  ferret-cli search OUT.IDX WORDS    beside  grep -c -i -e WORD... over the dump's pages
and the script prints the median wall-clock and CPU times (user and system of the command and
its children) and the medians of the per-run ratios (FERRET / tool). On a busy machine the CPU
times compare the work better: the wall-clock times also hold the waits for a turn at the cores.
"""
import argparse
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CORPUS_ROOTS = ["/usr/share/doc/cmake-data/html", "/usr/share/debian-reference"]
SMALL_ENTRIES = 10000
SMALL_PAGES = 2100
SEARCH_WORDS = {"pages": ["deprecated", "toolchain"], "small": ["ferret", "toolchain"]}


def write_cache(folder, entries, fatdb_tool):
    """entries: (url, file name, content type, bytes); writes the files and fat.db."""
    os.makedirs(folder)
    manifest = os.path.join(folder, "..", os.path.basename(folder) + ".tsv")
    with open(manifest, "w") as lines:
        for number, (url, name, content_type, data) in enumerate(entries):
            with open(os.path.join(folder, name), "wb") as file:
                file.write(data)
            lines.write("%s\t%s\t%s\t%d\t%d\t%d\n" % (url, name, content_type, 900000000 + number,
                                                      900000000 + number, len(data)))
    subprocess.run([fatdb_tool, "manifest", os.path.join(folder, "fat.db"), "4096", manifest],
                   check=True, stdout=subprocess.DEVNULL)


def corpus_entries():
    paths = []
    for root in CORPUS_ROOTS:
        for directory, _, files in os.walk(root):
            paths += [os.path.join(directory, f) for f in files if f.endswith((".html", ".htm"))]
    entries = []
    for number, path in enumerate(sorted(paths)):
        relative = path[path.find("/share/") + 7:]
        with open(path, "rb") as file:
            entries.append(("http://docs.example.com/" + relative, "M%05X.HTM" % number,
                            "text/html", file.read()))
    return entries


def small_entries():
    rng = random.Random(7)
    words = ("ferret cache page garden weather boat club keeper station toolchain news "
             "photo index about contact links members").split()
    sites = ["http://www.site%d.example.com" % s for s in range(40)]
    others = SMALL_ENTRIES - SMALL_PAGES
    images, plain = others * 3 // 4, others - others * 3 // 4
    image_urls = ["%s/images/pic%d.gif" % (sites[i % 40], i) for i in range(images)]
    page_urls = ["%s/section/page%d.html" % (sites[i % 40], i) for i in range(SMALL_PAGES)]
    entries = []
    for i, url in enumerate(image_urls):
        body = bytes(rng.randrange(256) for _ in range(rng.randrange(60, 1500)))
        gif = b"GIF89a\x20\x00\x10\x00\x00\x00\x00,\x00\x00\x00\x00\x20\x00\x10\x00\x00" + body + b";"
        entries.append((url, "I%04X.GIF" % i, "image/gif", gif))
    for i in range(plain):
        kind = ("text/css", "CSS") if i % 2 else ("text/plain", "TXT")
        text = " ".join(rng.choice(words) for _ in range(rng.randrange(10, 120))) + "\n"
        entries.append(("%s/files/file%d.%s" % (sites[i % 40], i, kind[1].lower()),
                        "F%04X.%s" % (i, kind[1]), kind[0], text.encode()))
    for i, url in enumerate(page_urls):
        size = rng.randrange(200, 1000)
        html = "<html><head><title>Page %d</title></head><body>\n" % i
        while len(html) < size:
            choice = rng.randrange(4)
            if choice == 0:
                html += '<a href="%s">%s</a>\n' % (rng.choice(page_urls), rng.choice(words))
            elif choice == 1:
                html += '<img src="%s" alt="%s">\n' % (rng.choice(image_urls), rng.choice(words))
            else:
                html += "<p>%s</p>\n" % " ".join(rng.choice(words) for _ in range(8))
        html += "</body></html>\n"
        entries.append((url, "P%04X.HTM" % i, "text/html", html.encode()))
    return entries


def timed(command, **kwargs):
    start = time.perf_counter()
    subprocess.run(command, check=kwargs.pop("check", True), stdout=subprocess.DEVNULL, **kwargs)
    return time.perf_counter() - start


def cpu_timed(command, **kwargs):
    """(wall-clock seconds, CPU seconds of user and system) of one run of `command`."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    wall = timed(command, **kwargs)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def dump_pages(dump):
    return sorted(os.path.join(dump, f) for f in os.listdir(dump) if f.endswith(".HTM"))


def measure(shape, cache, scratch, cli, runs):
    dump, copy = os.path.join(scratch, shape + "-dump"), os.path.join(scratch, shape + "-copy")
    index = os.path.join(dump, "BENCH.IDX")
    words = SEARCH_WORDS[shape]
    grep_env = dict(os.environ, LC_ALL="C")
    times = {name: [] for name in ("dump", "cp -r", "relink", "grep -o", "search", "grep -c -i")}
    for _ in range(runs):
        shutil.rmtree(dump, ignore_errors=True)
        shutil.rmtree(copy, ignore_errors=True)
        times["dump"].append(cpu_timed([cli, "dump", os.path.join(cache, "fat.db"), index,
                                        "--yes"]))
        times["cp -r"].append(cpu_timed(["cp", "-r", cache, copy]))
        pages = dump_pages(dump)
        times["relink"].append(cpu_timed([cli, "relink", index]))
        grep_o = "xargs -d '\\n' grep -o 'href=\"[^\"]*\"' | cat > /dev/null"
        times["grep -o"].append(cpu_timed(["sh", "-c", grep_o], input="\n".join(pages).encode(),
                                          env=grep_env))
        times["search"].append(cpu_timed([cli, "search", index] + words, check=False))
        grep_c = "xargs -d '\\n' grep -c -i %s | cat > /dev/null" % " ".join("-e " + w for w in words)
        times["grep -c -i"].append(cpu_timed(["sh", "-c", grep_c],
                                             input="\n".join(pages).encode(), env=grep_env))
    shutil.rmtree(copy, ignore_errors=True)
    return times, len(pages)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build/host")
    parser.add_argument("--runs", type=int, default=int(os.environ.get("REPETITIONS", "5")))
    parser.add_argument("--shape", choices=["pages", "small"], action="append")
    args = parser.parse_args()
    cli = os.path.join(args.build, "bin", "ferret-cli")
    fatdb_tool = os.path.join(args.build, "ferret", "readers", "fat_db_library", "fatdb_tool")
    for tool in (cli, fatdb_tool):
        if not os.access(tool, os.X_OK):
            sys.exit("build %s first: cmake --build --preset host --target ferret-cli fatdb_tool"
                     % tool)
    scratch = tempfile.mkdtemp(prefix="ferret-commands-bench-")
    try:
        print("Median of %d runs; load average before: %.1f" % (args.runs, os.getloadavg()[0]))
        for shape in args.shape or ["pages", "small"]:
            entries = corpus_entries() if shape == "pages" else small_entries()
            cache = os.path.join(scratch, shape)
            write_cache(cache, entries, fatdb_tool)
            size = sum(len(e[3]) for e in entries)
            times, pages = measure(shape, cache, scratch, cli, args.runs)
            print("%s: %d entries, %.1f MB, %d pages in the dump" % (shape, len(entries), size / 1e6,
                                                                    pages))
            for ours, theirs in (("dump", "cp -r"), ("relink", "grep -o"), ("search", "grep -c -i")):
                for what, at in (("wall-clock", 0), ("CPU", 1)):
                    mine = statistics.median(t[at] for t in times[ours]) * 1e3
                    tool = statistics.median(t[at] for t in times[theirs]) * 1e3
                    ratios = [a[at] / b[at] for a, b in zip(times[ours], times[theirs])]
                    print("  %-10s ferret-cli %-7s %7.0f ms   %-10s %7.0f ms   ratio %.2f "
                          "(%.2f to %.2f)" % (what, ours, mine, theirs, tool,
                                              statistics.median(ratios), min(ratios), max(ratios)))
        print("load average after: %.1f" % os.getloadavg()[0])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
