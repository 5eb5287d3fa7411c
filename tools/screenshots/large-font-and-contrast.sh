#!/bin/sh
# The README's pictures of the pages with a font twice the usual size and with a high-contrast
# palette, to check by eye that nothing is cut or unreadable: the page picture tool from BUILD
# under Xvfb, in a home of its own.
#   tools/screenshots/large-font-and-contrast.sh BUILD OUTDIR [SCALE]
# SCALE 2 takes them as a screen at twice the pixel density shows them.
set -eu
build=$(realpath "$1")
out=$(realpath "$2")
export QT_SCALE_FACTOR="${3:-1}"
pages="$build/tests/app/page_screenshots"

. "$(dirname "$0")/../private-display.sh"
private_home
private_display 3200x2400
work="$home/pages"
mkdir -p "$work/large" "$work/contrast"
# A 200 % font: the font's dots per inch doubled, the pixels of everything else as they are.
QT_FONT_DPI=192 "$pages" "$work/large"
"$pages" "$work/contrast" --high-contrast
for page in packs options-more about; do
    cp "$work/large/$page.png" "$out/$page-large-font.png"
    cp "$work/contrast/$page.png" "$out/$page-high-contrast.png"
done
