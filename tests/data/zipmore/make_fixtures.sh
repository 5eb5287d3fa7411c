#!/bin/sh
# Makes the zip fixtures of the zipmore tests with independent tools (Info-ZIP zip, 7zz, bsdtar,
# python3's zipfile), then derives the damaged ones by byte edits (edit_fixtures.py) and writes
# listing.tsv: what python3's zipfile reports for every readable fixture, and the CRC-32 of each
# entry's original content. Run from anywhere; the outputs are committed beside this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Source files with a fixed time, so the DOS date and time in the archives are known.
mkdir -p src/dir
printf 'Hello, art!\n' > src/hello.txt
python3 -c "
import sys
lines = ['%03d The gallery opens at nine; the light falls on the north wall.' % i for i in range(60)]
sys.stdout.write('\n'.join(lines) + '\n')" > src/poem.txt
: > src/empty.txt
printf 'inner file\n' > src/dir/inner.txt
printf 'last file\n' > src/zz_last.txt
find src -exec touch -t 202403150930.42 {} +

rm -f "$here"/*.zip
cd src
printf 'Sunsets pack\r\n[Pack]\r\nName=Sunsets\r\n' | zip -q -X -r -z "$here/infozip_basic.zip" \
    hello.txt poem.txt empty.txt dir
zip -q -X -P secret "$here/infozip_traditional.zip" hello.txt poem.txt
mkdir -p many
for i in $(seq -w 0 99); do printf '%s\n' "$i" > "many/$i.txt"; done
find many -exec touch -t 202403150930.42 {} +
zip -q -X -r "$here/infozip_many.zip" many
7zz a -bso0 -bsp0 -tzip -psecret -mem=ZipCrypto "$here/7z_zipcrypto.zip" hello.txt poem.txt
for bits in 128 192 256; do
    7zz a -bso0 -bsp0 -tzip -psecret -mem=AES$bits "$here/7z_aes$bits.zip" hello.txt poem.txt
done
7zz a -bso0 -bsp0 -tzip -mm=Deflate64 "$here/7z_deflate64.zip" poem.txt
# 7zz keeps its entries sorted by name, so the good entry is named to come last.
7zz a -bso0 -bsp0 -tzip -mm=Deflate "$here/7z_deflate64.zip" hello.txt zz_last.txt
bsdtar --format zip --options zip:encryption=aes256 --passphrase secret \
    -cf "$here/bsdtar_ae1.zip" poem.txt hello.txt
bsdtar --format zip --options zip:zip64 -cf "$here/bsdtar_zip64.zip" hello.txt poem.txt
# bsdtar leaves the DOS attribute byte of its folder entries at 0.
(cd dir && bsdtar --format zip -cf "$here/bsdtar_folders.zip" .)
cd ..

python3 "$here/edit_fixtures.py" "$here" "$work/src"
