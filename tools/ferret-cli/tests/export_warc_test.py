#!/usr/bin/env python3
"""ferret-cli export to a web archive, read back with Python's own gzip and hashlib: every
record is framed as WARC 1.1 asks, every block and payload digest is the SHA-1 of the block
and of the payload, and every payload is byte for byte the cache file of its entry. Checked
on the sample cache and on a generated cache of 10,000 entries.

    export_warc_test.py FERRET-CLI FATDB-TOOL"""
import base64
import gzip
import hashlib
import os
import subprocess
import sys
import tempfile

from warc_test_caches import SAMPLE, exported_files, generated_cache, records


def sha1(data):
    return "sha1:" + base64.b32encode(hashlib.sha1(data).digest()).decode()


def check_archive(data, files, index):
    seen = set()
    for number, (fields, block) in enumerate(records(data)):
        if number == 0:
            assert fields["WARC-Type"] == "warcinfo"
            info = block.decode("latin-1")
            assert "\r\ndescription: Netscape cache\r\n" in info, info
            assert "\r\nsource: %s\r\n" % index in info, info
            continue
        payload = block
        if fields["WARC-Type"] == "response":
            assert fields["Content-Type"] == "application/http;msgtype=response", fields
            payload = block[block.index(b"\r\n\r\n") + 4:]
        else:
            assert fields["WARC-Type"] == "resource", fields
            assert fields["Content-Type"] == files[fields["WARC-Target-URI"]][1], fields
        assert fields["WARC-Block-Digest"] == sha1(block), fields
        assert fields["WARC-Payload-Digest"] == sha1(payload), fields
        uri = fields["WARC-Target-URI"]
        with open(files[uri][0], "rb") as cached:
            assert cached.read() == payload, uri
        seen.add(uri)
    assert seen == set(files), seen ^ set(files)
    return len(seen)


def main():
    cli, fatdb_tool = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        for index in (SAMPLE, generated_cache(folder, fatdb_tool)):
            files = exported_files(cli, index)
            for name, unpack in (("cache.warc.gz", gzip.decompress), ("cache.warc", bytes)):
                archive = os.path.join(folder, name)
                subprocess.run([cli, "export", index, archive], check=True, capture_output=True)
                with open(archive, "rb") as stream:
                    checked = check_archive(unpack(stream.read()), files, index)
                print("%s of %s: %d records checked" % (name, os.path.normpath(index), checked))


if __name__ == "__main__":
    main()
