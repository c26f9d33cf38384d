#!/usr/bin/env python3
"""ferret-cli's web archives read by warcio.js, whose command line indexes WARC files as
replay tools do: `warcio index` and `warcio cdx-index` read exports of the sample cache and
of a generated cache of 10,000 entries without an error and list every exported URL with its
type. Exits 77 (skipped) when node or warcio.js is missing; scripts/setup installs them.

    export_warcio_test.py FERRET-CLI FATDB-TOOL WARCIO"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from warc_test_caches import SAMPLE, exported_files, generated_cache

SKIPPED = 77


def warcio_lines(warcio, *arguments):
    run = subprocess.run([warcio, *arguments], capture_output=True, text=True)
    assert run.returncode == 0 and not run.stderr.strip(), (arguments, run.stderr)
    return [json.loads(line) for line in run.stdout.splitlines() if line.strip()]


def check(warcio, archive, files):
    index = warcio_lines(warcio, "index", archive, "-f", "warc-type,warc-target-uri,content-type")
    assert index[0]["warc-type"] == "warcinfo", index[0]
    listed = {line["warc-target-uri"]: line for line in index[1:]}
    assert len(listed) == len(index) - 1 == len(files), (len(index), len(files))
    assert set(listed) == set(files), set(listed) ^ set(files)
    for uri, line in listed.items():
        assert line["warc-type"] in ("resource", "response"), line
        if line["warc-type"] == "resource":
            assert line["content-type"] == files[uri][1], (line, files[uri])

    cdx = {line["url"]: line for line in warcio_lines(warcio, "cdx-index", archive, "--format", "json")}
    assert set(cdx) == set(files), set(cdx) ^ set(files)
    for uri, line in cdx.items():
        assert line["mime"] == files[uri][1], (line, files[uri])
    return len(cdx)


def main():
    cli, fatdb_tool, warcio = sys.argv[1:4]
    if not shutil.which("node") or not os.access(warcio, os.X_OK):
        print("skipped: node or warcio.js is missing (scripts/setup installs them)")
        return SKIPPED
    with tempfile.TemporaryDirectory() as folder:
        for index in (SAMPLE, generated_cache(folder, fatdb_tool)):
            files = exported_files(cli, index)
            for name in ("cache.warc.gz", "cache.warc"):
                archive = os.path.join(folder, name)
                subprocess.run([cli, "export", index, archive], check=True, capture_output=True)
                print("%s of %s: warcio listed %d URLs" % (name, os.path.normpath(index), check(warcio, archive,
                                                                             files)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
