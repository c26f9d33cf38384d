#!/usr/bin/python3
"""Independent reading of the English names of font files, for the readers' oracle test.

Usage: fonttools_names.py LIST-FILE
LIST-FILE holds one font path per line. For each font prints, tab-separated:
- one line for the TrueType-only readers: the path, "strict", the full reader's result code
  (0, -2 or -9), the eight English names by name ID and the quick reader's full name;
- one line per face for the readers of TrueType and OpenType files and collections: the
  path, the face's index, then the same fields. A file none of them can read has no face.
Each name is printed as hex of its Windows-1252 bytes.

fontTools parses the collection header, the table directories and the name records; the
selection rules are the readers': English Macintosh (platform 1, language 0) and Microsoft
(platform 3, language 0x409) records of name IDs 0 to 7, a later record replacing an earlier
one, at most 2048 bytes of a string read (512 for the quick reader, which takes the first
Microsoft full name only). Macintosh bytes are kept up to the first zero byte; Microsoft
strings are UTF-16 big-endian, each character turned into one Windows-1252 byte ('?' when it
has none). The TrueType-only readers take version 1.0 only; the others also 'OTTO'
(OpenType with PostScript outlines), and read at most 1024 faces of a collection.
"""
import sys

from fontTools.ttLib import TTCollection, TTFont, TTLibError

BAD_FONT = b".BadFont"
TRUETYPE = "\x00\x01\x00\x00"
OPENTYPE = "OTTO"
MAX_COLLECTION_FACES = 1024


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


def read_font(font, versions):
    """The result code, the eight names and the quick reader's full name of one font."""
    if font is None or font.reader.sfntVersion not in versions:
        return -2, None, BAD_FONT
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


def open_font(path):
    try:
        return TTFont(path, lazy=True)
    except TTLibError:
        return None


def faces(path):
    """The fonts of the faces the readers of OpenType files and collections find in the file."""
    with open(path, "rb") as f:
        tag = f.read(4)
    if tag == b"ttcf":
        collection = TTCollection(path, lazy=True)
        return collection.fonts[:MAX_COLLECTION_FACES]
    font = open_font(path)
    return [font] if font is not None and font.reader.sfntVersion in (TRUETYPE, OPENTYPE) else []


def line(path, kind, reading):
    code, names, full_name = reading
    fields = [path, kind, str(code)] + [n.hex() for n in (names or [b""] * 8)] + [full_name.hex()]
    return "\t".join(fields)


def main():
    with open(sys.argv[1], encoding="utf-8") as paths:
        for path in paths.read().splitlines():
            with open(path, "rb") as f:
                truetype = f.read(4) == TRUETYPE.encode("latin-1")
            print(line(path, "strict", read_font(open_font(path) if truetype else None, (TRUETYPE,))))
            for index, font in enumerate(faces(path)):
                print(line(path, str(index), read_font(font, (TRUETYPE, OPENTYPE))))


if __name__ == "__main__":
    main()
