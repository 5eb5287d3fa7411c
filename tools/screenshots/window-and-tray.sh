#!/bin/sh
# The README's pictures of the window with its frame, the Packs page's menu, the tray icon's menu
# and its tooltip:
# the program from BUILD under Xvfb with a window manager (openbox) and a tray host (trayer),
# in a home of its own. Needs the packages of tools/deps/test-program.txt.
#   tools/screenshots/window-and-tray.sh BUILD OUTDIR [SCALE]
# SCALE 2 takes them as a screen at twice the pixel density shows them.
set -eu
build=$(realpath "$1")
out=$(realpath "$2")
scale=${3:-1}
# The grabber counts the screen's own pixels, whatever scale the program is shown at.
grab() { QT_SCALE_FACTOR=1 "$build/tests/tray/screen_grab" "$@"; }
ctl="$build/tools/tintwallctl/tintwallctl"

. "$(dirname "$0")/../private-display.sh"
private_home
export QT_SCALE_FACTOR="$scale"
width=$((760 * scale))
height=$((460 * scale))
private_display "${width}x${height}"
openbox >/dev/null 2>&1 &
keep
trayer --edge bottom --align right --widthtype request --height $((28 * scale)) \
    --SetDockType true --SetPartialStrut true --transparent false --tint 0xd8d8d8 >/dev/null 2>&1 &
keep
sleep 1

"$build/app/tintwall" /startup >/dev/null 2>&1 &
keep
for _ in $(seq 100); do "$ctl" show >/dev/null 2>&1 && break; sleep 0.1; done
# A picture of the bundled pack on the desktop behind the window, and in its preview.
"$ctl" next || true
sleep 1.5
grab "$out/window.png"

# The Packs page's own menu, opened below the pack list's icons.
eval "$(xdotool getactivewindow getwindowgeometry --shell)"
xdotool mousemove $((X + 60 * scale)) $((Y + 200 * scale)) click 3
sleep 1
grab "$out/pack-menu.png" $((X - 4 * scale)) $((Y - 30 * scale)) $((300 * scale)) $((330 * scale))
xdotool key Escape
sleep 0.3

# The window out of the way, then the icon's menu and its tooltip; the icon is the tray's only one,
# at the screen's bottom right corner.
"$ctl" show >/dev/null
sleep 0.5
icon_x=$((width - 14 * scale))
icon_y=$((height - 14 * scale))
xdotool mousemove "$icon_x" "$icon_y" click 3
sleep 1
corner_w=$((440 * scale))
corner_h=$((200 * scale))
corner="$((width - corner_w)) $((height - corner_h)) $corner_w $corner_h"
# shellcheck disable=SC2086 # the corner is four numbers
grab "$out/tray-menu.png" $corner
xdotool key Escape
xdotool mousemove $((icon_x - 40)) $((icon_y - 40))
sleep 0.5
for step in 3 2 1 0; do
    xdotool mousemove $((icon_x - step)) "$icon_y"
    sleep 0.2
done
sleep 3
# shellcheck disable=SC2086
grab "$out/tray-tooltip.png" $corner
"$ctl" quit >/dev/null || true
sleep 1
