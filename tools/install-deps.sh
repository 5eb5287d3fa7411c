#!/bin/sh
# Installs the Debian packages listed in tools/deps/*.txt that are missing.
#   install-deps.sh run    what building and running the program and its tools need
#   install-deps.sh test   that and what the tests, benchmarks and fuzzers need (the default), with
#                          the art tools (art-*.txt), whose one check runs in the tests
#   install-deps.sh WHICH --list   prints the packages, one a line, and installs nothing
# Packages already installed are skipped quietly; apt-get runs through sudo when not root.
set -eu
here=$(dirname "$0")
which=${1:-test}
case "$which" in
run) lists=$(ls "$here"/deps/*.txt | grep -v '/\(test\|art\)-[^/]*\.txt$') ;;
test) lists=$(ls "$here"/deps/*.txt) ;;
*)
    echo "usage: $0 [run|test] [--list]" >&2
    exit 2
    ;;
esac
# shellcheck disable=SC2086
packages=$(grep -hv '^[[:space:]]*\(#\|$\)' $lists | sort -u)
if [ "${2:-}" = "--list" ]; then
    echo "$packages"
    exit 0
fi
missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
