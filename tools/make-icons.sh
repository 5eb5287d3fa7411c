#!/bin/sh
# Renders the icons' PNGs from their SVG drawings: the application icon in its hicolor sizes into
# resources/icons/hicolor/, and the ten pack icons (tools/make-pack-icons.py draws them) at 32 x 32
# and, for a pixel ratio of 2, at 64 x 64 ("@2x", which Qt picks by itself) into resources/icons/.
# Needs rsvg-convert (librsvg2-bin). The PNGs are committed; run this after changing an SVG.
# The output depends only on the SVGs and the renderer's version: no dates or names are stored.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
svg="$root/resources/icons/net.quillmar.Tintwall.svg"
for size in 16 22 24 32 48 64 128 256 512; do
    folder="$root/resources/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$folder/net.quillmar.Tintwall.png" "$svg"
done
for index in 0 1 2 3 4 5 6 7 8 9; do
    source="$root/resources/icons/packs/program-$index.svg"
    rsvg-convert --width 32 --height 32 --format png \
        --output "$root/resources/icons/program-$index.png" "$source"
    rsvg-convert --width 64 --height 64 --format png \
        --output "$root/resources/icons/program-$index@2x.png" "$source"
done
