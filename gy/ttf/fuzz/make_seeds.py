#!/usr/bin/python3
"""Writes the fuzzer's seed files: tiny TrueType and OpenType files and a collection, with a
few name records each.

Run from anywhere; the seeds land in seeds/ beside this script. Commit the generated files.
"""
import os
import struct

SEEDS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


TRUETYPE = 0x00010000
OPENTYPE = 0x4F54544F  # 'OTTO'


def font(records, version=0x00010000, tables_before=0, at=0):
    """A TrueType file: offset table, `tables_before` other table records, the "name"
    record and a naming table with `records` = [(platform, encoding, language, nameID, bytes)].
    `at` is where the font lies in a larger file (a collection), whose start table offsets
    count from."""
    naming_offset = at + 12 + 16 * (tables_before + 1)
    storage_offset = 6 + 12 * len(records)
    out = struct.pack(">IHHHH", version, tables_before + 1, 0, 0, 0)
    for _ in range(tables_before):
        out += b"glyf" + struct.pack(">III", 0, naming_offset, 0)
    storage = b""
    name_records = b""
    for platform, encoding, language, name_id, text in records:
        name_records += struct.pack(">HHHHHH", platform, encoding, language, name_id,
                                    len(text), len(storage))
        storage += text
    out += b"name" + struct.pack(">III", 0, naming_offset, storage_offset + len(storage))
    out += struct.pack(">HHH", 0, len(records), storage_offset) + name_records + storage
    return out


def collection(fonts, version=0x00010000):
    """A collection of the fonts `fonts` = [(records, font version)], each laid out after the
    header (tag, version, face count, one offset per face)."""
    header_size = 12 + 4 * len(fonts)
    offsets, faces = [], b""
    for records, font_version in fonts:
        offsets.append(header_size + len(faces))
        faces += font(records, version=font_version, at=header_size + len(faces))
    return b"ttcf" + struct.pack(">II", version, len(fonts)) + struct.pack(f">{len(fonts)}I", *offsets) + faces


def ms(name_id, text):
    return (3, 1, 0x409, name_id, text.encode("utf-16-be"))


def mac(name_id, text):
    return (1, 0, 0, name_id, text.encode("latin-1"))


SEEDS = {
    "microsoft-names.ttf": font([ms(1, "Seed Sans"), ms(2, "Bold Italic"), ms(4, "Seed Sans Bold Italic"),
                                 ms(7, "Seed\u2122 \u20ac\u2014\u03b1")]),
    "mac-and-microsoft.ttf": font([mac(0, "(c) Seed"), mac(1, "Seed Mac"), mac(4, "Seed Mac Full"),
                                   ms(1, "Seed Win"), ms(4, "Seed Win Full"), ms(6, "SeedWin-Regular")],
                                  tables_before=3),
    "mac-only.ttf": font([mac(1, "Only Mac"), mac(4, "Only Mac Regular")]),
    "collection-header.ttf": font([ms(4, "Collection")], version=0x74746366),
    "opentype.otf": font([ms(1, "Seed Cff"), ms(4, "Seed Cff Light")], version=OPENTYPE),
    "collection.ttc": collection([([ms(1, "Seed One"), ms(4, "Seed One")], TRUETYPE),
                                  ([mac(4, "Seed Two Mac"), ms(4, "Seed Two")], OPENTYPE)]),
}

for name, data in SEEDS.items():
    with open(os.path.join(SEEDS_DIR, name), "wb") as f:
        f.write(data)
