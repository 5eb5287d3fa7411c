#!/bin/sh
# Draws docs/screenshots/art-pack.jpg, a contact sheet of the bundled art pack: every picture in
# display order with its caption, the metafiles drawn by Tintwall's own player.
# Usage: tools/art/make-contact-sheet.sh [BUILD_FOLDER]   (default build; needs tintwallctl built)
# Needs ImageMagick (montage) and unzip.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tintwallctl="$root/${1:-build}/tools/tintwallctl/tintwallctl"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$root/resources/packs/Tintwall Sampler.zip" -d "$work/pack"
mkdir "$work/tiles"

# The drawing size a metafile's header announces, scaled to 960 pixels on its long side.
metafile_size() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read(40)
if data[:4] == b"\xd7\xcd\xc6\x9a":
    left, top, right, bottom = struct.unpack("<4h", data[6:14])
else:
    left, top, right, bottom = struct.unpack("<4i", data[8:24])
width, height = abs(right - left), abs(bottom - top)
scale = 960 / max(width, height)
print(f"{round(width * scale)}x{round(height * scale)}")
PY
}
"$tintwallctl" pack info --tsv "$root/resources/packs/Tintwall Sampler.zip" | grep '^picture' |
    while IFS="$(printf '\t')" read -r _ number _ _ _ entry caption; do
        tile="$work/tiles/$(printf '%02d' "$number").png"
        case "$entry" in
        *.jpg) convert "$work/pack/$entry" -resize 480x320 "$tile" ;;
        *) "$tintwallctl" render "$work/pack/$entry" --size "$(metafile_size "$work/pack/$entry")" \
               --out "$tile" 2>/dev/null
           convert "$tile" -resize 480x320 "$tile" ;;
        esac
        printf '%s\n' "$caption" >"$tile.txt"
    done
set --
for tile in "$work"/tiles/*.png; do
    set -- "$@" -label "$(cat "$tile.txt")" "$tile"
done
montage "$@" -tile 4x -geometry 320x214+10+8 -background '#2b2d31' -fill '#d8d4cc' \
    -font DejaVu-Sans -pointsize 12 -quality 85 "$root/docs/screenshots/art-pack.jpg"
ls -l "$root/docs/screenshots/art-pack.jpg"
