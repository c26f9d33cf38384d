#!/usr/bin/env python3
"""Draws FERRET's artwork into ferret/res. Run it again after changing a picture:
    python3 ferret/res/make_art.py

Pictures: the program icon, one icon per document type, the four main toolbars
(the same buttons; the Display entry button shows the chosen browser), the "Next"
button, the entry list's icons and the About box picture.

The bitmaps come in three sets, for screens at 100%, 150% and 200% (files ending in
_150 and _200): the larger sets are the 100% pictures enlarged without blending colours.
The icons hold the sizes Windows asks for at those scalings.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'scripts'))
from pixelart import Canvas, rgb, scaled, strip, write_bmp, write_ico  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

DISK_TOP = rgb('#8fb3e8')
DISK_SIDE = rgb('#2f5fa8')
DISK_EDGE = rgb('#173a70')
GLASS = rgb('#e9f4ff')
RIM = rgb('#7a4a12')
HANDLE = rgb('#5a3208')
BLACK = rgb('#000000')
WHITE = rgb('#ffffff')
PAPER = rgb('#ffffff')
EDGE = rgb('#404040')
GREY = rgb('#808080')
LIGHT = rgb('#d4d4d4')
FOLDER = rgb('#f2c94c')
FOLDER_DARK = rgb('#a8801a')
BLUE = rgb('#1f4fbf')
NAVY = rgb('#0b2a6b')
TEAL = rgb('#0f7f86')
RED = rgb('#c0282d')
GREEN = rgb('#2e8b3a')
YELLOW = rgb('#ffd21f')
SKY = rgb('#9fd0ff')
ORANGE = rgb('#e07b1a')
PURPLE = rgb('#7b3fa0')


# ---- shared shapes -------------------------------------------------------------------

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


def magnifier(c, cx, cy, r, s):
    c.ring(cx, cy, r, max(1.5, 2 * s), RIM)
    c.disc(cx, cy, r - max(1.5, 2 * s), GLASS)
    for i in range(round(6 * s)):
        for w in range(max(2, round(2 * s))):
            c.put(round(cx + r * 0.7) + i + w, round(cy + r * 0.7) + i, HANDLE)
            c.put(round(cx + r * 0.7) + i, round(cy + r * 0.7) + i + w, HANDLE)


def program_icon(size):
    c = Canvas(size, size)
    s = size / 32
    cache_drum(c, round(2 * s), round(21 * s), round(8 * s), round(25 * s), max(2, round(4 * s)))
    magnifier(c, 21 * s, 15 * s, 7 * s, s)
    return c


def page(c, x0, y0, x1, y1, fold=3):
    """A sheet of paper with a folded corner."""
    c.rect(x0, y0, x1, y1, PAPER)
    c.frame(x0, y0, x1, y1, EDGE)
    for i in range(fold):
        c.hline(x1 - fold + 1 + i, x1, y0 + i, (0, 0, 0, 0))
    c.line(x1 - fold, y0, x1, y0 + fold, EDGE)
    c.vline(x1 - fold, y0, y0 + fold, EDGE)
    c.hline(x1 - fold, x1, y0 + fold, EDGE)


def text_lines(c, x0, x1, y0, y1, step=2, color=GREY):
    for y in range(y0, y1 + 1, step):
        c.hline(x0, x1, y, color)


def picture(c, x0, y0, x1, y1):
    """A framed landscape: sky, sun, hill."""
    c.rect(x0, y0, x1, y1, SKY)
    c.frame(x0, y0, x1, y1, EDGE)
    w, h = x1 - x0, y1 - y0
    c.disc(x0 + w * 0.7, y0 + h * 0.35, max(1, h // 5), YELLOW)
    for x in range(x0 + 1, x1):
        top = y1 - 1 - int((h * 0.55) * (1 - abs((x - x0) / w - 0.35) * 1.6))
        for y in range(max(top, y0 + 1), y1):
            c.put(x, y, GREEN)


FONT = {  # 3x5 capitals for the small labels on icons
    'G': ["###", "#..", "#.#", "#.#", "###"],
    'I': ["###", ".#.", ".#.", ".#.", "###"],
    'F': ["###", "#..", "##.", "#..", "#.."],
    'J': ["..#", "..#", "..#", "#.#", "###"],
    'P': ["##.", "#.#", "##.", "#..", "#.."],
    'X': ["#.#", "#.#", ".#.", "#.#", "#.#"],
    'B': ["##.", "#.#", "##.", "#.#", "##."],
    'M': ["#.#", "###", "###", "#.#", "#.#"],
    'N': ["#.#", "###", "###", "###", "#.#"],
    'e': ["...", "###", "###", "#..", "###"],
    'O': ["###", "#.#", "#.#", "#.#", "###"],
    '?': ["###", "..#", ".##", "...", ".#."],
    'i': [".#.", "...", "##.", ".#.", "###"],
    'D': ["##.", "#.#", "#.#", "#.#", "##."],
    'R': ["##.", "#.#", "##.", "#.#", "#.#"],
}


def label(c, x, y, text, color):
    for i, ch in enumerate(text):
        c.pattern(x + 4 * i, y, FONT[ch], {'#': color})


# ---- browser pictures (16x16), used on the Display entry button and as list icon 0 ------

def browser_netscape(c, x0=0, y0=0, size=16):
    c.rect(x0 + 1, y0 + 1, x0 + size - 2, y0 + size - 2, TEAL)
    c.frame(x0 + 1, y0 + 1, x0 + size - 2, y0 + size - 2, NAVY)
    for y in range(size - 6):
        c.put(x0 + 4, y0 + 3 + y, WHITE)
        c.put(x0 + size - 5, y0 + 3 + y, WHITE)
        c.put(x0 + 4 + round(y * (size - 9) / (size - 7)), y0 + 3 + y, WHITE)
    for x in range(size):  # a shooting star across the sign
        if x % 3 == 0:
            c.put(x0 + x, y0 + size - 3, YELLOW)


def browser_explorer(c, x0=0, y0=0, size=16):
    cx, cy, r = x0 + size / 2 - 0.5, y0 + size / 2 - 0.5, size / 2 - 1.5
    c.ring(cx, cy, r, 2.2, BLUE)
    c.hline(round(cx - r + 1), round(cx + r - 1), round(cy), BLUE)
    c.hline(round(cx - r + 1), round(cx + r - 1), round(cy) + 1, BLUE)
    for x in range(round(cx + 1), round(cx + r + 1)):
        for y in range(round(cy + 1), round(cy + 4)):
            if (x - cx) > 0 and y > cy + 1:
                c.put(x, y, (0, 0, 0, 0))
    c.line(round(cx - r - 1), round(cy + r - 2), round(cx + r + 1), round(cy - r + 2), ORANGE)


def browser_opera(c, x0=0, y0=0, size=16):
    cx, cy = x0 + size / 2 - 0.5, y0 + size / 2 - 0.5
    c.ring(cx, cy, size / 2 - 1, 3, RED)


def browser_mosaic(c, x0=0, y0=0, size=16):
    cx, cy, r = x0 + size / 2 - 0.5, y0 + size / 2 - 0.5, size / 2 - 1
    c.disc(cx, cy, r, SKY)
    for y in range(y0, y0 + size):  # continents
        for x in range(x0, x0 + size):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r and ((x * 7 + y * 3) % 11 < 4):
                c.put(x, y, GREEN)
    c.ring(cx, cy, r, 1, NAVY)


BROWSERS = {
    'netscape': browser_netscape,
    'explorer': browser_explorer,
    'opera': browser_opera,
    'mosaic': browser_mosaic,
}


# ---- toolbar buttons (16x15) -----------------------------------------------------------

def button_open():
    c = Canvas(16, 15)
    c.rect(1, 3, 11, 12, FOLDER_DARK)
    c.rect(1, 2, 5, 3, FOLDER_DARK)
    c.rect(2, 4, 10, 11, FOLDER)
    for i in range(6):  # the open flap
        c.hline(3 + i // 2, 14 - i // 2, 12 - i, FOLDER if i else FOLDER_DARK)
    c.line(3, 12, 14, 12, FOLDER_DARK)
    c.line(6, 7, 14, 7, FOLDER_DARK)
    c.line(13, 1, 15, 3, BLACK)
    c.line(10, 1, 13, 1, BLACK)
    return c


def floppy(c):
    c.rect(1, 1, 14, 13, NAVY)
    c.rect(4, 1, 11, 5, WHITE)
    c.rect(9, 2, 10, 4, NAVY)
    c.rect(3, 8, 12, 13, LIGHT)


def button_dump_all():
    c = Canvas(16, 15)
    floppy(c)
    text_lines(c, 4, 11, 9, 12, 2, GREY)
    return c


def button_dump_selected():
    c = Canvas(16, 15)
    floppy(c)
    c.line(5, 10, 7, 12, GREEN)
    c.line(7, 12, 11, 8, GREEN)
    c.line(5, 11, 7, 13, GREEN)
    c.line(7, 13, 11, 9, GREEN)
    return c


def button_information():
    c = Canvas(16, 15)
    c.disc(7.5, 7, 6.6, BLUE)
    c.rect(7, 3, 8, 4, WHITE)
    c.rect(7, 6, 8, 11, WHITE)
    c.hline(6, 9, 11, WHITE)
    c.hline(6, 7, 6, WHITE)
    return c


def button_list_pages():
    c = Canvas(16, 15)
    page(c, 3, 0, 12, 14)
    text_lines(c, 5, 10, 4, 12, 2, BLUE)
    return c


def button_list_images():
    c = Canvas(16, 15)
    picture(c, 1, 2, 14, 12)
    return c


def button_list_all():
    c = Canvas(16, 15)
    page(c, 1, 0, 9, 11)
    text_lines(c, 3, 7, 4, 9, 2, BLUE)
    picture(c, 6, 6, 15, 14)
    return c


def button_display(browser):
    c = Canvas(16, 15)
    BROWSERS[browser](c, 0, -1, 16)
    return c


def button_about():
    c = Canvas(16, 15)
    c.pattern(3, 1, [
        "..######..",
        ".##....##.",
        ".##....##.",
        "......##..",
        ".....##...",
        "....##....",
        "....##....",
        "..........",
        "....##....",
        "....##....",
    ], {'#': NAVY})
    c.pattern(9, 10, ["#####", "#...#", "#####"], {'#': DISK_SIDE})
    return c


def button_context_help():
    c = Canvas(16, 15)
    c.pattern(0, 0, [
        "#.........",
        "##........",
        "#W#.......",
        "#WW#......",
        "#WWW#.....",
        "#WWWW#....",
        "#WWWWW#...",
        "#WWW###...",
        "#W#W#.....",
        "##.#W#....",
        "#...#W#...",
        "....##....",
    ], {'#': BLACK, 'W': WHITE})
    c.pattern(9, 2, [
        ".####.",
        "##..##",
        "....##",
        "...##.",
        "..##..",
        "..##..",
        "......",
        "..##..",
    ], {'#': NAVY})
    return c


def toolbar(browser):
    """Open, Dump all, Dump selected, Information, List pages, List images, List all,
    Display entry, About, Context help: the order of the buttons in the toolbar resource."""
    return [
        button_open(), button_dump_all(), button_dump_selected(), button_information(),
        button_list_pages(), button_list_images(), button_list_all(), button_display(browser),
        button_about(), button_context_help(),
    ]


def next_button():
    """The floating window's single 32x32 button: the program's drum and a forward arrow."""
    c = Canvas(32, 32)
    cache_drum(c, 2, 17, 9, 24, 3)
    for i in range(10):
        c.vline(18 + i, 16 - (9 - i), 16 + (9 - i), GREEN)
    c.rect(13, 13, 18, 19, GREEN)
    c.line(18, 7, 27, 16, rgb('#1b5e24'))
    c.line(18, 25, 27, 16, rgb('#1b5e24'))
    return c


# ---- list icons (16x16) ----------------------------------------------------------------

def file_icon():
    c = Canvas(16, 16)
    page(c, 2, 0, 13, 15, 4)
    return c


def labelled_file(text, color):
    c = file_icon()
    c.rect(3, 8, 12, 14, color)
    label(c, 3, 9, text, WHITE)
    return c


def icon_gif():
    return labelled_file('GIF', BLUE)


def icon_jpeg():
    return labelled_file('JPG', RED)


def icon_generic():
    c = file_icon()
    text_lines(c, 4, 10, 5, 13, 2, GREY)
    return c


def icon_xbm():
    return labelled_file('XBM', BLACK)


def icon_sound():
    c = Canvas(16, 16)
    c.rect(2, 6, 4, 10, EDGE)
    for i in range(5):
        c.vline(5 + i, 6 - i, 10 + i, EDGE)
    c.ring(6, 8, 5, 1, PURPLE)
    c.ring(6, 8, 8, 1, PURPLE)
    for y in range(16):
        for x in range(0, 9):
            if c.get(x, y) == PURPLE:
                c.put(x, y, (0, 0, 0, 0))
    return c


def icon_bitmap():
    c = Canvas(16, 16)
    picture(c, 1, 2, 14, 13)
    label(c, 2, 3, 'B', NAVY)
    return c


def browser_icon(browser):
    c = Canvas(16, 16)
    BROWSERS[browser](c)
    return c


def list_icons():
    """The four browsers (Netscape, Internet Explorer, Opera, Mosaic), then GIF, JPEG,
    generic file, X bitmap, sound and bitmap."""
    return [browser_icon('netscape'), browser_icon('explorer'), browser_icon('opera'),
            browser_icon('mosaic'), icon_gif(), icon_jpeg(), icon_generic(), icon_xbm(),
            icon_sound(), icon_bitmap()]


# ---- document icons --------------------------------------------------------------------

def document_icon(size, badge):
    """The program's drum with a badge for the document type."""
    c = program_icon(size)
    s = size / 32
    badge(c, round(16 * s), round(16 * s), round(16 * s))
    return c


def badge_browser(name):
    def draw(c, x, y, size):
        if size >= 16:
            BROWSERS[name](c, x, y, 16)
        else:
            small = Canvas(16, 16)
            BROWSERS[name](small)
            for yy in range(size):
                for xx in range(size):
                    p = small.get(xx * 16 // size, yy * 16 // size)
                    if p[3]:
                        c.put(x + xx, y + yy, p)
    return draw


def badge_label(text, color):
    def draw(c, x, y, size):
        c.rect(x, y + size // 4, x + size - 1, y + size - 1, color)
        c.frame(x, y + size // 4, x + size - 1, y + size - 1, NAVY)
        if size >= 12:
            label(c, x + 2, y + size // 4 + 2, text, WHITE)
    return draw


def badge_queue(c, x, y, size):
    for i in range(3):
        top = y + i * size // 3
        c.rect(x, top, x + size - 1, top + size // 3 - 2, ORANGE)
        c.frame(x, top, x + size - 1, top + size // 3 - 2, HANDLE)


DOCUMENT_ICONS = {
    129: badge_label('IDX', GREEN),          # dump
    130: badge_browser('explorer'),          # Internet Explorer system cache
    131: badge_browser('netscape'),          # Netscape 2 and 3
    132: badge_browser('explorer'),          # Internet Explorer 16-bit
    134: badge_browser('netscape'),          # Netscape 1
    137: badge_queue,                        # grab queue
    138: badge_browser('opera'),
    139: badge_browser('mosaic'),
    141: badge_label('GRB', PURPLE),         # grab cache
}


def about_picture():
    """The About box picture: the program icon drawn large on a pale panel."""
    c = Canvas(64, 64, rgb('#f0f4fa'))
    big = program_icon(60)
    c.paste(big, 2, 2)
    return c


# The sets of bitmaps: file name suffix and enlargement.
SCALINGS = {'': (1, 1), '_150': (3, 2), '_200': (2, 1)}

# Large and small icon sizes at 100%, 150% and 200%.
ICON_SIZES = (64, 48, 32, 24, 16)


def icon_set(draw):
    """The icon drawn at 32 and 16 pixels, and those enlarged for the larger scalings."""
    large, small = draw(32), draw(16)
    enlarged = {64: scaled(large, 2), 48: scaled(large, 3, 2), 32: large,
                24: scaled(small, 3, 2), 16: small}
    return [enlarged[size] for size in ICON_SIZES]


def main():
    write_ico(os.path.join(HERE, 'ferret.ico'), icon_set(program_icon))
    for number, badge in DOCUMENT_ICONS.items():
        write_ico(os.path.join(HERE, f'doc{number}.ico'),
                  icon_set(lambda size, badge=badge: document_icon(size, badge)))
    for suffix, (numerator, denominator) in SCALINGS.items():
        def write(name, images, background=(192, 192, 192)):
            enlarged = [scaled(image, numerator, denominator) for image in images]
            write_bmp(os.path.join(HERE, name + suffix + '.bmp'), strip(enlarged), background)
        for browser in BROWSERS:
            write(f'toolbar_{browser}', toolbar(browser))
        write('next', [next_button()])
        write('list_icons', list_icons(), background=(255, 0, 255))
        write('about', [about_picture()])


if __name__ == '__main__':
    main()
