#!/bin/sh
# Makes resources/packs/Tintwall Sampler.zip, the art pack that ships with Tintwall: the sixteen
# paintings of tools/art/paint.py (each from its own seed) and three drawings of
# tools/art/drawings/ exported as metafiles by LibreOffice Draw, with the pack's description as the
# archive comment. The archive is committed; run this only to change the pack.
# Needs python3-numpy, python3-pil (tools/deps/art-pictures.txt), soffice and zip.
# The same tools give the same archive: file times are fixed and no extra fields are stored.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/resources/packs/Tintwall Sampler.zip"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pack" "$work/drawings"

/usr/bin/python3 "$root/tools/art/paint.py" "$work/pack" >/dev/null

# drawing source, metafile type, entry name
export_drawing() {
    soffice -env:UserInstallation="file://$work/profile" --headless \
        --convert-to "$2" --outdir "$work/drawings" "$root/tools/art/drawings/$1.svg" >/dev/null
    mv "$work/drawings/$1.$2" "$work/pack/$3"
}
export_drawing harbour emf "17 - 2026 - Harbour at Dusk.emf"
export_drawing orchard emf "18 - 2026 - Orchard in Spring.emf"
export_drawing lanterns wmf "19 - 2026 - Paper Lanterns.wmf"

cd "$work/pack"
TZ=UTC touch -t 202601010000 ./*
printf '%s\n' '[Pack]' 'Name=Tintwall Sampler' 'Author=Quillmar Studio' 'Icon=0' \
    'Label=Sixteen paintings and three drawings made for Tintwall' 'PreviewPicture=1' >"$work/comment.txt"
rm -f "$out"
# zip reads the comment from standard input and ends its lines with CR LF; the names are sorted
# the same way everywhere.
LC_ALL=C TZ=UTC zip -q -X -9 -z "$out" ./* <"$work/comment.txt"
ls -l "$out"
