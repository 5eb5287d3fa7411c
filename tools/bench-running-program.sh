#!/bin/bash
# The running program measured from outside, as a user meets it, under Xvfb with a window manager
# (openbox) and a tray host (trayer), at 3840 x 2160 with one pack holding one 6000 x 4000 JPEG:
#   start to the window's first paint (the program's TINTWALL_TIMING marker),
#   `tintwallctl next` to tintwall.bmp renamed into place (inotify on its folder),
#   then, idle in the tray after that change, over 60 s: resident size, wake-ups (context
#   switches of all its threads) and processor time.
# Beside it, the floor: bench/window_floor/qt_window_floor, Qt Widgets alone with a window of the
# same size and a tray icon, started in each round just before the program (its first paint
# measured the same way) and idle over the same minute.
# Each round starts both anew; medians of the rounds are printed.
#   tools/bench-running-program.sh BUILD PICTURE [ROUNDS]
# Needs Xvfb, openbox, trayer, inotifywait (inotify-tools), python3 and the build's benchmark
# targets (the floor).
set -eu
export LC_ALL=C
build=$(realpath "$1")
picture=$(realpath "$2")
rounds=${3:-11}
ctl="$build/tools/tintwallctl/tintwallctl"
floor="$build/bench/window_floor/qt_window_floor"
if [ ! -x "$floor" ]; then
    echo "$floor is missing: build the target qt_window_floor (a build with the benchmarks)" >&2
    exit 1
fi
. "$(dirname "$0")/private-display.sh"
private_home
mkdir -p "$home/packs"
export TINTWALL_PACK_FOLDER="$home/packs"
python3 - "$picture" "$home/packs/Bench.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_STORED) as pack:
    pack.write(sys.argv[1], "1 - 2025 - Bench Field - A. Tester.jpg")
    pack.comment = b"[Pack]\r\nName=Bench\r\n"
PY
private_display 3840x2160
# On the X server just started, whatever platform the caller chose (run-process-benchmarks.sh
# chooses the offscreen one for its compositions, which would make tintwall compose once and exit).
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
keep
trayer --edge bottom --align right --widthtype request --height 28 >/dev/null 2>&1 &
keep
sleep 1
wallpapers="$XDG_DATA_HOME/Quillmar/Tintwall"
mkdir -p "$wallpapers"

# "TID context-switches" for every thread of $1 (voluntary and involuntary), and its processor
# ticks (user + system, threads that ended included).
switches() {
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" '/ctxt_switches/ { n += $2 } END { print tid, n }' "$task/status"
    done
}
# The wake-ups between two lists of switches: the growth of each thread that lived through, and
# all of each thread that began meanwhile (a thread that ended meanwhile is not counted).
wakeups() {
    awk 'NR == FNR { before[$1] = $2; next } { n += $2 - ($1 in before ? before[$1] : 0) }
         END { print n }' "$1" "$2"
}
ticks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }
resident_mib() { awk '/^VmRSS/ { printf "%.1f\n", $2 / 1024 }' /proc/"$1"/status; }

# Waits up to 3 s for the "first paint:" marker in the file $1; prints how long after the moment
# $2 it came.
paint_after() {
    for _ in $(seq 300); do grep -q '^first paint:' "$1" && break; sleep 0.01; done
    awk -v s="$2" '/^first paint:/ { print $3 - s; exit }' "$1"
}

# The start and the end of an idle minute of the process $1, its figures kept in files ending in $2.
idle_from() {
    switches "$1" >"$home/switches0$2"
    ticks "$1" >"$home/ticks0$2"
}
idle_to() {
    switches "$1" >"$home/switches1$2"
    wakeups "$home/switches0$2" "$home/switches1$2" >>"$home/wakeups$2"
    echo $((($(ticks "$1") - $(cat "$home/ticks0$2")) * 1000 / $(getconf CLK_TCK))) >>"$home/cpu$2"
    resident_mib "$1" >>"$home/rss$2"
}

median() { sort -n | awk '{ s[NR] = $1 } END { print s[int((NR + 1) / 2)] }'; }

: >"$home/paint" >"$home/next" >"$home/rss" >"$home/wakeups" >"$home/cpu"
: >"$home/paint.floor" >"$home/rss.floor" >"$home/wakeups.floor" >"$home/cpu.floor"
idle_rounds=0
for round in $(seq "$rounds"); do
    start=$EPOCHREALTIME
    "$floor" 2>"$home/err.floor" >/dev/null &
    floor_program=$!
    paint_after "$home/err.floor" "$start" >>"$home/paint.floor"
    sleep 0.3  # its icon docked and its window mapped before the program starts
    start=$EPOCHREALTIME
    TINTWALL_TIMING=1 "$build/app/tintwall" 2>"$home/err" >/dev/null &
    program=$!
    paint_after "$home/err" "$start" >>"$home/paint"
    "$ctl" show >/dev/null  # to the tray: the change comes while the window is hidden
    # The only file renamed into that folder by a change on one monitor is tintwall.bmp.
    (inotifywait -q -e moved_to "$wallpapers" >/dev/null 2>&1 && echo "$EPOCHREALTIME" >"$home/renamed") &
    watcher=$!
    sleep 0.3  # the watch is set up
    asked=$EPOCHREALTIME
    "$ctl" next >/dev/null
    wait "$watcher"
    awk -v a="$asked" '{ print $1 - a }' "$home/renamed" >>"$home/next"
    # The idle figures take a minute each: measured in the first three rounds.
    if [ "$idle_rounds" -lt 3 ]; then
        idle_rounds=$((idle_rounds + 1))
        sleep 5
        idle_from "$program" ""
        idle_from "$floor_program" .floor
        sleep 60
        idle_to "$program" ""
        idle_to "$floor_program" .floor
    fi
    "$ctl" quit >/dev/null || true
    wait "$program" 2>/dev/null || true
    kill "$floor_program" 2>/dev/null || true
    wait "$floor_program" 2>/dev/null || true
done

idle_line() {
    printf '%s MiB resident, %s wake-ups, %s ms processor time' "$(median <"$home/rss$1")" \
        "$(median <"$home/wakeups$1")" "$(median <"$home/cpu$1")"
}
echo "== the running program, $rounds rounds, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'start to first paint                      %6.3f s (median)\n' "$(median <"$home/paint")"
printf '  the floor: Qt window and tray icon      %6.3f s\n' "$(median <"$home/paint.floor")"
printf 'next to tintwall.bmp renamed, 4K          %6.3f s (median)\n' "$(median <"$home/next")"
printf 'idle in the tray after one change, 60 s:  %s (medians of %s)\n' "$(idle_line "")" \
    "$idle_rounds"
printf '  the floor, idle over the same minute:   %s\n' "$(idle_line .floor)"
