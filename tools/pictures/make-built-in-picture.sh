#!/bin/sh
# Turns the drawing tools/pictures/built_in.svg into resources/pictures/built_in.emf, the picture
# of the Packs page's closing item, with LibreOffice's Draw export. The metafile is committed; run
# this only after changing the drawing. Needs soffice (libreoffice-draw, not needed to build).
set -eu
root=$(cd "$(dirname "$0")/.." && cd .. && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private profile, so that a running office suite neither blocks nor changes the export.
soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to emf --outdir "$work" "$root/tools/pictures/built_in.svg" >/dev/null
cp "$work/built_in.emf" "$root/resources/pictures/built_in.emf"
ls -l "$root/resources/pictures/built_in.emf"
