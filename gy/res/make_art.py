#!/usr/bin/env python3
"""Draws GY's artwork into gy/res. Run it again after changing a picture:
    python3 gy/res/make_art.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'scripts'))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import Canvas, rgb, scaled, strip, write_bmp, write_ico  # noqa: E402
import art_glyphs as g  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PAPER = rgb('#ffffff')
EDGE = rgb('#6b6b6b')
FOLD = rgb('#d8d8d8')
INK = rgb('#1f3f8f')
ACCENT = rgb('#c0392b')

# A serif capital A and a lower-case g: the program shows type.
LETTER_A = [
    "......##......",
    ".....####.....",
    ".....####.....",
    "....##.###....",
    "....##.###....",
    "...##...###...",
    "...##...###...",
    "..##.....###..",
    "..##########..",
    ".##.......###.",
    ".##.......###.",
    "##.........###",
    "####.....#####",
]
LETTER_G = [
    ".####.#",
    "##..###",
    "##...##",
    "##...##",
    "##..###",
    ".####.#",
    "......#",
    "#....##",
    ".####..",
]


def sheet(size):
    c = Canvas(size, size)
    left, right = size // 8, size - size // 8 - 1
    fold = size // 4
    c.rect(left, 0, right, size - 1, PAPER)
    c.frame(left, 0, right, size - 1, EDGE)
    # dog-eared top right corner
    for i in range(fold):
        c.hline(right - fold + 1 + i, right, i, (0, 0, 0, 0))
    c.line(right - fold, 0, right, fold, EDGE)
    c.vline(right - fold, 0, fold, EDGE)
    c.hline(right - fold, right, fold, EDGE)
    for i in range(1, fold):
        c.hline(right - fold + 1, right - fold + i, i, FOLD)
    return c


def icon32():
    c = sheet(32)
    c.pattern(6, 12, LETTER_A, {'#': INK})
    c.pattern(19, 16, LETTER_G, {'#': ACCENT})
    return c


def icon16():
    c = sheet(16)
    c.pattern(4, 5, [
        "..#..",
        "..#..",
        ".#.#.",
        ".#.#.",
        "#####",
        "#...#",
        "#...#",
    ], {'#': INK})
    c.pattern(9, 8, ["###", "#.#", "###", "..#", "##."], {'#': ACCENT})
    return c


MASK = (255, 0, 255)  # the transparent colour of the image strips


def glyph(rows):
    c = Canvas(16, 16)
    c.pattern(0, 0, rows, g.PALETTE)
    return c


def marked(rows, mark):
    c = glyph(rows)
    c.pattern(16 - len(mark[0]), 16 - len(mark), mark, g.PALETTE)
    return c


VIEW_TYPES = [g.SCREEN_VIEW, g.PRINTER, g.FOLDER, g.FONTS_FOLDER]  # Screen, Printer, Folder, Installed


def toolbar():
    """Operation and Text toolbar glyphs, then the four view-type glyphs (13 + view type)."""
    return [glyph(p) for p in [
        g.REFRESH, g.PREVIEW, g.PRINTER, g.EDIT_MODE, g.COMPARE_MODE, g.ANSI_TABLE,
        g.PROPERTIES, g.INSTALL, g.DELETE, g.TEXT_SAMPLES, g.BOLD, g.ITALIC, g.UNDERLINE,
    ] + VIEW_TYPES]


def menu_images():
    """0-3 the view types, 30 the favourite folder; the places between stay empty."""
    images = [glyph(p) for p in VIEW_TYPES] + [Canvas(16, 16) for _ in range(26)]
    return images + [glyph(g.FAVOURITE_FOLDER)]


def symbols():
    """0 TrueType, 1 raster, 2 vector, 4 a folder font the font table refused, 5 installed."""
    return [glyph(g.TRUETYPE), glyph(g.RASTER), glyph(g.VECTOR), Canvas(16, 16),
            marked(g.TRUETYPE, g.REFUSED_MARK), marked(g.TRUETYPE, g.INSTALLED_MARK)]


# Every image strip is written for screens at 100%, 150% and 200% (16, 24 and 32 pixels per
# image): the 16-pixel glyphs are the drawings, the larger sets are enlarged from them.
SCALINGS = {'': (1, 1), '_150': (3, 2), '_200': (2, 1)}


def main():
    write_ico(os.path.join(HERE, 'gy.ico'),
              [scaled(icon32(), 2), scaled(icon32(), 3, 2), icon32(), scaled(icon16(), 3, 2),
               icon16()])
    for suffix, (numerator, denominator) in SCALINGS.items():
        for name, images in [('toolbar', toolbar()), ('menu_images', menu_images()),
                             ('symbols', symbols())]:
            enlarged = [scaled(image, numerator, denominator) for image in images]
            write_bmp(os.path.join(HERE, name + suffix + '.bmp'), strip(enlarged), MASK)


if __name__ == '__main__':
    main()
