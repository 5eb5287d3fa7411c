#!/bin/sh
# Makes the fixtures added after make_fixtures.sh: entry names in other languages from real
# tools (names_*.zip), and the crafted ones of make_more_fixtures.py (code page 437 names, Unicode
# Path fields, overlapping or trailing bytes, lying ZIP64 fields). Separate from make_fixtures.sh
# so that remaking these leaves the older fixtures byte for byte as they are.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
cd "$work"

name='Le Déjeuner – Éva.txt'
printf 'x\n' > "$name"
touch -t 202403150930.42 "$name"
rm -f "$here"/names_*.zip
# Info-ZIP on Linux stores the UTF-8 bytes without the UTF-8 flag.
zip -q -X "$here/names_infozip.zip" "$name"
7zz a -bso0 -bsp0 -tzip "$here/names_7zz.zip" "$name"
bsdtar --format zip -cf "$here/names_bsdtar.zip" "$name"
python3 -c "
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.write(sys.argv[2])" "$here/names_python.zip" "$name"
python3 "$here/make_more_fixtures.py" "$here"
