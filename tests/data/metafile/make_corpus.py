#!/usr/bin/python3
"""Rebuilds the metafile corpus and its reference renderings.

Every drawing in sources/ (SVG and flat ODF drawings, plus a generated bitmap drawing) is converted by the office suite
into an enhanced metafile (.emf) and a placeable Windows metafile (.wmf); each metafile is then
opened again by the same suite and exported as a PNG at its own size in pixels at 96 dpi, which
is the reference the player's rendering is compared with. Needs the Debian packages
libreoffice-draw-nogui and python3-uno; run it with the system Python:

    /usr/bin/python3 tests/data/metafile/make_corpus.py

With metafile paths as arguments it only renders the references of those files. The
record-coverage drawing (coverage.emf) is written by make_coverage.py, which main() runs. The
clip art of other producers (Inkscape, drawings converted from WMF) is made by make_clipart.py.
"""
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import uno
from com.sun.star.beans import PropertyValue

import make_coverage

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "sources")


def png_bytes(width, height, pixel):
    """A small opaque RGB PNG; pixel(x, y) gives (r, g, b)."""
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def write_bitmap_drawing():
    """A drawing with two opaque bitmaps (a colour ramp and a checker) next to vector shapes."""
    ramp = png_bytes(48, 32, lambda x, y: (x * 5, y * 7, 255 - x * 5))
    checker = png_bytes(16, 16, lambda x, y: (30, 30, 30) if (x // 4 + y // 4) % 2 else (240, 220, 180))
    uri = lambda data: "data:image/png;base64," + base64.b64encode(data).decode()
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="400" height="300" viewBox="0 0 400 300">
  <rect x="0" y="0" width="400" height="300" fill="#e8e0d0"/>
  <image x="20" y="20" width="240" height="160" preserveAspectRatio="none" xlink:href="{uri(ramp)}"/>
  <image x="280" y="40" width="100" height="100" preserveAspectRatio="none" xlink:href="{uri(checker)}"/>
  <circle cx="200" cy="230" r="50" fill="#335577" stroke="#000000" stroke-width="3"/>
</svg>
"""
    with open(os.path.join(SOURCES, "bitmaps.svg"), "w") as out:
        out.write(svg)


def convert(svg, kind):
    subprocess.run(["soffice", "--headless", "--convert-to", kind, "--outdir", HERE, svg],
                   check=True, stdout=subprocess.DEVNULL)


def size_at_96_dpi(path):
    """The picture's size as the player reports it, from the metafile's own header."""
    data = open(path, "rb").read()
    if len(data) > 100 and struct.unpack_from("<I", data, 0)[0] == 1 and data[40:44] == b" EMF":
        left, top, right, bottom = struct.unpack_from("<4i", data, 24)
        return round((right - left) * 96 / 2540), round((bottom - top) * 96 / 2540)
    left, top, right, bottom, inch = struct.unpack_from("<4hH", data, 6)
    return abs(right - left) * 96 // inch, abs(bottom - top) * 96 // inch


def prop(name, value):
    result = PropertyValue()
    result.Name = name
    result.Value = value
    return result


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(60):
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except Exception:
            time.sleep(0.5)
    sys.exit("the office suite did not answer")


def render_reference(context, path):
    manager = context.ServiceManager
    desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0,
                                            (prop("Hidden", True),))
    try:
        shape = document.getDrawPages().getByIndex(0).getByIndex(0)
        width, height = size_at_96_dpi(path)
        exporter = manager.createInstanceWithContext("com.sun.star.drawing.GraphicExportFilter", context)
        exporter.setSourceDocument(shape)
        filter_data = uno.Any("[]com.sun.star.beans.PropertyValue",
                              (prop("PixelWidth", width), prop("PixelHeight", height)))
        exporter.filter((prop("URL", uno.systemPathToFileUrl(path + ".png")), prop("MediaType", "image/png"),
                         prop("FilterData", filter_data)))
    finally:
        document.close(True)


def with_office(work):
    """Runs work(context) against a private, hidden office suite, which is closed afterwards."""
    profile = tempfile.mkdtemp()
    pipe = "tintwall_corpus"
    office = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore",
                               f"-env:UserInstallation=file://{profile}", f"--accept=pipe,name={pipe};urp;"])
    try:
        work(connect(pipe))
    finally:
        office.terminate()
        office.wait()
        shutil.rmtree(profile, ignore_errors=True)


def render_references(paths):
    def render_all(context):
        for path in paths:
            render_reference(context, path)

    with_office(render_all)


def main():
    if len(sys.argv) > 1:
        render_references([os.path.abspath(path) for path in sys.argv[1:]])
        return
    write_bitmap_drawing()
    drawings = sorted(name for name in os.listdir(SOURCES) if name.endswith((".svg", ".fodg")))
    for name in drawings:
        for kind in ("emf", "wmf"):
            convert(os.path.join(SOURCES, name), kind)
    make_coverage.main()
    stems = [os.path.splitext(name)[0] for name in drawings]
    render_references([os.path.join(HERE, stem + "." + kind) for stem in stems for kind in ("emf", "wmf")] +
                      [os.path.join(HERE, "coverage.emf")])


if __name__ == "__main__":
    main()
