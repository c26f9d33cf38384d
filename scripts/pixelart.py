"""Small pixel canvas and writers for Windows icons (.ico) and bitmaps (.bmp).

The programs' artwork is drawn by generator scripts (gy/res/make_art.py,
ferret/res/make_art.py) with this module, so every picture can be redrawn
from source. No third-party packages: only the standard library.
"""
import struct

Color = tuple  # (r, g, b, a), each 0..255


def rgb(text, alpha=255):
    """'#rrggbb' -> (r, g, b, a)."""
    text = text.lstrip('#')
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self, width, height, fill=CLEAR):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def get(self, x, y):
        return self.pixels[y][x]

    def rect(self, x0, y0, x1, y1, color):
        """Filled rectangle, corners inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, color)

    def frame(self, x0, y0, x1, y1, color):
        """Rectangle outline, corners inclusive."""
        self.hline(x0, x1, y0, color)
        self.hline(x0, x1, y1, color)
        self.vline(x0, y0, y1, color)
        self.vline(x1, y0, y1, color)

    def hline(self, x0, x1, y, color):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, color)

    def vline(self, x, y0, y1, color):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, color)

    def line(self, x0, y0, x1, y1, color):
        """Bresenham line, end points inclusive."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, color)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, color):
        """Filled circle centred on a pixel centre (cx, cy may be halves)."""
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 0.25:
                    self.put(x, y, color)

    def ring(self, cx, cy, r, width, color):
        for y in range(self.height):
            for x in range(self.width):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r - width < d <= r + 0.5:
                    self.put(x, y, color)

    def pattern(self, x0, y0, rows, palette):
        """Draws a picture given as text rows; characters map through palette, others are skipped."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in palette:
                    self.put(x0 + dx, y0 + dy, palette[ch])

    def paste(self, other, x0, y0):
        for y in range(other.height):
            for x in range(other.width):
                c = other.get(x, y)
                if c[3]:
                    self.put(x0 + x, y0 + y, c)


def _dib_32(canvas):
    """BITMAPINFOHEADER + bottom-up BGRA rows + AND mask, as inside an .ico."""
    w, h = canvas.width, canvas.height
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    for y in reversed(range(h)):
        for x in range(w):
            r, g, b, a = canvas.get(x, y)
            xor += bytes((b, g, r, a))
    stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(h)):
        row = bytearray(stride)
        for x in range(w):
            if canvas.get(x, y)[3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(xor) + bytes(mask)


def write_ico(path, canvases):
    """One .ico holding each canvas as a 32-bit image with its transparency mask."""
    images = [_dib_32(c) for c in canvases]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack('<BBBBHHII', c.width % 256, c.height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


def write_bmp(path, canvas, background=(192, 192, 192)):
    """24-bit .bmp; transparent pixels become the background colour (the mask colour of a toolbar strip)."""
    w, h = canvas.width, canvas.height
    stride = (w * 3 + 3) & ~3
    rows = bytearray()
    for y in reversed(range(h)):
        row = bytearray()
        for x in range(w):
            r, g, b, a = canvas.get(x, y)
            if a < 128:
                r, g, b = background
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows += row
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    with open(path, 'wb') as f:
        f.write(head + info + bytes(rows))


def strip(canvases):
    """Puts equally sized pictures side by side (an image-list or toolbar strip)."""
    w, h = canvases[0].width, canvases[0].height
    out = Canvas(w * len(canvases), h)
    for i, c in enumerate(canvases):
        out.paste(c, i * w, 0)
    return out


def _weight(color):
    """How strongly a colour claims a pixel it shares: opaque over transparent, dark over light."""
    r, g, b, a = color
    return (a >= 128, -(299 * r + 587 * g + 114 * b))


def scaled(canvas, numerator, denominator=1):
    """The canvas enlarged by numerator/denominator (2/1, 3/2) without blending colours.

    Every target pixel takes one of the source pixels it overlaps. Where it overlaps several
    (at 3/2, every other row and column), the darkest opaque one wins, so that one-pixel
    outlines come out evenly two pixels wide instead of one or two by turns; every source
    pixel still owns at least one target pixel, so no detail is lost.
    """
    w = canvas.width * numerator // denominator
    h = canvas.height * numerator // denominator

    def sources(i):
        first = i * denominator // numerator
        last = ((i + 1) * denominator - 1) // numerator
        return range(first, last + 1)

    out = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            out.put(x, y, max((canvas.get(sx, sy) for sy in sources(y) for sx in sources(x)),
                              key=_weight))
    return out
