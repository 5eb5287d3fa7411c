#!/bin/sh
# Runs every benchmark program of a build, then the whole programs side by side.
set -eu
for bench in $(find "$1/bench" -type f -name 'bench_*' -perm -u+x | sort); do
    echo "== $(basename "$bench")"
    "$bench"
done
"$(dirname "$0")/run-process-benchmarks.sh" "$1"
