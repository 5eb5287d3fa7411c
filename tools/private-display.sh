# Sourced by the scripts that run the program for pictures and figures: a home folder of its own
# (removed at the end, with every process started through `keep`) and an Xvfb screen.
#   . tools/private-display.sh; private_home; private_display WIDTHxHEIGHT
home=""
pids=""
finish() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    [ -z "$home" ] || rm -rf "$home" || true
}
trap finish EXIT

# Remembers the last process started in the background, to be ended with the script.
keep() { pids="$pids $!"; }

private_home() {
    home=$(mktemp -d)
    mkdir -p "$home/run" && chmod 700 "$home/run"
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    export XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS=disabled:
    unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
}

private_display() {
    exec 3<>"$home/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    keep
    for _ in $(seq 50); do [ -s "$home/display" ] && break; sleep 0.1; done
    DISPLAY=":$(head -n1 "$home/display")"
    export DISPLAY
}
