#!/usr/bin/env python3
"""Draws the program's ten icons (32 x 32 PNG) into resources/icons/: the main icon and nine
pack icons, each a small framed picture in its own colours. Run from the repository root."""
import struct
import zlib

SIZE = 32
# (frame, picture, sun) colours per icon; icon 0 is the main icon.
PALETTES = [
    ((120, 72, 32), (64, 128, 208), (255, 224, 64)),
    ((96, 96, 96), (40, 160, 96), (255, 255, 255)),
    ((150, 40, 40), (240, 180, 80), (200, 40, 40)),
    ((40, 60, 140), (150, 200, 240), (255, 255, 180)),
    ((90, 60, 120), (200, 150, 220), (255, 240, 120)),
    ((30, 100, 100), (120, 200, 180), (250, 250, 250)),
    ((130, 100, 40), (230, 210, 150), (170, 60, 20)),
    ((60, 60, 60), (30, 30, 50), (240, 240, 200)),
    ((160, 120, 20), (250, 140, 60), (255, 230, 100)),
    ((80, 110, 40), (170, 210, 110), (255, 255, 255)),
]


def pixel(x, y, frame, picture, sun, variant):
    if x < 2 or y < 4 or x > 29 or y > 27:
        return (0, 0, 0, 0)
    if x < 5 or y < 7 or x > 26 or y > 24:
        return frame + (255,)
    if (x - 20) ** 2 + (y - 12) ** 2 <= 9:
        return sun + (255,)
    # A hill whose slope differs per icon.
    if y > 24 - ((x + variant * 3) % 17) // 2:
        return tuple(c // 2 for c in picture) + (255,)
    return picture + (255,)


def png(rows):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


for index, (frame, picture, sun) in enumerate(PALETTES):
    rows = [[pixel(x, y, frame, picture, sun, index) for x in range(SIZE)] for y in range(SIZE)]
    with open(f"resources/icons/program-{index}.png", "wb") as out:
        out.write(png(rows))
