#!/usr/bin/env python3
"""Compares one monitor's part of a screen grab with the exposition written for it.

check_monitor.py SCREEN FILE MONITOR WORKAREA [OFFSET]
  SCREEN    the screen grab: BMP (24 or 32 bits) or binary PPM
  FILE      the exposition file (BMP)
  MONITOR   left,top,right,bottom of the monitor on the screen
  WORKAREA  left,top,right,bottom of the part the desktop's panels leave free, on the screen
  OFFSET    x,y of the monitor's part inside FILE (a canvas spanning every monitor); 0,0 when
            the file is the monitor's own
Checks that (1) inside the work area the screen shows the file's pixels exactly, and (2) the
file holds only backdrop under the panels, so that no signature or picture is hidden there: the
backdrop is a smooth gradient (neighbouring pixels differ by a few levels at most), while the
signature's letters and the pictures' edges are sharp.
Prints what it found and exits 1 on a difference.
"""
import struct
import sys

# The largest difference of one channel between neighbouring backdrop pixels; text and picture
# edges differ by far more.
SMOOTH = 12


def read_bmp(data):
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError("unsupported BMP: %d bits, compression %d" % (bits, compression))
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = (abs(height) - 1 - y) if height > 0 else y
        start = offset + source * stride
        row = data[start:start + width * step]
        rows.append([tuple(row[x * step:x * step + 3][::-1]) for x in range(width)])
    return rows


def read_ppm(data):
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("unsupported PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def read_image(path):
    with open(path, "rb") as stream:
        data = stream.read()
    return read_bmp(data) if data[:2] == b"BM" else read_ppm(data)


def numbers(text):
    return [int(value) for value in text.split(",")]


def main(arguments):
    screen, exposition = read_image(arguments[1]), read_image(arguments[2])
    left, top, right, bottom = numbers(arguments[3])
    free = numbers(arguments[4])
    dx, dy = numbers(arguments[5]) if len(arguments) > 5 else (0, 0)
    shown_wrong = hidden = 0

    def pixel(x, y):
        return exposition[y - top + dy][x - left + dx]

    def sharp(a, b):
        return max(abs(p - q) for p, q in zip(a, b)) > SMOOTH

    for y in range(top, bottom):
        for x in range(left, right):
            if free[0] <= x < free[2] and free[1] <= y < free[3]:
                shown_wrong += screen[y][x] != pixel(x, y)
                continue
            right_edge = x + 1 < right and sharp(pixel(x, y), pixel(x + 1, y))
            lower_edge = y + 1 < bottom and sharp(pixel(x, y), pixel(x, y + 1))
            hidden += right_edge or lower_edge
    print("monitor %s: %d pixels of the work area differ from the file, %d pixels under panels "
          "are sharp edges, not backdrop" % (arguments[3], shown_wrong, hidden))
    return 1 if shown_wrong or hidden else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
