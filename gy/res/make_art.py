#!/usr/bin/env python3
"""Draws GY's artwork into gy/res. Run it again after changing a picture:
    python3 gy/res/make_art.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'scripts'))
from pixelart import Canvas, rgb, write_ico  # noqa: E402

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


def main():
    write_ico(os.path.join(HERE, 'gy.ico'), [icon32(), icon16()])


if __name__ == '__main__':
    main()
