#!/bin/sh
# Makes the JPEG fixtures of the exposition tests with libjpeg-turbo's cjpeg (libjpeg-turbo-progs)
# from pictures drawn by python3. Run from this folder.
set -e
python3 - <<'PY'
# A 40 x 30 colour picture (4:3): red rises to the right, green downwards, blue is constant.
with open("colour.ppm", "wb") as f:
    f.write(b"P6\n40 30\n255\n")
    f.write(bytes(v for y in range(30) for x in range(40) for v in (x * 6, y * 8, 90)))
# A 16 x 12 grey ramp.
with open("grey.pgm", "wb") as f:
    f.write(b"P5\n16 12\n255\n")
    f.write(bytes((x * 16) for y in range(12) for x in range(16)))
PY
cjpeg -quality 95 -outfile colour.jpg colour.ppm
cjpeg -quality 95 -grayscale -outfile grey.jpg grey.pgm
rm colour.ppm grey.pgm
# The same colour picture whose frame header announces 20000 x 20000 pixels (more than 2^28):
# the two size words of the SOF0 marker are rewritten, nothing else.
python3 - <<'PY'
data = bytearray(open("colour.jpg", "rb").read())
sof = data.index(b"\xff\xc0")
data[sof + 5:sof + 9] = (20000).to_bytes(2, "big") + (20000).to_bytes(2, "big")
open("huge-header.jpg", "wb").write(data)
PY
# Only the first 100 bytes of the colour picture: the header is cut off.
head -c 100 colour.jpg > cut.jpg
# A progressive picture whose frame header (SOF2) announces 16384 x 16384 pixels: a decoder
# without a memory limit reserves its whole coefficient buffer, over a gigabyte, for these bytes.
python3 - <<'PY'
import subprocess
ppm = b"P6\n16 16\n255\n" + bytes(v for y in range(16) for x in range(16) for v in (x * 16, y * 16, 90))
data = bytearray(subprocess.run(["cjpeg", "-progressive", "-quality", "90"], input=ppm,
                                capture_output=True, check=True).stdout)
sof = data.index(b"\xff\xc2")
data[sof + 5:sof + 9] = (16384).to_bytes(2, "big") + (16384).to_bytes(2, "big")
open("progressive-huge.jpg", "wb").write(data)
PY
# A 320 x 240 picture full of hard edges (coloured squares of 5 pixels, thin diagonal lines), the
# worst case for decoding at a reduced scale.
python3 - <<'PY'
def pixel(x, y):
    if (x + y) % 17 < 2:
        return (255, 255, 255)
    square = (x // 5 + y // 5) % 3
    return ((x * 7) % 256, (y * 5) % 256, 40) if square == 0 else ((20, 20, 20) if square == 1 else (230, 60, 200))
with open("detail.ppm", "wb") as f:
    f.write(b"P6\n320 240\n255\n")
    f.write(bytes(v for y in range(240) for x in range(320) for v in pixel(x, y)))
PY
cjpeg -quality 90 -outfile detail.jpg detail.ppm
rm detail.ppm
