#!/bin/sh
# Runs every benchmark program of a build.
set -eu
for bench in $(find "$1/bench" -type f -name 'bench_*' -perm -u+x | sort); do
    echo "== $(basename "$bench")"
    "$bench"
done
