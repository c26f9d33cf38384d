#!/usr/bin/python3
"""Independent reading of the English names of TrueType files, for the reader's oracle test.

Usage: fonttools_names.py LIST-FILE
LIST-FILE holds one font path per line. For each font prints one line, tab-separated:
the path, the full reader's result code (0, -2 or -9), the eight English names by name ID
and the quick reader's full name, each name as hex of its Windows-1252 bytes.

fontTools parses the file's table directory and name records; the selection rules are the
reader's: English Macintosh (platform 1, language 0) and Microsoft (platform 3, language
0x409) records of name IDs 0 to 7, a later record replacing an earlier one, at most 2048
bytes of a string read (512 for the quick reader, which takes the first Microsoft full
name only). Macintosh bytes are kept up to the first zero byte; Microsoft strings are UTF-16
big-endian, each character turned into one Windows-1252 byte ('?' when it has none).
"""
import sys

from fontTools.ttLib import TTFont

BAD_FONT = b".BadFont"


def microsoft_text(raw):
    out = bytearray()
    for i in range(0, len(raw) - 1, 2):
        code = raw[i] << 8 | raw[i + 1]
        if code < 0x100:
            byte = bytes([code])
        else:
            try:
                byte = chr(code).encode("cp1252")
            except UnicodeEncodeError:
                byte = b"?"
        if byte == b"\0":
            break
        out += byte
    return bytes(out)


def macintosh_text(raw):
    return raw.split(b"\0", 1)[0]


def read(path):
    with open(path, "rb") as f:
        if f.read(4) != b"\x00\x01\x00\x00":
            return -2, None, BAD_FONT
    font = TTFont(path, lazy=True)
    tags = list(font.reader.tables)[:100]
    if "name" not in tags:
        return -9, None, BAD_FONT
    names = [b""] * 8
    full_name = None
    for record in font["name"].names:
        raw = bytes(record.string)
        english_mac = record.platformID == 1 and record.langID == 0
        english_ms = record.platformID == 3 and record.langID == 0x409
        if record.nameID < 8 and english_mac:
            names[record.nameID] = macintosh_text(raw[:2048])
        elif record.nameID < 8 and english_ms:
            names[record.nameID] = microsoft_text(raw[:2048])
        if full_name is None and record.nameID == 4 and english_ms:
            full_name = microsoft_text(raw[:512])
    return 0, names, full_name or BAD_FONT


def main():
    with open(sys.argv[1], encoding="utf-8") as paths:
        for path in paths.read().splitlines():
            code, names, full_name = read(path)
            fields = [path, str(code)] + [n.hex() for n in (names or [b""] * 8)] + [full_name.hex()]
            print("\t".join(fields))


if __name__ == "__main__":
    main()
