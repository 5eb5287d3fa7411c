#!/bin/sh
# The run list holds what building and running need and no test tool; the test list adds those.
set -eu
script=$1
run=$("$script" run --list)
test=$("$script" test --list)
status=0
for package in qt6-base-dev qt6-wayland libjpeg62-turbo-dev cmake; do
    echo "$run" | grep -qx "$package" || { echo "run list lacks $package"; status=1; }
done
for package in libgtest-dev libbenchmark-dev clang nodejs sway xvfb gsettings-desktop-schemas zip; do
    echo "$run" | grep -qx "$package" && { echo "run list holds the test tool $package"; status=1; }
    echo "$test" | grep -qx "$package" || { echo "test list lacks $package"; status=1; }
done
echo "$run" | while read -r package; do
    echo "$test" | grep -qx "$package" || { echo "test list lacks $package of the run list"; exit 1; }
done || status=1
exit $status
