#!/bin/sh
# Runs every fuzzer of a fuzz build for the given number of seconds, each seeded with its corpus
# folder (the seeds the fuzzer's CMake copied next to it), with the given random seed (0: a new one
# each run), up to the given number at a time. Each fuzzer's output is printed when it ends; the
# run fails when any fuzzer found something.
set -eu
build=$1
seconds=$2
seed=${3:-0}
parallel=${4:-1}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

fuzz_one() {
    fuzzer=$1
    name=$(basename "$fuzzer")
    work=$(mktemp -d)
    set -- -seed="$seed" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -artifact_prefix="$build/$name-" "$work"
    [ -d "$fuzzer.seeds" ] && set -- "$@" "$fuzzer.seeds"
    status=0
    "$fuzzer" "$@" >"$logs/$name.out" 2>&1 || status=$?
    rm -rf "$work"
    { echo "== $name for ${seconds}s: exit $status"; cat "$logs/$name.out"; } >"$logs/$name.log"
    cat "$logs/$name.log"
    [ "$status" -eq 0 ] || touch "$logs/$name.failed"
}

count=0
running=0
for fuzzer in $(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort); do
    fuzz_one "$fuzzer" &
    count=$((count + 1))
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait
        running=0
    fi
done
wait

failed=$(find "$logs" -name '*.failed' | wc -l)
if [ "$failed" -ne 0 ]; then
    echo "$failed of $count fuzzers found something (see above)"
    exit 1
fi
echo "$count fuzzers ran cleanly"
