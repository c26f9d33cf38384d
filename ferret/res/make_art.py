#!/usr/bin/env python3
"""Draws FERRET's artwork into ferret/res. Run it again after changing a picture:
    python3 ferret/res/make_art.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'scripts'))
from pixelart import Canvas, rgb, write_ico  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

DISK_TOP = rgb('#8fb3e8')
DISK_SIDE = rgb('#2f5fa8')
DISK_EDGE = rgb('#173a70')
GLASS = rgb('#e9f4ff')
RIM = rgb('#7a4a12')
HANDLE = rgb('#5a3208')


def cache_drum(c, x0, x1, top, bottom, rx_h):
    """A stack of cached pages drawn as a drum: an ellipse on top of a cylinder."""
    cx = (x0 + x1) / 2
    rx = (x1 - x0) / 2
    c.rect(x0, top, x1, bottom, DISK_SIDE)
    for y in range(top - rx_h, bottom + rx_h + 1):
        for x in range(x0, x1 + 1):
            for centre, colour in ((bottom, DISK_SIDE), (top, DISK_TOP)):
                if ((x - cx) / rx) ** 2 + ((y - centre) / rx_h) ** 2 <= 1.0:
                    c.put(x, y, colour)
    c.vline(x0, top, bottom, DISK_EDGE)
    c.vline(x1, top, bottom, DISK_EDGE)


def icon(size):
    c = Canvas(size, size)
    s = size / 32
    cache_drum(c, round(2 * s), round(21 * s), round(8 * s), round(25 * s), max(2, round(4 * s)))
    # the magnifying glass that searches the cache
    c.ring(21 * s, 15 * s, 7 * s, max(1.5, 2 * s), RIM)
    c.disc(21 * s, 15 * s, 5 * s, GLASS)
    for i in range(round(7 * s)):
        for w in range(max(2, round(2 * s))):
            c.put(round(26 * s) + i + w, round(20 * s) + i, HANDLE)
            c.put(round(26 * s) + i, round(20 * s) + i + w, HANDLE)
    return c


def main():
    write_ico(os.path.join(HERE, 'ferret.ico'), [icon(32), icon(16)])


if __name__ == '__main__':
    main()
