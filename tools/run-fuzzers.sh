#!/bin/sh
# Runs every fuzzer of a fuzz build for the given number of seconds, each seeded with its corpus
# folder (fuzz/<area>/corpus-<name>/ or the seeds the fuzzer's CMake copied next to it), with
# the given random seed (0: a new one each run). Fails on the first finding.
set -eu
build=$1
seconds=$2
seed=${3:-0}
found=0
for fuzzer in $(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort); do
    name=$(basename "$fuzzer")
    seeds="$fuzzer.seeds"
    work=$(mktemp -d)
    echo "== $name for ${seconds}s"
    if [ -d "$seeds" ]; then
        "$fuzzer" -seed="$seed" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$build/$name-" "$work" "$seeds"
    else
        "$fuzzer" -seed="$seed" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$build/$name-" "$work"
    fi
    rm -rf "$work"
    found=$((found + 1))
done
echo "$found fuzzers ran cleanly"
