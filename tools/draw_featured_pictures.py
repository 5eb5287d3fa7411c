#!/usr/bin/env python3
"""Draws the About page's two featured-link pictures as 8-bit palette PNG files.

Run from the repository root: python3 tools/draw_featured_pictures.py
"""
import struct
import zlib


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def gradient(width, height, top, bottom):
    a, b = hex_colour(top), hex_colour(bottom)
    rows = []
    for y in range(height):
        t = y / (height - 1)
        colour = tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))
        rows.append([colour] * width)
    return rows


def fill(pixels, inside, colour):
    c = hex_colour(colour)
    for y, row in enumerate(pixels):
        for x in range(len(row)):
            if inside(x, y):
                row[x] = c


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def hills(base, amplitude, period):
    # Below a gentle wave: the hills of a landscape.
    import math
    return lambda x, y: y >= base - amplitude * math.sin(x / period)


def write_png(path, pixels):
    palette = sorted({c for row in pixels for c in row})
    assert len(palette) <= 256, "too many colours for a palette picture"
    index = {c: i for i, c in enumerate(palette)}
    raw = b"".join(b"\0" + bytes(index[c] for c in row) for row in pixels)
    height, width = len(pixels), len(pixels[0])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)))
        out.write(chunk(b"PLTE", b"".join(bytes(c) for c in palette)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def sunset():
    pixels = gradient(120, 78, "#f4a259", "#5b8e7d")
    fill(pixels, circle(86, 26, 15), "#f7e1a0")
    fill(pixels, hills(56, 8, 9.0), "#3a5a40")
    fill(pixels, hills(68, 4, 5.0), "#24382a")
    return pixels


def gallery():
    pixels = gradient(120, 82, "#cfe3f2", "#6d8fb3")
    fill(pixels, rect(20, 14, 100, 68), "#8e5c3b")
    fill(pixels, rect(26, 20, 94, 62), "#f2efe6")
    fill(pixels, circle(48, 34, 8), "#e9c46a")
    fill(pixels, lambda x, y: rect(26, 20, 94, 62)(x, y) and hills(56, 6, 6.0)(x, y), "#2a9d8f")
    return pixels


write_png("resources/featured/link-10.png", sunset())
write_png("resources/featured/link-11.png", gallery())
