#!/usr/bin/env python3
"""ferret-cli export to a web archive, read back with Python's own gzip and hashlib: every
record is framed as WARC 1.1 asks, every block and payload digest is the SHA-1 of the block,
and every block is byte for byte the cache file of its entry.

    export_warc_test.py FERRET-CLI CACHE-INDEX"""
import base64
import gzip
import hashlib
import os
import subprocess
import sys
import tempfile
import urllib.parse


def records(data):
    at = 0
    while at < len(data):
        end = data.index(b"\r\n\r\n", at)
        lines = data[at:end].split(b"\r\n")
        assert lines[0] == b"WARC/1.1", lines[0]
        fields = dict(line.decode("latin-1").split(": ", 1) for line in lines[1:])
        length = int(fields["Content-Length"])
        block = data[end + 4:end + 4 + length]
        assert len(block) == length
        at = end + 4 + length
        assert data[at:at + 4] == b"\r\n\r\n", "a record does not end in two CRLFs"
        at += 4
        yield fields, block


def main():
    cli, index = sys.argv[1], sys.argv[2]
    listed = subprocess.run([cli, "list", index], check=True, capture_output=True).stdout
    files = {}
    for line in listed.decode("latin-1").splitlines():
        url, _type, local = line.split("\t")[:3]
        if "://" in url and os.path.isfile(local):
            files[urllib.parse.quote(url.encode("latin-1"), safe="!#$%&'()*+,-./:;=?@[]_~")] = local
    with tempfile.TemporaryDirectory() as folder:
        for name, unpack in (("cache.warc.gz", gzip.decompress), ("cache.warc", bytes)):
            archive = os.path.join(folder, name)
            subprocess.run([cli, "export", index, archive], check=True, capture_output=True)
            with open(archive, "rb") as stream:
                data = unpack(stream.read())
            seen = {}
            for number, (fields, block) in enumerate(records(data)):
                if number == 0:
                    assert fields["WARC-Type"] == "warcinfo"
                    continue
                assert fields["WARC-Type"] == "resource"
                digest = "sha1:" + base64.b32encode(hashlib.sha1(block).digest()).decode()
                assert fields["WARC-Block-Digest"] == digest, fields
                assert fields["WARC-Payload-Digest"] == digest, fields
                uri = fields["WARC-Target-URI"]
                with open(files[uri], "rb") as cached:
                    assert cached.read() == block, uri
                seen[uri] = True
            assert set(seen) == set(files), set(files) ^ set(seen)
            print("%s: %d records checked" % (name, len(seen)))


if __name__ == "__main__":
    main()
