#!/bin/sh
# Rebuilds the pack fixtures of the pack tests in this folder with the real tools: ImageMagick
# for the JPEG pictures, Info-ZIP zip (its -z reads the archive comment from standard input),
# and python3 for the two small metafiles, which no command-line tool here writes.
# Run it from anywhere; it replaces the *.zip files next to it.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Fixed times and no extra fields, so that the archives come out the same on every run.
stamp=202001020304
export TZ=UTC
pack() {  # pack ARCHIVE COMMENT FILE... : a deflated archive (JPEG stored) with a comment
    archive=$1 comment=$2
    shift 2
    for f in "$@"; do touch -t "$stamp" "$f"; done
    rm -f "$here/$archive"
    zip -q -X -n .jpg:.JPG "$here/$archive" "$@"
    if [ -n "$comment" ]; then
        printf '%b' "$comment" | zip -q -z "$here/$archive"
    fi
}

convert -size 16x8 gradient:red-blue -strip -quality 90 colour.jpg
convert -size 8x8 gradient: -colorspace Gray -type Grayscale -strip grey.jpg

python3 - <<'PY'
import struct

# An enhanced metafile: header record (type 1, " EMF" at offset 40), one rectangle, end record.
rect = struct.pack('<II4i', 43, 24, 10, 10, 90, 40)
eof = struct.pack('<5I', 14, 20, 0, 16, 20)
size = 88 + len(rect) + len(eof)
header = struct.pack('<II4i4iIIIIHHIIIii ii'.replace(' ', ''), 1, 88, 0, 0, 99, 49,
                     0, 0, 2645, 1322, 0x464D4520, 0x10000, size, 3, 1, 0, 0, 0, 0,
                     1920, 1080, 508, 286)
open('enhanced.emf', 'wb').write(header + rect + eof)

# A Windows metafile: header, one rectangle, end record; once bare, once behind the 22-byte
# placeable header whose checksum is the XOR of its first ten 16-bit words.
records = struct.pack('<IH4h', 7, 0x041B, 40, 90, 10, 10) + struct.pack('<IH', 3, 0)
words = 9 + len(records) // 2
bare = struct.pack('<HHHIHIH', 1, 9, 0x0300, words, 0, 7, 0) + records
open('bare.wmf', 'wb').write(bare)
head = struct.pack('<IH4hHI', 0x9AC6CDD7, 0, 0, 0, 1440, 720, 1440, 0)
checksum = 0
for (word,) in struct.iter_unpack('<H', head):
    checksum ^= word
open('placeable.wmf', 'wb').write(head + struct.pack('<H', checksum) + bare)
PY

# good.zip: a pack with an author, pictures of every kind, a folder and a text file.
mkdir -p art
cp colour.jpg "art/07 - 1889 - Olive Trees - A. Painter.JPG"
cp grey.jpg "02 - 1890 - Grey Morning.jpg"
cp enhanced.emf "03 - Enhanced Inside.wmf"
cp placeable.wmf "04 - Placeable Inside.emf"
cp bare.wmf "05 - Bare.wmf"
printf 'not a picture\n' > readme.txt
pack good.zip '[Pack]\r\nName=Good Pack\r\nAuthor=B. Sketcher\r\nIcon=$3\r\nLabel=Test label\r\nPreviewPicture=7\r\n' \
    "02 - 1890 - Grey Morning.jpg" "art/07 - 1889 - Olive Trees - A. Painter.JPG" \
    "03 - Enhanced Inside.wmf" "04 - Placeable Inside.emf" "05 - Bare.wmf" readme.txt art/

# Archives that are not packs, one for each acceptance test.
cp colour.jpg "01 - Only Jpeg.jpeg"
pack jpeg-only.zip '[Pack]\nName=Jpeg Only\n' "01 - Only Jpeg.jpeg"
cp colour.jpg "01 - Uncommented.jpg"
pack no-comment.zip '' "01 - Uncommented.jpg"
pack no-pictures.zip '[Pack]\nName=No Pictures\n' readme.txt
pack no-name.zip '[Pack]\nAuthor=Nobody\n' "01 - Uncommented.jpg"
# zip -z stops a comment at a NUL byte, so the NUL is put over the comment's first byte after.
pack nul-comment.zip 'X[Pack]\nName=Behind a NUL\n' "01 - Uncommented.jpg"
python3 - "$here/nul-comment.zip" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
data[data.rindex(b'PK\x05\x06') + 22] = 0
open(sys.argv[1], 'wb').write(data)
PY
# An end record alone (22 bytes, no entries) followed by its comment.
comment='[Pack]\r\nName=Empty\r\n'
length=$(printf '%b' "$comment" | wc -c)
{ printf 'PK\005\006\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'; printf "\\$(printf %03o "$length")\\0"
  printf '%b' "$comment"; } > "$here/comment-only.zip"
printf 'This is a text file with a zip name.\n' > "$here/not-a-zip.zip"

# Packs for the library's order: (Icon, Name) pairs; each holds one empty picture entry.
: > "01 - Empty.jpg"
pack order-icon1-alpha.zip '[Pack]\nName=alpha\nIcon=1\n' "01 - Empty.jpg"
pack order-icon0-zulu.zip '[Pack]\nName=zulu\nIcon=0\n' "01 - Empty.jpg"
pack order-icon0-Zeta.zip '[Pack]\nName=Zeta\nIcon=0\n' "01 - Empty.jpg"
pack order-icon99-big.zip '[Pack]\nName=Big icon\nIcon=99\n' "01 - Empty.jpg"
pack order-iconminus1-negative.zip '[Pack]\nName=Negative\nIcon=-1\n' "01 - Empty.jpg"

# damaged-picture.zip: a pack whose one picture is a JPEG that ends after its first marker.
printf '\377\330\377\340\000\020JFIF\000' > "01 - Damaged.jpg"
pack damaged-picture.zip '[Pack]\r\nName=Damaged Picture\r\n' "01 - Damaged.jpg"

# control-names.zip: a pack whose picture name and description hold terminal escape sequences.
escaped=$(printf '01 - Esc\033[31mRed.jpg')
: > "$escaped"
pack control-names.zip '[Pack]\nName=Evil\033]0;owned\007Pack\n' "$escaped"

# one-picture.zip: a pack of one good picture, beside which damaged packs are tried.
pack one-picture.zip '[Pack]\nName=One Picture\n' "01 - Uncommented.jpg"
