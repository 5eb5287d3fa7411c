#!/bin/sh
# Renders the application icon's PNG sizes from its SVG into resources/icons/hicolor/.
# Needs rsvg-convert (librsvg2-bin). The PNGs are committed; run this after changing the SVG.
# The output depends only on the SVG and the renderer's version: no dates or names are stored.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
svg="$root/resources/icons/net.quillmar.Tintwall.svg"
for size in 16 22 24 32 48 64 128 256 512; do
    folder="$root/resources/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$folder/net.quillmar.Tintwall.png" "$svg"
done
