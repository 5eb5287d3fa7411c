#!/usr/bin/python3
"""Writes the record-coverage drawing: coverage.emf and its cell list coverage.cells, and the same
cells as one long drawing with broken records between them, coverage-sequence.emf.

The drawing is a grid of labelled cells, each exercising one record kind (or one combination of
clipping and saved states) inside its own SaveDC/RestoreDC bracket, so that a cell that differs
from the reference rendering names the record at fault. coverage.cells lists every cell as
"name left top right bottom" (pixels, right and bottom exclusive) of the area that is compared;
the label above it is not compared. Run it with any Python 3:

    python3 tests/data/metafile/make_coverage.py

then make_corpus.py renders the reference coverage.emf.png with the office suite.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

COLUMNS = 8
CELL = 120
LABEL = 16
INSET = 6

# Logical units are device pixels of a 96 dpi reference device.
RED, GREEN, BLUE = 0x0000FF, 0x00A000, 0xFF0000
ORANGE, PURPLE, TEAL = 0x0080FF, 0x800080, 0x808000
BLACK, WHITE, GREY, YELLOW = 0x000000, 0xFFFFFF, 0xC0C0C0, 0x00FFFF


def pack(fmt, *values):
    return struct.pack("<" + fmt, *values)


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


class Emf:
    """Records of an enhanced metafile; the header is added by finish()."""

    def __init__(self):
        self.records = []

    def rec(self, kind, body=b""):
        body = pad4(body)
        self.records.append(pack("II", kind, 8 + len(body)) + body)

    def finish(self, width, height, handles):
        self.rec(14, pack("III", 0, 16, 20))
        body = b"".join(self.records)
        frame = (0, 0, width * 2540 // 96, height * 2540 // 96)
        header = pack("II", 1, 108) + pack("4i", 0, 0, width - 1, height - 1) + pack("4i", *frame)
        header += pack("II", 0x464D4520, 0x10000) + pack("II", 108 + len(body), len(self.records) + 1)
        header += pack("HH", handles, 0) + pack("III", 0, 0, 0) + pack("4i", 960, 960, 254, 254)
        header += pack("5I", 0, 0, 0, 0, 0)
        return header + body

    # State and objects.
    def save(self):
        self.rec(33)

    def restore(self, level):
        self.rec(34, pack("i", level))

    def select(self, index):
        self.rec(37, pack("I", index))

    def delete(self, index):
        self.rec(40, pack("I", index))

    def brush(self, index, color, style=0, hatch=0):
        self.rec(39, pack("IIII", index, style, color, hatch))

    def pen(self, index, color, width=1, style=0):
        self.rec(38, pack("IIiiI", index, style, width, 0, color))

    def font(self, index, height, escapement=0, weight=400, face="Liberation Sans", italic=0):
        name = face.encode("utf-16-le").ljust(64, b"\0")
        self.rec(82, pack("I5i8B", index, height, 0, escapement, escapement, weight, italic, 0, 0, 0, 0, 0, 0, 0) + name)

    def value(self, kind, number):
        self.rec(kind, pack("I", number))

    # Shapes.
    def rectangle(self, l, t, r, b):
        self.rec(43, pack("4i", l, t, r, b))

    def ellipse(self, l, t, r, b):
        self.rec(42, pack("4i", l, t, r, b))

    def poly(self, kind, points, small=False):
        fmt = "hh" if small else "ii"
        body = pack("4i", 0, 0, 0, 0) + pack("I", len(points))
        body += b"".join(pack(fmt, *p) for p in points)
        self.rec(kind, body)

    def polypoly(self, kind, polygons, small=False):
        fmt = "hh" if small else "ii"
        count = sum(len(p) for p in polygons)
        body = pack("4i", 0, 0, 0, 0) + pack("II", len(polygons), count)
        body += b"".join(pack("I", len(p)) for p in polygons)
        body += b"".join(pack(fmt, *q) for p in polygons for q in p)
        self.rec(kind, body)

    def move(self, x, y):
        self.rec(27, pack("ii", x, y))

    def line(self, x, y):
        self.rec(54, pack("ii", x, y))

    def region(self, rects):
        l = min(r[0] for r in rects)
        t = min(r[1] for r in rects)
        r_ = max(r[2] for r in rects)
        b = max(r[3] for r in rects)
        return pack("IIII", 32, 1, len(rects), 16 * len(rects)) + pack("4i", l, t, r_, b) + b"".join(
            pack("4i", *r) for r in rects)

    def clip_region(self, rects, mode):
        data = self.region(rects) if rects else b""
        self.rec(75, pack("II", len(data), mode) + data)

    def transform(self, m, mode=None):
        body = pack("6f", *m)
        if mode is None:
            self.rec(35, body)
        else:
            self.rec(36, body + pack("I", mode))

    def text(self, x, y, string, wide=True, options=0, rect=(0, 0, 0, 0), dx=None):
        encoded = string.encode("utf-16-le") if wide else string.encode("latin-1")
        string_offset = 76
        dx_offset = string_offset + len(pad4(encoded)) if dx else 0
        body = pack("4i", 0, 0, -1, -1) + pack("Iff", 1, 0, 0)
        body += pack("ii", x, y) + pack("III", len(string), string_offset, options) + pack("4i", *rect)
        body += pack("I", dx_offset) + pad4(encoded)
        if dx:
            body += b"".join(pack("i", d) for d in dx)
        self.rec(84 if wide else 83, body)


# Bitmaps: a 16 x 12 picture whose top and bottom halves differ, so a flip shows.
BMP_W, BMP_H = 16, 12
PALETTE16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
             (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
             (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def picture_index(x, y):
    """A palette index (0..15) of the test picture, top row first."""
    if y < 4:
        return 9 if x < 8 else 11  # red, yellow
    if y < 8:
        return 12 if (x // 2) % 2 == 0 else 15  # blue and white stripes
    return 10 if x >= y else 0  # green with a black corner


def picture_rgb(x, y):
    return PALETTE16[picture_index(x, y)]


def info_header(bits, height, compression=0, colors=0, image_size=0):
    return pack("IiiHHIIiiII", 40, BMP_W, height, 1, bits, compression, image_size, 3780, 3780, colors, 0)


def palette_bytes(entries):
    return b"".join(bytes((b, g, r, 0)) for (r, g, b) in entries)


def rows_top_first(pixel_row_bytes):
    return [pad4(pixel_row_bytes(y)) for y in range(BMP_H)]


def dib(bits, top_down=False):
    """(info, pixels) of the test picture at a bit depth, bottom-up unless top_down."""
    if bits == 1:
        palette = [(0, 0, 0), (255, 255, 0)]

        def row(y):
            value = 0
            for x in range(BMP_W):
                value = value << 1 | (1 if picture_index(x, y) in (9, 11, 15, 10) else 0)
            return value.to_bytes(BMP_W // 8, "big")
    elif bits == 4:
        palette = PALETTE16

        def row(y):
            return bytes(picture_index(x, y) << 4 | picture_index(x + 1, y) for x in range(0, BMP_W, 2))
    elif bits == 8:
        palette = PALETTE16 + [(i, i, i) for i in range(16, 256)]

        def row(y):
            return bytes(picture_index(x, y) for x in range(BMP_W))
    else:
        palette = []

        def row(y):
            out = b""
            for x in range(BMP_W):
                r, g, b = picture_rgb(x, y)
                if bits == 16:
                    out += pack("H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))
                elif bits == 24:
                    out += bytes((b, g, r))
                else:
                    out += bytes((b, g, r, 0))
            return out
    rows = rows_top_first(row)
    if not top_down:
        rows.reverse()
    info = info_header(bits, -BMP_H if top_down else BMP_H, colors=len(palette)) + palette_bytes(palette)
    return info, b"".join(rows)


def rle8():
    out = b""
    for y in reversed(range(BMP_H)):
        indices = [picture_index(x, y) for x in range(BMP_W)]
        if 4 <= y < 8:
            out += bytes((0, BMP_W)) + pad2(bytes(indices))  # absolute run
        else:
            x = 0
            while x < BMP_W:
                n = 1
                while x + n < BMP_W and indices[x + n] == indices[x]:
                    n += 1
                out += bytes((n, indices[x]))
                x += n
        out += b"\0\0"
    out += b"\0\1"
    info = info_header(8, BMP_H, compression=1, colors=16, image_size=len(out)) + palette_bytes(PALETTE16)
    return info, pad4(out)


def rle4():
    out = b""
    for y in reversed(range(BMP_H)):
        indices = [picture_index(x, y) for x in range(BMP_W)]
        if 4 <= y < 8:
            packed = bytes(indices[x] << 4 | indices[x + 1] for x in range(0, BMP_W, 2))
            out += bytes((0, BMP_W)) + pad2(packed)
        else:
            x = 0
            while x < BMP_W:
                n = 1
                while x + n < BMP_W and indices[x + n] == indices[x]:
                    n += 1
                out += bytes((n, indices[x] << 4 | indices[x]))
                x += n
        out += b"\0\0"
    out += b"\0\1"
    info = info_header(4, BMP_H, compression=2, colors=16, image_size=len(out)) + palette_bytes(PALETTE16)
    return info, pad4(out)


def pad2(data):
    return data + b"\0" * (len(data) % 2)


def stretch_dibits(emf, box, info_bits, rop=0x00CC0020):
    info, bits = info_bits
    l, t, r, b = box
    off_info = 80
    off_bits = off_info + len(pad4(info))
    body = pack("4i", l, t, r, b) + pack("6i", l, t, 0, 0, BMP_W, BMP_H)
    body += pack("6I", off_info, len(info), off_bits, len(bits), 0, rop) + pack("ii", r - l, b - t)
    emf.rec(81, body + pad4(info) + bits)


def bit_blt(emf, box, info_bits, rop, stretch=True):
    """A StretchBlt (or BitBlt at the bitmap's own size) of the test picture; no bitmap for pattern ROPs."""
    l, t, r, b = box
    info, bits = info_bits if info_bits else (b"", b"")
    fixed = 108 if stretch else 100
    off_info = fixed if info else 0
    off_bits = off_info + len(pad4(info)) if info else 0
    cx, cy = (r - l, b - t)
    body = pack("4i", l, t, r, b) + pack("4i", l, t, cx, cy) + pack("I", rop) + pack("ii", 0, 0)
    body += pack("6f", 1, 0, 0, 1, 0, 0) + pack("II", 0xFFFFFF, 0)
    body += pack("4I", off_info, len(info), off_bits, len(bits))
    if stretch:
        body += pack("ii", BMP_W, BMP_H)
    emf.rec(77 if stretch else 76, body + pad4(info) + bits)


class Sheet:
    def __init__(self):
        self.emf = Emf()
        self.cells = []

    def cell(self, name):
        index = len(self.cells)
        x = (index % COLUMNS) * CELL
        y = (index // COLUMNS) * CELL
        area = (x + INSET, y + LABEL, x + CELL - INSET, y + CELL - INSET)
        self.cells.append((name, area))
        return area


def label(emf, x, y, name):
    emf.save()
    emf.font(60, -11, face="Liberation Sans")
    emf.select(60)
    emf.value(18, 1)  # transparent
    emf.value(22, 0)  # top left
    emf.value(24, 0x404040)
    emf.text(x + 3, y + 2, name)
    emf.restore(-1)
    emf.delete(60)


def grid(emf, rows):
    emf.pen(61, GREY)
    emf.select(61)
    for c in range(COLUMNS + 1):
        emf.move(c * CELL, 0)
        emf.line(c * CELL, rows * CELL)
    for r in range(rows + 1):
        emf.move(0, r * CELL)
        emf.line(COLUMNS * CELL, r * CELL)
    emf.select(0x80000007)  # black pen
    emf.delete(61)


def filled(emf, area, color):
    """Fills the whole area with a solid brush and no pen: what a clip lets through shows."""
    emf.brush(1, color)
    emf.select(1)
    emf.select(0x80000008)  # null pen
    emf.rectangle(*area)
    emf.select(0x80000000)
    emf.delete(1)


def inner(area, dl, dt, dr, db):
    l, t, r, b = area
    return (l + dl, t + dt, r - dr, b - db)


def clip_cells(sheet):
    e = sheet.emf

    a = sheet.cell("IntersectClipRect")
    e.rec(30, pack("4i", *inner(a, 20, 15, 30, 25)))
    filled(e, a, BLUE)

    a = sheet.cell("ExcludeClipRect")
    e.rec(29, pack("4i", *inner(a, 30, 25, 30, 25)))
    filled(e, a, BLUE)

    for mode, name in ((1, "RGN_AND"), (2, "RGN_OR"), (3, "RGN_XOR"), (4, "RGN_DIFF"), (5, "RGN_COPY")):
        a = sheet.cell("ExtSelectClipRgn " + name)
        e.rec(30, pack("4i", *inner(a, 10, 10, 40, 30)))
        l, t, r, b = a
        e.clip_region([(l + 40, t + 30, r - 10, b - 10), (l + 5, b - 20, l + 30, b - 5)], mode)
        filled(e, a, GREEN)

    a = sheet.cell("ExtSelectClipRgn reset")
    e.rec(30, pack("4i", *inner(a, 40, 30, 40, 30)))
    e.clip_region([], 5)
    filled(e, inner(a, 10, 10, 10, 10), GREEN)

    a = sheet.cell("OffsetClipRgn")
    e.rec(30, pack("4i", *inner(a, 10, 10, 50, 40)))
    e.rec(26, pack("ii", 30, 25))
    filled(e, a, PURPLE)

    for mode, name in ((1, "AND"), (4, "DIFF"), (5, "COPY")):
        a = sheet.cell("SelectClipPath " + name)
        l, t, r, b = a
        e.rec(30, pack("4i", l, t, r - 25, b))
        e.rec(59)
        e.ellipse(l + 10, t + 5, r - 10, b - 5)
        e.rec(60)
        e.rec(67, pack("I", mode))
        filled(e, a, ORANGE)

    a = sheet.cell("SaveDC RestoreDC -1")
    e.rec(30, pack("4i", *inner(a, 5, 5, 5, 5)))
    e.save()
    e.rec(30, pack("4i", *inner(a, 40, 30, 40, 30)))
    e.restore(-1)
    filled(e, a, TEAL)

    a = sheet.cell("RestoreDC absolute")
    # The cell's own bracket is level 1: level 2 holds the first clip.
    e.rec(30, pack("4i", *inner(a, 10, 10, 30, 10)))
    e.save()
    e.rec(29, pack("4i", *inner(a, 30, 30, 30, 30)))
    e.save()
    e.rec(30, pack("4i", *inner(a, 50, 40, 50, 40)))
    e.restore(2)
    filled(e, a, TEAL)

    a = sheet.cell("RestoreDC -2 nested")
    e.save()
    e.rec(30, pack("4i", *inner(a, 0, 0, 56, 0)))
    e.save()
    e.rec(29, pack("4i", *inner(a, 20, 20, 20, 20)))
    e.restore(-2)
    e.rec(29, pack("4i", *inner(a, 70, 10, 10, 10)))
    filled(e, a, TEAL)

    a = sheet.cell("clip then map change")
    l, t, r, b = a
    e.rec(30, pack("4i", l + 10, t + 10, l + 60, b - 10))
    e.rec(12, pack("ii", 40, 0))  # viewport origin moves later shapes, not the clip
    filled(e, a, BLUE)


def shape_cells(sheet):
    e = sheet.emf

    def pen_brush(pen_color=BLACK, brush_color=ORANGE, width=3):
        e.pen(2, pen_color, width)
        e.select(2)
        e.brush(1, brush_color)
        e.select(1)

    def drop():
        e.select(0x80000007)
        e.select(0x80000000)
        e.delete(1)
        e.delete(2)

    a = sheet.cell("Rectangle")
    pen_brush()
    e.rectangle(*inner(a, 10, 10, 10, 10))
    drop()

    a = sheet.cell("RoundRect")
    pen_brush(brush_color=TEAL)
    e.rec(44, pack("4i", *inner(a, 10, 10, 10, 10)) + pack("ii", 30, 20))
    drop()

    a = sheet.cell("Ellipse")
    pen_brush(brush_color=BLUE)
    e.ellipse(*inner(a, 10, 10, 10, 10))
    drop()

    l, t, r, b = a = sheet.cell("Arc")
    pen_brush(width=5)
    e.rec(45, pack("4i", *inner(a, 10, 10, 10, 10)) + pack("4i", r, t, l, b))
    drop()

    l, t, r, b = a = sheet.cell("Chord")
    pen_brush(brush_color=GREEN)
    e.rec(46, pack("4i", *inner(a, 10, 10, 10, 10)) + pack("4i", r, t, l, b))
    drop()

    l, t, r, b = a = sheet.cell("Pie")
    pen_brush(brush_color=PURPLE)
    e.rec(47, pack("4i", *inner(a, 10, 10, 10, 10)) + pack("4i", r, t, l, b))
    drop()

    l, t, r, b = a = sheet.cell("Polygon winding")
    pen_brush(brush_color=RED, width=1)
    cx, cy = (l + r) // 2, (t + b) // 2
    star = [(round(cx + 42 * math.sin(k * 4 * math.pi / 5)), round(cy - 42 * math.cos(k * 4 * math.pi / 5)))
            for k in range(5)]
    e.value(19, 2)
    e.poly(3, star)
    drop()

    a = sheet.cell("Polygon alternate")
    pen_brush(brush_color=RED, width=1)
    dx = a[0] - l
    dy = a[1] - t
    e.value(19, 1)
    e.poly(3, [(x + dx, y + dy) for x, y in star])
    drop()

    l, t, r, b = a = sheet.cell("Polyline zigzag")
    pen_brush(pen_color=BLUE, width=4)
    e.poly(4, [(l + 8 + 12 * k, t + 15 if k % 2 == 0 else b - 15) for k in range(9)])
    drop()

    l, t, r, b = a = sheet.cell("Polygon16")
    pen_brush(brush_color=GREEN, width=2)
    e.poly(86, [(l + 10, b - 10), ((l + r) // 2, t + 10), (r - 10, b - 10)], small=True)
    drop()

    l, t, r, b = a = sheet.cell("Polyline16")
    pen_brush(pen_color=RED, width=4)
    e.poly(87, [(l + 10, t + 10), (r - 10, t + 10), (l + 10, b - 10), (r - 10, b - 10)], small=True)
    drop()

    l, t, r, b = a = sheet.cell("PolyBezier")
    pen_brush(pen_color=PURPLE, width=4)
    e.poly(2, [(l + 10, b - 10), (l + 20, t - 30), (r - 20, b + 30), (r - 10, t + 10)])
    drop()

    l, t, r, b = a = sheet.cell("PolyBezierTo16")
    pen_brush(pen_color=TEAL, width=4)
    e.move(l + 10, t + 10)
    e.poly(88, [(r, t + 10), (l, b - 10), (r - 10, b - 10)], small=True)
    drop()

    l, t, r, b = a = sheet.cell("PolylineTo")
    pen_brush(pen_color=ORANGE, width=4)
    e.move(l + 10, b - 10)
    e.poly(6, [(l + 30, t + 10), (l + 55, b - 10), (l + 80, t + 10), (r - 5, b - 10)])
    drop()

    l, t, r, b = a = sheet.cell("PolyPolygon16")
    pen_brush(brush_color=BLUE, width=1)
    e.polypoly(91, [[(l + 5, t + 5), (l + 50, t + 5), (l + 50, b - 5), (l + 5, b - 5)],
                    [(l + 60, t + 20), (r - 5, t + 20), (r - 5, b - 20), (l + 60, b - 20)]], small=True)
    drop()

    l, t, r, b = a = sheet.cell("PolyPolyline")
    pen_brush(pen_color=GREEN, width=3)
    e.polypoly(7, [[(l + 5, t + 10), (r - 5, t + 10)], [(l + 5, t + 40), (r - 5, t + 60), (l + 5, b - 10)]])
    drop()

    l, t, r, b = a = sheet.cell("PolyDraw")
    pen_brush(pen_color=RED, width=3)
    points = [(l + 10, t + 10), (r - 10, t + 10), (r - 10, b - 10), (l + 10, b - 10), (l + 30, t + 30),
              (r - 30, t + 30), (l + 30, b - 30), (r - 30, b - 30)]
    types = bytes((6, 2, 2, 3, 6, 4, 4, 4))
    e.rec(56, pack("4i", 0, 0, 0, 0) + pack("I", len(points)) + b"".join(pack("ii", *p) for p in points) + types)
    drop()

    l, t, r, b = a = sheet.cell("AngleArc")
    pen_brush(pen_color=BLUE, width=4)
    e.move(l + 10, b - 10)
    e.rec(41, pack("iiIff", (l + r) // 2, (t + b) // 2, 35, 30, 240))
    drop()

    l, t, r, b = a = sheet.cell("ArcTo SetArcDirection")
    pen_brush(pen_color=PURPLE, width=4)
    e.value(57, 2)
    e.move(l + 5, t + 5)
    e.rec(55, pack("4i", *inner(a, 15, 15, 15, 15)) + pack("4i", l, (t + b) // 2, r, (t + b) // 2))
    e.line(r - 5, b - 5)
    drop()

    l, t, r, b = a = sheet.cell("MoveToEx LineTo")
    pen_brush(pen_color=BLACK, width=6)
    e.move(l + 10, t + 10)
    e.line(r - 10, b - 10)
    e.move(r - 10, t + 10)
    e.line(l + 10, b - 10)
    drop()

    l, t, r, b = a = sheet.cell("SetPixelV")
    for y in range(t + 10, b - 10, 3):
        for x in range(l + 10, r - 10, 3):
            e.rec(15, pack("iiI", x, y, RED if (x + y) % 2 else BLUE))

    l, t, r, b = a = sheet.cell("pen styles")
    for k, style in enumerate((0, 1, 2, 3, 4)):
        e.pen(2, BLACK, 1, style)
        e.select(2)
        e.move(l + 5, t + 10 + 18 * k)
        e.line(r - 5, t + 10 + 18 * k)
        e.select(0x80000007)
        e.delete(2)

    l, t, r, b = a = sheet.cell("ExtCreatePen caps joins")
    for k, style in enumerate((0x10000 | 0x000 | 0x0000, 0x10000 | 0x100 | 0x1000, 0x10000 | 0x200 | 0x2000)):
        e.rec(95, pack("11I", 2, 0, 0, 0, 0, style, 10, 0, (RED, GREEN, BLUE)[k], 0, 0))
        e.select(2)
        y = t + 18 + 28 * k
        e.poly(4, [(l + 15, y + 10), (l + 50, y - 8), (r - 15, y + 10)])
        e.select(0x80000007)
        e.delete(2)

    l, t, r, b = a = sheet.cell("ExtCreatePen user dash")
    e.rec(95, pack("11I", 2, 0, 0, 0, 0, 0x10000 | 7 | 0x200, 4, 0, BLUE, 0, 2) + pack("II", 12, 6))
    e.select(2)
    e.rectangle(*inner(a, 10, 10, 10, 10))
    e.select(0x80000007)
    e.delete(2)


def brush_cells(sheet):
    e = sheet.emf
    l, t, r, b = a = sheet.cell("hatch brushes")
    e.select(0x80000008)
    e.value(18, 2)
    e.rec(25, pack("I", YELLOW))
    for k in range(6):
        e.brush(1, BLUE, 2, k)
        e.select(1)
        x = l + (k % 3) * 36
        y = t + (k // 3) * 49
        e.rectangle(x, y, x + 36, y + 49)
        e.select(0x80000000)
        e.delete(1)

    l, t, r, b = a = sheet.cell("hatch transparent")
    e.select(0x80000008)
    e.value(18, 1)
    e.brush(1, RED, 2, 5)
    e.select(1)
    e.rectangle(*a)
    e.select(0x80000000)
    e.delete(1)

    for name, bits in (("DIB pattern brush", 8), ("DIB pattern brush 1bpp", 1)):
        l, t, r, b = a = sheet.cell(name)
        info, pixels = dib(bits)
        body_info = 32
        e.rec(94, pack("6I", 1, 0, body_info, len(info), body_info + len(pad4(info)), len(pixels)) + pad4(info) +
              pixels)
        e.select(1)
        e.select(0x80000008)
        e.rectangle(*a)
        e.select(0x80000000)
        e.delete(1)

    l, t, r, b = a = sheet.cell("CreateMonoBrush")
    info = pack("IiiHHIIiiII", 40, 8, 8, 1, 1, 0, 0, 0, 0, 2, 0) + palette_bytes([(0, 0, 0), (255, 255, 255)])
    pixels = b"".join(pad4(bytes((0xF0 if y < 4 else 0x0F,))) for y in range(8))
    e.rec(24, pack("I", RED))
    e.rec(25, pack("I", YELLOW))
    e.rec(93, pack("6I", 1, 0, 32, len(info), 32 + len(info), len(pixels)) + info + pixels)
    e.select(1)
    e.select(0x80000008)
    e.rectangle(*a)
    e.select(0x80000000)
    e.delete(1)

    for rop2, name in ((13, "R2_COPYPEN"), (7, "R2_XORPEN"), (6, "R2_NOT"), (4, "R2_NOTCOPYPEN"), (1, "R2_BLACK"),
                       (11, "R2_NOP")):
        l, t, r, b = a = sheet.cell("SetROP2 " + name)
        filled(e, inner(a, 0, 0, 50, 0), ORANGE)
        e.value(20, rop2)
        e.brush(1, TEAL)
        e.select(1)
        e.select(0x80000008)
        e.rectangle(l + 25, t + 15, r - 10, b - 15)
        e.value(20, 13)
        e.select(0x80000000)
        e.delete(1)


def region_cells(sheet):
    e = sheet.emf
    l, t, r, b = a = sheet.cell("FillRgn")
    e.brush(1, GREEN)
    data = e.region([(l + 10, t + 10, r - 40, t + 50), (l + 10, t + 50, r - 10, b - 10)])
    e.rec(71, pack("4i", l, t, r, b) + pack("II", len(data), 1) + data)
    e.delete(1)

    l, t, r, b = a = sheet.cell("FrameRgn")
    e.brush(1, BLUE)
    data = e.region([(l + 10, t + 10, r - 40, t + 50), (l + 10, t + 50, r - 10, b - 10)])
    e.rec(72, pack("4i", l, t, r, b) + pack("IIii", len(data), 1, 4, 3) + data)
    e.delete(1)

    l, t, r, b = a = sheet.cell("PaintRgn")
    e.brush(1, PURPLE)
    e.select(1)
    data = e.region([(l + 10, t + 10, r - 10, t + 40), (l + 40, t + 40, r - 40, b - 10)])
    e.rec(74, pack("4i", l, t, r, b) + pack("I", len(data)) + data)
    e.select(0x80000000)
    e.delete(1)

    l, t, r, b = a = sheet.cell("InvertRgn")
    filled(e, inner(a, 0, 0, 55, 0), ORANGE)
    data = e.region([(l + 20, t + 20, r - 20, b - 20)])
    e.rec(73, pack("4i", l, t, r, b) + pack("I", len(data)) + data)


def path_cells(sheet):
    e = sheet.emf

    def star_path(a):
        l, t, r, b = a
        e.rec(59)
        e.move(l + 10, b - 10)
        e.line((l + r) // 2, t + 5)
        e.line(r - 10, b - 10)
        e.rec(61)
        e.ellipse(l + 40, t + 40, l + 70, t + 70)
        e.rec(60)

    for kind, name in ((62, "FillPath"), (64, "StrokePath"), (63, "StrokeAndFillPath")):
        a = sheet.cell(name)
        e.pen(2, BLUE, 5)
        e.select(2)
        e.brush(1, ORANGE)
        e.select(1)
        star_path(a)
        e.rec(kind, pack("4i", *a))
        e.select(0x80000007)
        e.select(0x80000000)
        e.delete(1)
        e.delete(2)

    a = sheet.cell("WidenPath")
    e.pen(2, BLACK, 9)
    e.select(2)
    e.brush(1, GREEN)
    e.select(1)
    star_path(a)
    e.rec(66)
    e.rec(62, pack("4i", *a))
    e.select(0x80000007)
    e.select(0x80000000)
    e.delete(1)
    e.delete(2)

    a = sheet.cell("AbortPath")
    e.brush(1, RED)
    e.select(1)
    star_path(a)
    e.rec(68)
    e.rectangle(*inner(a, 30, 30, 30, 30))
    e.select(0x80000000)
    e.delete(1)


def text_cells(sheet):
    e = sheet.emf

    def with_font(height=-16, escapement=0, weight=400, face="Liberation Sans"):
        e.font(3, height, escapement, weight, face)
        e.select(3)

    def done():
        e.select(0x8000000D)
        e.delete(3)

    l, t, r, b = a = sheet.cell("ExtTextOutW align")
    with_font()
    e.value(18, 1)
    cx = (l + r) // 2
    for k, (align, color) in enumerate(((0, RED), (6, GREEN), (2, BLUE))):
        e.value(22, align)
        e.rec(24, pack("I", color))
        e.text(cx, t + 5 + 30 * k, "Tint")
    e.pen(2, GREY)
    e.select(2)
    e.move(cx, t)
    e.line(cx, b)
    e.select(0x80000007)
    e.delete(2)
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutW vertical")
    with_font(-20)
    e.value(18, 1)
    y = (t + b) // 2
    e.pen(2, GREY)
    e.select(2)
    e.move(l, y)
    e.line(r, y)
    e.select(0x80000007)
    e.delete(2)
    for k, (align, color) in enumerate(((0, RED), (24, GREEN), (8, BLUE))):
        e.value(22, align)
        e.rec(24, pack("I", color))
        e.text(l + 5 + 35 * k, y, "Ag")
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutW opaque")
    with_font(-18, weight=700)
    e.value(18, 2)
    e.rec(25, pack("I", YELLOW))
    e.rec(24, pack("I", BLUE))
    e.value(22, 0)
    e.text(l + 5, t + 10, "Opaque")
    e.rec(25, pack("I", GREEN))
    e.text(l + 5, t + 50, "ETO", options=2, rect=(l + 5, t + 45, r - 5, b - 5))
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutW clipped")
    with_font(-30)
    e.value(18, 1)
    e.rec(24, pack("I", RED))
    e.value(22, 0)
    e.text(l + 5, t + 30, "Clipped", options=4, rect=(l + 20, t + 30, r - 20, t + 50))
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutW dx")
    with_font(-18)
    e.value(18, 1)
    e.rec(24, pack("I", PURPLE))
    e.value(22, 0)
    e.text(l + 5, t + 10, "spaced", dx=[18, 18, 18, 18, 18, 18])
    e.text(l + 5, t + 50, "tight", dx=[6, 6, 6, 6, 6])
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutW escapement")
    with_font(-18, escapement=450)
    e.value(18, 1)
    e.rec(24, pack("I", BLUE))
    e.value(22, 24)
    e.text(l + 10, b - 10, "Angled")
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutW vertical text")
    with_font(-18, escapement=-900)
    e.value(18, 1)
    e.rec(24, pack("I", GREEN))
    e.value(22, 0)
    e.text(l + 50, t + 5, "Down")
    done()

    l, t, r, b = a = sheet.cell("ExtTextOutA")
    with_font(-18, face="Liberation Serif")
    e.value(18, 1)
    e.rec(24, pack("I", RED))
    e.value(22, 0)
    e.text(l + 5, t + 10, "ANSI 8-bit", wide=False)
    e.text(l + 5, t + 45, "A dx", wide=False, dx=[20, 20, 20, 20])
    done()

    l, t, r, b = a = sheet.cell("TA_UPDATECP")
    with_font(-18)
    e.value(18, 1)
    e.rec(24, pack("I", TEAL))
    e.value(22, 1)
    e.move(l + 5, t + 20)
    e.text(0, 0, "one")
    e.text(0, 0, "two")
    e.value(22, 0)
    done()

    for name, options, small in (("SmallTextOut 8-bit", 0x200 | 0x100, True), ("SmallTextOut wide", 0x100, False)):
        l, t, r, b = a = sheet.cell(name)
        with_font(-18)
        e.value(18, 1)
        e.rec(24, pack("I", BLUE if small else RED))
        e.value(22, 0)
        s = "Small"
        encoded = s.encode("latin-1") if small else s.encode("utf-16-le")
        e.rec(108, pack("iiIIIff", l + 10, t + 30, len(s), options, 1, 0, 0) + encoded)
        done()


def bitmap_cells(sheet):
    e = sheet.emf
    for bits in (1, 4, 8, 16, 24, 32):
        for top_down in (False, True):
            a = sheet.cell("StretchDIBits %d bpp %s" % (bits, "top-down" if top_down else "bottom-up"))
            stretch_dibits(e, inner(a, 8, 1, 8, 1), dib(bits, top_down))
    for name, data in (("StretchDIBits RLE8", rle8()), ("StretchDIBits RLE4", rle4())):
        a = sheet.cell(name)
        stretch_dibits(e, inner(a, 8, 1, 8, 1), data)

    a = sheet.cell("SetDIBitsToDevice")
    l, t, r, b = a
    info, bits = dib(24)
    body = pack("4i", l, t, l + BMP_W, t + BMP_H) + pack("6i", l + 40, t + 40, 0, 0, BMP_W, BMP_H)
    body += pack("7I", 76, len(info), 76 + len(info), len(bits), 0, 0, BMP_H)
    e.rec(80, body + info + bits)

    a = sheet.cell("BitBlt SRCCOPY")
    l, t, r, b = a
    bit_blt(e, (l + 40, t + 40, l + 40 + BMP_W, t + 40 + BMP_H), dib(24), 0x00CC0020, stretch=False)

    for rop, name in ((0x00CC0020, "SRCCOPY"), (0x008800C6, "SRCAND"), (0x00EE0086, "SRCPAINT"),
                      (0x00660046, "SRCINVERT"), (0x00330008, "NOTSRCCOPY")):
        a = sheet.cell("StretchBlt " + name)
        filled(e, inner(a, 0, 0, 0, 50), GREY)
        bit_blt(e, inner(a, 8, 4, 8, 4), dib(24), rop)

    for rop, name in ((0x00F00021, "PATCOPY"), (0x005A0049, "PATINVERT"), (0x00550009, "DSTINVERT"),
                      (0x00000042, "BLACKNESS"), (0x00FF0062, "WHITENESS")):
        a = sheet.cell("BitBlt " + name)
        filled(e, inner(a, 0, 0, 0, 50), ORANGE)
        e.brush(1, BLUE)
        e.select(1)
        bit_blt(e, inner(a, 15, 10, 15, 10), None, rop, stretch=False)
        e.select(0x80000000)
        e.delete(1)

    a = sheet.cell("AlphaBlend")
    l, t, r, b = a
    filled(e, inner(a, 0, 0, 54, 0), GREEN)
    info, bits = dib(24)
    body = pack("4i", *a) + pack("4i", l + 10, t + 10, r - l - 20, b - t - 20) + bytes((0, 0, 128, 0))
    body += pack("ii", 0, 0) + pack("6f", 1, 0, 0, 1, 0, 0) + pack("II", 0, 0)
    body += pack("4I", 108, len(info), 108 + len(info), len(bits)) + pack("ii", BMP_W, BMP_H)
    e.rec(114, body + info + bits)


def transform_cells(sheet):
    e = sheet.emf

    def star(l, t, r, b):
        cx, cy = (l + r) // 2, (t + b) // 2
        return [(round(cx + 30 * math.sin(k * 4 * math.pi / 5)), round(cy - 30 * math.cos(k * 4 * math.pi / 5)))
                for k in range(5)]

    def shape(a, color):
        l, t, r, b = a
        e.brush(1, color)
        e.select(1)
        e.value(19, 2)
        e.poly(3, [(x - (l + r) // 2, y - (t + b) // 2) for x, y in star(*a)])
        e.rectangle(-35, 20, 35, 34)
        e.select(0x80000000)
        e.delete(1)

    cases = (("SetWorldTransform rotate", (math.cos(0.5), math.sin(0.5), -math.sin(0.5), math.cos(0.5)), None),
             ("SetWorldTransform shear", (1, 0, 0.6, 1), None),
             ("SetWorldTransform mirror", (-1, 0, 0, 1), None),
             ("ModifyWorldTransform left", (0.6, 0, 0, 1.2), 2),
             ("ModifyWorldTransform right", (1, 0.4, 0, 1), 3))
    for name, m, mode in cases:
        a = sheet.cell(name)
        cx, cy = (a[0] + a[2]) / 2, (a[1] + a[3]) / 2
        if mode is None:
            e.transform(m[:4] + (cx, cy))
        elif mode == 2:
            # Left: the change applies before the cell's translation.
            e.transform((1, 0, 0, 1, cx, cy))
            e.transform(m + (0, 0), mode)
        else:
            # Right: the translation applies after the shape's change.
            e.transform(m + (0, 0))
            e.transform((1, 0, 0, 1, cx, cy), mode)
        shape(a, (BLUE, PURPLE, GREEN, ORANGE, RED)[len(sheet.cells) % 5])
        e.transform((1, 0, 0, 1, 0, 0), 1)

    a = sheet.cell("ModifyWorldTransform identity")
    e.transform((3, 0, 0, 3, 0, 0))
    e.transform((1, 0, 0, 1, 0, 0), 1)
    filled(e, inner(a, 20, 20, 20, 20), TEAL)

    l, t, r, b = a = sheet.cell("MM_ANISOTROPIC")
    e.value(17, 8)
    e.rec(9, pack("ii", 1000, 1000))
    e.rec(11, pack("ii", r - l, b - t))
    e.rec(10, pack("ii", 0, 0))
    e.rec(12, pack("ii", l, t))
    e.brush(1, BLUE)
    e.select(1)
    e.ellipse(100, 100, 900, 600)
    e.select(0x80000000)
    e.delete(1)

    l, t, r, b = a = sheet.cell("MM_ISOTROPIC")
    e.value(17, 7)
    e.rec(9, pack("ii", 1000, 1000))
    e.rec(11, pack("ii", r - l, b - t))
    e.rec(12, pack("ii", l, t))
    e.brush(1, RED)
    e.select(1)
    e.ellipse(100, 100, 900, 900)
    e.select(0x80000000)
    e.delete(1)

    l, t, r, b = a = sheet.cell("MM_LOMETRIC")
    e.value(17, 2)
    e.rec(12, pack("ii", l, b))
    e.brush(1, GREEN)
    e.select(1)
    e.rectangle(50, 50, 250, 200)  # y up: 0.1 mm units
    e.select(0x80000000)
    e.delete(1)

    l, t, r, b = a = sheet.cell("ScaleViewportExtEx")
    e.value(17, 8)
    e.rec(9, pack("ii", 100, 100))
    e.rec(11, pack("ii", 100, 100))
    e.rec(12, pack("ii", l, t))
    e.rec(31, pack("4i", 1, 1, 2, 3))  # x times 1, y times 2/3
    e.brush(1, PURPLE)
    e.select(1)
    e.rectangle(10, 10, 90, 120)
    e.select(0x80000000)
    e.delete(1)

    a = sheet.cell("rotated clip")
    cx, cy = (a[0] + a[2]) / 2, (a[1] + a[3]) / 2
    e.transform((math.cos(0.4), math.sin(0.4), -math.sin(0.4), math.cos(0.4), cx, cy))
    e.rec(59)
    e.rectangle(-35, -30, 35, 30)
    e.rec(60)
    e.rec(67, pack("I", 5))
    e.transform((1, 0, 0, 1, 0, 0), 1)
    filled(e, a, ORANGE)


def gradient_cells(sheet):
    e = sheet.emf

    def vertex(x, y, rgb):
        return pack("ii", x, y) + pack("4H", rgb[0] << 8, rgb[1] << 8, rgb[2] << 8, 0)

    for mode, name in ((0, "GradientFill rect H"), (1, "GradientFill rect V")):
        l, t, r, b = a = sheet.cell(name)
        vertices = vertex(l + 5, t + 5, (255, 0, 0)) + vertex(r - 5, b - 5, (0, 0, 255))
        e.rec(118, pack("4i", *a) + pack("III", 2, 1, mode) + vertices + pack("II", 0, 1))

    l, t, r, b = a = sheet.cell("GradientFill triangle")
    vertices = (vertex(l + 5, b - 5, (255, 0, 0)) + vertex((l + r) // 2, t + 5, (0, 255, 0)) +
                vertex(r - 5, b - 5, (0, 0, 255)))
    e.rec(118, pack("4i", *a) + pack("III", 3, 1, 2) + vertices + pack("III", 0, 1, 2))


class Bracketed:
    """The sheet as a group of cells sees it: each cell is drawn inside a SaveDC/RestoreDC of its own."""

    def __init__(self, sheet):
        self.sheet = sheet
        self.emf = sheet.emf
        self.open = False

    @property
    def cells(self):
        return self.sheet.cells

    def cell(self, name):
        self.close()
        self.emf.save()
        self.open = True
        return self.sheet.cell(name)

    def close(self):
        if self.open:
            self.emf.restore(-1)
            self.open = False


# Records whose frame is sound but whose contents fail a check, one of each kind; the sequence
# drawing puts one before each cell, in turn.
BROKEN_RECORDS = [
    (3, pack("4i", 0, 0, 1, 1) + pack("I", 0x40000000) + pack("4i", 1, 1, 2, 2)),  # points past record
    (8, pack("4i", 0, 0, 1, 1) + pack("3I", 0xFFFFFFFF, 0xFFFFFFFF, 1)),  # counts overflowing
    (39, pack("4I", 5000, 0, 0x00FF00, 0)),  # object index beyond the table
    (81, pack("4i", 0, 0, 1, 1) + pack("6i", 0, 0, 0, 0, 2, 2) + pack("4I", 80, 40, 120, 16)
     + pack("II", 0, 0x00CC0020) + pack("ii", 10, 10)
     + pack("IiiHHIIiiII", 40, 0x7FFFFFFF, 0x7FFFFFFF, 1, 32, 0, 0, 0, 0, 0, 0) + bytes(16)),  # bitmap too large
    (81, pack("4i", 0, 0, 1, 1) + pack("6i", 0, 0, 0, 0, 2, 2) + pack("4I", 80, 40, 120, 16)
     + pack("II", 0, 0x00CC0020) + pack("ii", 10, 10)
     + pack("IiiHHIIiiII", 40, 2, 2, 1, 0, 5, 16, 0, 0, 0, 0) + bytes(16)),  # PNG bitmap damaged
    (35, pack("6f", float("nan"), 0, 0, 1, 0, 0)),  # transform not a number
    (35, pack("6f", 0, 0, 0, 0, 0, 0)),  # transform without area
    (84, pack("4i", 0, 0, 1, 1) + pack("Iff", 1, 1, 1) + pack("ii", 10, 10)
     + pack("III", 1000000, 76, 0) + pack("4i", 0, 0, 0, 0) + pack("I", 0)),  # text past record
    (118, pack("4i", 0, 0, 1, 1) + pack("III", 100000, 1, 2)),  # vertices past record
    (75, pack("III", 1000, 5, 32)),  # region past record
    (0x7777, pack("I", 1)),  # unknown kind
    (1, pack("4i", 0, 0, 1, 1)),  # a second header
]


class Sequence:
    """The sheet as one long drawing: no SaveDC/RestoreDC around the cells; before each cell the
    state a cell may change is set back by ordinary records, and then one broken record stands."""

    def __init__(self, sheet):
        self.sheet = sheet
        self.emf = sheet.emf
        self.broken = 0

    @property
    def cells(self):
        return self.sheet.cells

    def cell(self, name):
        e = self.emf
        e.rec(68)  # abort any path
        e.select(0x80000000)  # white brush
        e.select(0x80000007)  # black pen
        e.select(0x8000000D)  # system font
        e.rec(36, pack("6f", 1, 0, 0, 1, 0, 0) + pack("I", 1))  # world transform identity
        e.rec(17, pack("I", 1))  # text map mode
        e.rec(10, pack("ii", 0, 0))
        e.rec(12, pack("ii", 0, 0))
        e.rec(75, pack("II", 0, 5))  # no clip
        for kind, value in ((18, 2), (19, 1), (20, 13), (22, 0), (24, 0), (25, 0xFFFFFF), (57, 1)):
            e.rec(kind, pack("I", value))
        e.rec(27, pack("ii", 0, 0))
        kind, body = BROKEN_RECORDS[self.broken % len(BROKEN_RECORDS)]
        e.rec(kind, body)
        self.broken += 1
        return self.sheet.cell(name)

    def close(self):
        pass


def draw_sheet(bracket):
    sheet = Sheet()
    # The clip cells come last: the reference renderer loses track of the clip after some of them
    # (see docs/metafiles.md), which would blank every cell after.
    for group in (shape_cells, brush_cells, region_cells, path_cells, text_cells, bitmap_cells, transform_cells,
                  gradient_cells, clip_cells):
        bracketed = bracket(sheet)
        group(bracketed)
        bracketed.close()
    return sheet


def write_sheet(sheet, file_name):
    emf = sheet.emf
    records = emf.records
    emf.records = []
    rows = (len(sheet.cells) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    # A white page first, as drawings have, so both renderers agree on the picture's bounds.
    emf.brush(1, WHITE)
    emf.select(1)
    emf.select(0x80000008)
    emf.rectangle(0, 0, width, height)
    emf.select(0x80000000)
    emf.delete(1)
    grid(emf, rows)
    for name, (l, t, r, b) in sheet.cells:
        label(emf, l - INSET, t - LABEL, name)
    emf.records += records
    with open(os.path.join(HERE, file_name), "wb") as out:
        out.write(emf.finish(width, height, 64))


def main():
    sheet = draw_sheet(Bracketed)
    write_sheet(sheet, "coverage.emf")
    with open(os.path.join(HERE, "coverage.cells"), "w") as out:
        for name, (l, t, r, b) in sheet.cells:
            out.write("%s\t%d %d %d %d\n" % (name, l, t, r, b))
    # The same cells as one long drawing with broken records between them.
    write_sheet(draw_sheet(Sequence), "coverage-sequence.emf")


if __name__ == "__main__":
    main()
