"""The caches the web-archive tests export, and what reading an export back needs: the sample
cache, a generated cache of 10,000 small entries (the one the command benchmarks time), the
files each exported URL should hold, and an archive split into its records."""
import os
import subprocess
import sys
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "ferret", "dump",
                                "bench"))
import compare_commands  # noqa: E402  (the generator of the 10,000-entry cache)

SAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "..", "samples", "netscape-cache",
                      "fat.db")


def generated_cache(scratch, fatdb_tool):
    """Writes the 10,000-entry cache into `scratch`; its index."""
    folder = os.path.join(scratch, "small")
    compare_commands.write_cache(folder, compare_commands.small_entries(), fatdb_tool)
    return os.path.join(folder, "fat.db")


# The MIME type of an exported file by the extension both caches give their files; types an
# entry has no number for (the generated cache's style sheets) are exported as plain bytes.
TYPES = {".HTM": "text/html", ".GIF": "image/gif", ".JPG": "image/jpeg", ".TXT": "text/plain"}


def exported_files(cli, index):
    """{target URI: (local file, MIME type)} of every entry an export writes: a web URL whose
    file is there."""
    listed = subprocess.run([cli, "list", index], check=True, capture_output=True).stdout
    files = {}
    for line in listed.decode("latin-1").splitlines():
        url, local = line.split("\t")[0], line.split("\t")[2]
        if "://" in url and os.path.isfile(local):
            uri = urllib.parse.quote(url.encode("latin-1"), safe="!#$%&'()*+,-./:;=?@[]_~")
            files[uri] = (local, TYPES.get(os.path.splitext(local)[1].upper(),
                                           "application/octet-stream"))
    return files


def records(data):
    """(header fields, block) of every record of an uncompressed archive, the framing
    checked on the way."""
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
