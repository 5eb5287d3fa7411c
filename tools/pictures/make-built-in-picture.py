#!/usr/bin/env python3
"""Writes the picture shown with the Packs page's closing item: an enhanced metafile, portrait,
490 x 634 pixels at 96 dpi, drawn from a few shapes: a dusk sky, hills, a sun and three framed
"pictures" fanned out like the cards of a pack.

Usage: tools/pictures/make-built-in-picture.py resources/pictures/built_in.emf
"""
import struct
import sys

WIDTH, HEIGHT = 490, 634
NULL_PEN = 0x80000008


def rgb(r, g, b):
    return r | (g << 8) | (b << 16)


class Emf:
    def __init__(self):
        self.records = []
        self.handles = 1

    def add(self, kind, body):
        self.records.append(struct.pack("<II", kind, 8 + len(body)) + body)

    def brush(self, colour):
        handle = self.handles
        self.handles += 1
        self.add(39, struct.pack("<IIII", handle, 0, colour, 0))
        self.add(37, struct.pack("<I", handle))
        return handle

    def pen(self, colour, width):
        handle = self.handles
        self.handles += 1
        self.add(38, struct.pack("<IIiiI", handle, 0, width, 0, colour))
        self.add(37, struct.pack("<I", handle))
        return handle

    def no_pen(self):
        self.add(37, struct.pack("<I", NULL_PEN))

    def delete(self, handle):
        self.add(40, struct.pack("<I", handle))

    def rectangle(self, left, top, right, bottom):
        self.add(43, struct.pack("<iiii", left, top, right, bottom))

    def ellipse(self, left, top, right, bottom):
        self.add(42, struct.pack("<iiii", left, top, right, bottom))

    def polygon(self, points):
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        body = struct.pack("<iiiiI", min(xs), min(ys), max(xs), max(ys), len(points))
        body += b"".join(struct.pack("<hh", x, y) for x, y in points)
        self.add(86, body)

    def filled(self, colour, shape, *args):
        handle = self.brush(colour)
        shape(*args)
        self.delete(handle)

    def bytes(self):
        eof = struct.pack("<IIIII", 14, 20, 0, 16, 20)
        count = len(self.records) + 2
        size = 88 + sum(len(r) for r in self.records) + len(eof)
        header = struct.pack(
            "<II4i4iIIIIHHIIIiiii", 1, 88, 0, 0, WIDTH - 1, HEIGHT - 1,
            0, 0, WIDTH * 2540 // 96, HEIGHT * 2540 // 96,
            0x464D4520, 0x10000, size, count, self.handles, 0, 0, 0, 0,
            1024, 768, 271, 203)
        return header + b"".join(self.records) + eof


def card(emf, cx, cy, dx, dy, paper, inner):
    """A framed picture leaning by (dx, dy): its corners turn around the centre."""
    half_w, half_h = 70, 92
    def corner(sx, sy):
        return (cx + sx * half_w + sy * dx, cy + sy * half_h + sx * dy)
    emf.filled(paper, emf.polygon, [corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)])
    half_w, half_h = 58, 78
    emf.filled(inner, emf.polygon, [corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)])


def draw():
    emf = Emf()
    emf.no_pen()
    bands = [rgb(36, 42, 92), rgb(64, 58, 120), rgb(112, 74, 138), rgb(176, 96, 130),
             rgb(232, 142, 112), rgb(250, 196, 120)]
    band = 330 // len(bands)
    for index, colour in enumerate(bands):
        emf.filled(colour, emf.rectangle, 0, index * band, WIDTH, (index + 1) * band + 1)
    emf.filled(rgb(255, 228, 150), emf.ellipse, 300, 230, 420, 350)
    emf.filled(rgb(70, 96, 72), emf.polygon,
               [(0, 360), (90, 300), (200, 350), (320, 290), (490, 340), (490, 634), (0, 634)])
    emf.filled(rgb(44, 70, 56), emf.polygon,
               [(0, 440), (140, 390), (260, 430), (380, 380), (490, 420), (490, 634), (0, 634)])
    card(emf, 170, 470, -14, 10, rgb(245, 240, 228), rgb(96, 140, 190))
    card(emf, 320, 470, 14, -10, rgb(245, 240, 228), rgb(214, 120, 84))
    card(emf, 245, 450, 0, 0, rgb(255, 252, 244), rgb(240, 190, 80))
    pen = emf.pen(rgb(255, 255, 255), 3)
    emf.filled(rgb(255, 255, 255), emf.ellipse, 226, 420, 264, 458)
    emf.delete(pen)
    return emf.bytes()


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(draw())
