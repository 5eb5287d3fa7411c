#!/bin/sh
# Paints the pictures of the art pack that ships with Tintwall and packs them into
# resources/packs/Tintwall Sampler.zip, with the pack's description as the archive comment.
# Needs ImageMagick and Info-ZIP zip. The output is committed; run this only to change the pack.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/resources/packs/Tintwall Sampler.zip"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

convert -size 1600x1100 gradient:'#f6c48a'-'#5a3f6b' \
    -fill '#ffe9b8' -draw 'circle 1120,430 1120,530' \
    -fill '#3b4a3a' -draw 'polygon 0,760 300,640 620,720 980,600 1320,700 1600,640 1600,1100 0,1100' \
    -fill '#24301f' -draw 'polygon 0,900 420,800 860,880 1240,790 1600,860 1600,1100 0,1100' \
    -blur 0x1.2 -quality 88 "01 - 2025 - Evening Field.jpg"

convert -size 1200x1500 xc:'#e9e2d0' \
    -fill '#b5402a' -draw 'rectangle 140,160 760,820' \
    -fill '#1f3d6b' -draw 'rectangle 820,160 1060,520' \
    -fill '#e0b23c' -draw 'rectangle 820,580 1060,820' \
    -fill '#202020' -draw 'rectangle 140,880 1060,940' \
    -fill '#6b8f71' -draw 'rectangle 140,1000 560,1340' \
    -fill '#d9d3c2' -draw 'rectangle 620,1000 1060,1340' \
    -quality 90 "02 - 2025 - Quiet Grid - Ilse Varga.jpg"

convert -size 1800x1000 gradient:'#9fc7e3'-'#f2efe6' \
    -fill '#2c5d7c' -draw 'polygon 0,620 1800,560 1800,1000 0,1000' \
    -fill '#f7f3ea' -draw 'polygon 880,600 960,240 1040,600' \
    -fill '#c94f3d' -draw 'polygon 870,610 1060,610 1030,660 900,660' \
    -fill '#e8e2d4' -draw 'ellipse 420,180 160,40 0,360' \
    -fill '#e8e2d4' -draw 'ellipse 1420,240 220,50 0,360' \
    -blur 0x0.8 -quality 88 "03 - 2026 - Harbour Morning - Tomas Reyl.jpg"

convert -size 1400x1400 radial-gradient:'#fff4d6'-'#c26b4a' \
    -fill none -stroke '#4a2c2a' -strokewidth 14 -draw 'circle 700,700 700,260' \
    -stroke '#7a4a3a' -strokewidth 8 -draw 'circle 700,700 700,420' \
    -stroke '#2d1c1b' -strokewidth 4 -draw 'line 260,700 1140,700' \
    -quality 88 "04 - 2026 - Sun Study - Ilse Varga.jpg"

convert -size 1000x1400 gradient:'#2b3346'-'#121620' -colorspace Gray \
    -fill '#d8d8d8' -draw 'circle 640,380 640,470' \
    -fill '#5e5e5e' -draw 'polygon 0,1100 260,820 520,1040 760,860 1000,1000 1000,1400 0,1400' \
    -quality 88 "05 - 2026 - Night Hill.jpg"

printf '[Pack]\r\nName=Tintwall Sampler\r\nAuthor=Quillmar Studio\r\nIcon=0\r\nLabel=Bundled with Tintwall\r\nPreviewPicture=1\r\n' > comment.txt
rm -f "$out"
zip -q -X -9 -z "$out" ./*.jpg < comment.txt
ls -l "$out"
