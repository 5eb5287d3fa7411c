#!/bin/sh
# What the running program keeps in memory while a pack with a very large picture is selected:
# a 12000 x 8000 JPEG stored in its pack, shown in the Packs page's preview and composed once
# (`tintwallctl next`), then with the window closed to the tray. Prints the resident size after
# each step. The program runs under Xvfb in a home of its own.
#   tools/measure-preview-memory.sh BUILD
# Needs Xvfb, cjpeg (libjpeg-turbo-progs) and python3.
set -eu
build=$(realpath "$1")
ctl="$build/tools/tintwallctl/tintwallctl"
. "$(dirname "$0")/private-display.sh"
private_home
mkdir -p "$home/packs"
export TINTWALL_PACK_FOLDER="$home/packs"

# A picture with grain enough to be a real photograph's size (rows of grain reused, each shifted).
python3 - "$home/large.ppm" <<'PY'
import sys
width, height = 12000, 8000
grain = [bytes((x * 7 + k * 13 + (x * x) % 31) % 256 for x in range(3 * width)) for k in range(53)]
with open(sys.argv[1], "wb") as out:
    out.write(b"P6\n%d %d\n255\n" % (width, height))
    for y in range(height):
        table = bytes((v + y // 40) % 256 for v in range(256))
        out.write(grain[y % 53].translate(table))
PY
cjpeg -quality 90 -outfile "$home/large.jpg" "$home/large.ppm"
rm "$home/large.ppm"
python3 - "$home/large.jpg" "$home/packs/Large.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_STORED) as pack:
    pack.write(sys.argv[1], "1 - 2025 - Large Field - A. Tester.jpg")
    pack.comment = b"[Pack]\r\nName=A Large Picture\r\n"
PY

private_display 1920x1080

"$build/app/tintwall" >/dev/null 2>&1 &
program=$!
keep
for _ in $(seq 100); do "$ctl" show >/dev/null 2>&1 && break; sleep 0.1; done
"$ctl" show >/dev/null  # a second show hides the window; a third brings it back
"$ctl" show >/dev/null
resident() { awk '/^VmRSS/ { printf "%.0f MiB\n", $2 / 1024 }' "/proc/$program/status"; }
echo "window open, nothing selected: $(resident)"
"$ctl" next >/dev/null
sleep 1
grep -q "Large.zip" "$XDG_CONFIG_HOME/Quillmar/Tintwall.reg" && shown="the large picture" || shown="ANOTHER picture (not the large one)"
echo "$shown selected and composed: $(resident)"
"$ctl" show >/dev/null
sleep 1
echo "the window closed to the tray: $(resident)"
"$ctl" quit >/dev/null || true
sleep 1
