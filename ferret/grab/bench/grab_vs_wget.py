#!/usr/bin/env python3
"""Grabs a generated site of small pages from the loopback test server with ferret-cli and
with wget (recursive, page requisites), in the same run, and prints both times.

    grab_vs_wget.py FERRET-CLI [--pages 1000] [--rounds 3]

Both clients go through the server as a proxy for the host name "site.test", one
connection per request (the server speaks HTTP/1.0 and closes after every answer).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "tests", "loopback_server.py")


def timed(command, env=None):
    start = time.perf_counter()
    subprocess.run(command, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=env, timeout=600)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli", nargs="+")
    parser.add_argument("--pages", type=int, default=1000)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    if shutil.which("wget") is None:
        print("wget is not installed (scripts/setup installs it)")
        return 1
    work = tempfile.mkdtemp(prefix="grab-bench-")
    log = os.path.join(work, "requests.log")
    server = subprocess.Popen([sys.executable, SERVER, log, "--pages", str(args.pages),
                               "--lifetime", "900"], stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline())
        start = "http://site.test/gen/0.html"
        proxy = "127.0.0.1:%d" % port
        env = dict(os.environ, http_proxy="http://" + proxy, no_proxy="")
        ferret_times, wget_times = [], []
        for round_number in range(args.rounds):
            cache = os.path.join(work, "cache%d" % round_number)
            ferret_times.append(timed(args.cli + [
                "grab", "--url", start, "--follow", "all", "--depth", "100", "--cache", cache,
                "--proxy", proxy]))
            mirror = os.path.join(work, "wget%d" % round_number)
            wget_times.append(timed(["wget", "--recursive", "--level=inf", "--page-requisites",
                                     "--no-verbose", "-P", mirror, start], env=env))
            fetched = len([n for n in os.listdir(cache) if n.endswith(".MOZ")])
            mirrored = sum(len(files) for _, _, files in os.walk(mirror))
            print("round %d: ferret-cli %.3f s (%d files), wget %.3f s (%d files)" % (
                round_number + 1, ferret_times[-1], fetched, wget_times[-1], mirrored))
        best_ferret, best_wget = min(ferret_times), min(wget_times)
        print("best of %d: ferret-cli %.3f s, wget %.3f s, ratio %.2f" % (
            args.rounds, best_ferret, best_wget, best_ferret / best_wget))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
