#!/bin/sh
# Installs the Debian packages that building and testing need, listed in tools/deps/*.txt.
# Packages already installed are skipped quietly; apt-get runs through sudo when not root.
set -eu
here=$(dirname "$0")
missing=""
for package in $(grep -hv '^[[:space:]]*\(#\|$\)' "$here"/deps/*.txt | sort -u); do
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
