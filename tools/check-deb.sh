#!/bin/sh
# Checks the Debian package as a user meets it: `make deb` builds it, lintian finds no error,
# `apt install` of the file works, the installed programs run (the program composes once without a
# display and writes an autostart entry that starts /usr/bin/tintwall), and removing the package
# leaves none of its files or folders behind.
# Usage: tools/check-deb.sh [BUILD-FOLDER]  (default: build). Installs through sudo when not root.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

fail() {
    echo "check-deb: $*" >&2
    exit 1
}

cd "$root"
make deb BUILD="$build"
set -- "$root/$build"/tintwall_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    fail "expected exactly one package in $build"
fi
deb=$1

lintian --fail-on error "$deb"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

[ "$(command -v tintwall)" = /usr/bin/tintwall ] || fail "tintwall is not /usr/bin/tintwall"
tintwallctl --help >/dev/null || fail "tintwallctl --help failed"
[ "$(zipmore --version)" = "zipmore 2.00" ] || fail "zipmore --version"
man -w tintwall tintwallctl zipmore >/dev/null || fail "a manual page is missing"
desktop-file-validate /usr/share/applications/net.quillmar.Tintwall.desktop ||
    fail "the launcher does not validate"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    TINTWALL_PACK_FOLDER="$home/packs" tintwall >"$home/out" || fail "tintwall failed: $(cat "$home/out")"
[ -s "$home/.local/share/Quillmar/Tintwall/tintwall.bmp" ] || fail "no exposition was written"
grep -qx 'Exec="/usr/bin/tintwall" /startup' "$home/.config/autostart/tintwall.desktop" ||
    fail "the autostart entry does not start /usr/bin/tintwall"

paths=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | grep -v '^/$' | sed 's:/$::')
$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq tintwall >/dev/null
dpkg-query -W -f='${Status}\n' tintwall 2>/dev/null | grep -q "ok installed" &&
    fail "tintwall is still installed"
# Every file and every folder of our own must be gone; shared folders (/usr/bin, the icon theme)
# stay when other packages use them.
for path in $paths; do
    if [ -f "$path" ] || [ -L "$path" ]; then
        fail "left behind: $path"
    fi
done
if [ -e /usr/share/doc/tintwall ]; then
    fail "left behind: /usr/share/doc/tintwall"
fi
echo "check-deb: $(basename "$deb") passes lintian, installs, runs and removes cleanly."
