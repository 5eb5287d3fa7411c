#!/usr/bin/python3
"""Rebuilds the clip art of other producers in the metafile corpus, and its reference renderings.

make_corpus.py covers drawings written by the office suite; the files made here come from other
writers, each of which fills its records its own way:

- Inkscape's EMF export: badge-inkscape.emf (sources/clipart/badge.svg, texts kept as text
  records), badge-outlined-inkscape.emf (the same drawing with Inkscape's default of turning
  texts into outlines) and harbour-inkscape.emf (tools/art/drawings/harbour.svg at a third of its
  size). Inkscape writes a 1200 dpi reference device, path brackets for every shape, and fills
  gradients with their mean colour.
- Inkscape's WMF export: badge-inkscape.wmf, a placeable metafile in 16-bit records.
- Drawings converted from WMF: the office suite opens a WMF and saves the picture as EMF, so
  that the records replay the 16-bit drawing under a map mode and a window: badge-from-wmf.emf
  (from Inkscape's WMF above) and orchard-from-wmf.emf (tools/art/drawings/orchard.svg at a third
  of its size, saved as WMF by the office suite first).

Inkscape (Debian package inkscape) is needed only to remake these files; neither building nor
testing needs it. The office suite's needs are make_corpus.py's. Run it with the system Python:

    /usr/bin/python3 tests/data/metafile/make_clipart.py

The exports run with a private Inkscape configuration, so the user's own export settings do not
leak into the files. The commands are, with INKSCAPE_CONFIG holding preferences.xml below:

    XDG_CONFIG_HOME=INKSCAPE_CONFIG inkscape SVG --export-type=emf --export-filename=OUT.emf
    XDG_CONFIG_HOME=INKSCAPE_CONFIG inkscape SVG --export-type=wmf --export-filename=OUT.wmf
"""
import os
import re
import shutil
import subprocess
import tempfile

import uno

import make_corpus

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
BADGE = os.path.join(HERE, "sources", "clipart", "badge.svg")
ART = os.path.join(ROOT, "tools", "art", "drawings")

# Inkscape's export settings: texts as text records, or (its default) as outlines.
TEXT_AS_TEXT = 'org.inkscape.output.emf.textToPath="false" org.inkscape.output.wmf.textToPath="false"'
PREFERENCES = """<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<inkscape xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
    xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" version="1">
  <group id="extensions" {settings} />
</inkscape>
"""


def inkscape_export(svg, out, settings, work):
    config = tempfile.mkdtemp(dir=work)
    os.makedirs(os.path.join(config, "inkscape"))
    with open(os.path.join(config, "inkscape", "preferences.xml"), "w") as preferences:
        preferences.write(PREFERENCES.format(settings=settings))
    kind = os.path.splitext(out)[1][1:]
    subprocess.run(["inkscape", svg, f"--export-type={kind}", f"--export-filename={out}"],
                   env=dict(os.environ, XDG_CONFIG_HOME=config), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def third_size_copy(name, work):
    """A copy of an art drawing whose page is a third of its size, so the fixtures stay small."""
    text = open(os.path.join(ART, name)).read()

    def shrink(match):
        return f'{match.group(1)}="{round(float(match.group(2)) / 3)}px"'

    tag = re.search(r"<svg[^>]*>", text)
    smaller = re.sub(r'\b(width|height)="([0-9.]+)(?:px)?"', shrink, tag.group(0))
    path = os.path.join(work, name)
    with open(path, "w") as out:
        out.write(text[:tag.start()] + smaller + text[tag.end():])
    return path


def office_wmf(svg, work):
    subprocess.run(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless",
                    "--convert-to", "wmf", "--outdir", work, svg], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(work, os.path.splitext(os.path.basename(svg))[0] + ".wmf")


def save_as_emf(context, wmf, emf):
    """The office suite's conversion: the WMF opened as a picture and that picture saved as EMF."""
    manager = context.ServiceManager
    desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(wmf), "_blank", 0,
                                            (make_corpus.prop("Hidden", True),))
    try:
        exporter = manager.createInstanceWithContext("com.sun.star.drawing.GraphicExportFilter", context)
        exporter.setSourceDocument(document.getDrawPages().getByIndex(0).getByIndex(0))
        exporter.filter((make_corpus.prop("URL", uno.systemPathToFileUrl(emf)),
                         make_corpus.prop("MediaType", "image/x-emf")))
    finally:
        document.close(True)


def main():
    out = lambda name: os.path.join(HERE, name)
    work = tempfile.mkdtemp()
    try:
        inkscape_export(BADGE, out("badge-inkscape.emf"), TEXT_AS_TEXT, work)
        inkscape_export(BADGE, out("badge-outlined-inkscape.emf"), "", work)
        inkscape_export(third_size_copy("harbour.svg", work), out("harbour-inkscape.emf"), "", work)
        inkscape_export(BADGE, out("badge-inkscape.wmf"), TEXT_AS_TEXT, work)
        orchard_wmf = office_wmf(third_size_copy("orchard.svg", work), work)

        def convert(context):
            save_as_emf(context, out("badge-inkscape.wmf"), out("badge-from-wmf.emf"))
            save_as_emf(context, orchard_wmf, out("orchard-from-wmf.emf"))

        make_corpus.with_office(convert)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    make_corpus.render_references([out(name) for name in (
        "badge-inkscape.emf", "badge-outlined-inkscape.emf", "harbour-inkscape.emf", "badge-inkscape.wmf",
        "badge-from-wmf.emf", "orchard-from-wmf.emf")])


if __name__ == "__main__":
    main()
