#!/bin/bash
# Whole programs side by side: each round runs our command and its yardstick one right after the
# other, so that both meet the same load; the medians of the rounds and their ratio are printed.
#   compose 6000 x 4000 JPEG -> 3840 x 2160   against  djpeg -outfile /dev/null (same file)
#   compose 64 x 48 JPEG -> 3840 x 2160, and 6000 x 4000 -> 1920 x 1080 (on their own)
#   tintwall without a display: one exposition of the bundled pack at 1920 x 1080, start to exit
#   the running program: start to first paint, next to the file in place, the idle figures
#   zipmore cat of a 512 MiB deflated entry   against  bsdtar -xOf (bench_zipmore's archive)
# Usage: run-process-benchmarks.sh BUILD [ROUNDS]. Needs djpeg and cjpeg (libjpeg-turbo-progs),
# bsdtar (libarchive-tools), GNU time and python3; the pictures are written once into
# $TMPDIR/tintwall-process-bench/.
set -eu
export LC_ALL=C  # a point before the fractions of seconds, whatever the locale
build=$1
rounds=${2:-5}
tintwallctl="$build/tools/tintwallctl/tintwallctl"
zipmore="$build/tools/zipmore/zipmore"
tmp=${TMPDIR:-/tmp}
work="$tmp/tintwall-process-bench"
archive="$tmp/zipmore-bench/deflated-512M.zip"
mkdir -p "$work"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A private home: composing to a file reads the settings but must not find the user's.
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A photograph-like picture: smooth waves and gradients with a fine grain (rows of grain are
# reused, each shifted through a table of its own so that no two rows are alike).
make_picture() {
    [ -f "$work/$3" ] && return
    python3 - "$1" "$2" "$work/picture.ppm" <<'PY'
import math, random, sys
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
random.seed(1)
grain = []
for k in range(61):
    row = bytearray(3 * width)
    for x in range(width):
        wave = math.sin(x * 0.0041 + k) * 60
        for c in range(3):
            row[3 * x + c] = max(0, min(255, int(128 + wave * (c - 1) + random.randint(-12, 12))))
    grain.append(bytes(row))
with open(path, "wb") as out:
    out.write(b"P6\n%d %d\n255\n" % (width, height))
    for y in range(height):
        lift = int(90 * math.sin(y * 0.0023))
        table = bytes(max(0, min(255, v + lift)) for v in range(256))
        out.write(grain[y % 61].translate(table))
PY
    cjpeg -quality 90 -outfile "$work/$3" "$work/picture.ppm"
    rm "$work/picture.ppm"
}

# Runs a command once under GNU time; appends "wall_seconds peak_KiB cpu_seconds" to the file
# $1. GNU time counts wall time in hundredths, too coarse beside a 0.12 s yardstick, so the wall
# time is taken from the shell's microsecond clock around it (the same for both sides). On a
# machine that other work shares, the processor time (user + system, all threads) is the steadier
# figure.
timed() {
    record=$1
    shift
    local start=$EPOCHREALTIME
    /usr/bin/time -f "%M %U %S" -o "$work/last" "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    awk -v start="$start" -v end="$end" '{ print end - start, $1, $2 + $3 }' "$work/last" >>"$record"
}

# The median of column $2 of the file $1.
median() {
    sort -n -k"$2" "$1" | awk -v c="$2" '{ s[NR] = $c } END { print s[int((NR + 1) / 2)] }'
}

peak_mib() {
    sort -n -k2 "$1" | tail -n 1 | awk '{ printf "%.1f", $2 / 1024 }'
}

ratio() {
    echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'
}

report() {
    printf '%-44s wall %6.3f s, cpu %6.3f s, peak %6s MiB' "$1" "$(median "$2" 1)" \
        "$(median "$2" 3)" "$(peak_mib "$2")"
    if [ $# -gt 2 ]; then
        printf '; %sx wall, %sx cpu of %s' "$(ratio "$(median "$2" 1)" "$(median "$3" 1)")" \
            "$(ratio "$(median "$2" 3)" "$(median "$3" 3)")" "$4"
    fi
    echo
}

make_picture 6000 4000 photo-6000x4000.jpg
make_picture 64 48 photo-64x48.jpg
rm -f "$work"/*.times
big="$work/photo-6000x4000.jpg"
echo "== whole processes, $rounds paired rounds, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
    timed "$work/compose4k.times" "$tintwallctl" compose --image "$big" --screen 3840x2160 \
        --seed "$round" --out "$work/out.bmp"
    timed "$work/djpeg.times" djpeg -outfile /dev/null "$big"
    timed "$work/small.times" "$tintwallctl" compose --image "$work/photo-64x48.jpg" \
        --screen 3840x2160 --seed "$round" --out "$work/out.bmp"
    timed "$work/compose1080.times" "$tintwallctl" compose --image "$big" --screen 1920x1080 \
        --seed "$round" --out "$work/out.bmp"
done
report "compose 6000x4000 JPEG -> 3840x2160 BMP" "$work/compose4k.times" "$work/djpeg.times" djpeg
report "djpeg -outfile /dev/null, the same JPEG" "$work/djpeg.times"
report "compose 64x48 JPEG -> 3840x2160 BMP" "$work/small.times"
report "compose 6000x4000 JPEG -> 1920x1080 BMP" "$work/compose1080.times"

# tintwall as cron or a terminal without a display starts it: no display, no session bus, no
# desktop. In the empty home it composes at 1920 x 1080 (there is no earlier exposition to take
# the size from, and then the size of the one before). A first, untimed start installs the
# bundled pack, so the rounds measure the start of an installed program; each picks its picture
# of the pack at random.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP
    -u TINTWALL_PACK_FOLDER DBUS_SESSION_BUS_ADDRESS=disabled: "$build/app/tintwall")
"${headless[@]}" >"$work/headless.out" 2>&1
grep -q '^1920 x 1080,' "$work/headless.out" || {
    echo "tintwall without a display did not compose at 1920 x 1080:" >&2
    cat "$work/headless.out" >&2
    exit 1
}
for round in $(seq "$rounds"); do
    timed "$work/headless.times" "${headless[@]}"
done
report "tintwall without a display, 1920x1080" "$work/headless.times"

"$(dirname "$0")/bench-running-program.sh" "$build" "$big" "$rounds"

if [ ! -f "$archive" ]; then
    echo "(no $archive: bench_zipmore writes it; zipmore cat skipped)"
    exit 0
fi
for round in $(seq "$rounds"); do
    timed "$work/cat.times" "$zipmore" cat "$archive" data.txt
    timed "$work/bsdtar.times" bsdtar -xOf "$archive"
done
report "zipmore cat, 512 MiB deflated entry" "$work/cat.times" "$work/bsdtar.times" bsdtar
report "bsdtar -xOf, the same archive" "$work/bsdtar.times"
rm -f "$work"/*.times "$work/last" "$work/out.bmp" "$work/headless.out"
