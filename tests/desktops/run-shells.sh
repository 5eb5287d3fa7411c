#!/bin/bash
# Runs Tintwall under the real desktop shells of Debian, each in a private session with two
# monitors side by side, and checks what each monitor shows.
#
#   tests/desktops/run-shells.sh [--install] BUILD [SHELL...]
#
# BUILD is a build folder holding tintwall, tintwallctl and the test helper screen_grab. SHELLs are
# sway, xfce, mate, lxqt, cinnamon, plasma, gnome and gnome-wayland (all when none is named).
# --install installs each named shell's Debian packages first (as root, through apt-get). For every
# shell and MonitorMode 0, 1 and 2 the script composes the expositions with `tintwallctl compose
# --all-monitors --install`, grabs the screen and checks with check_monitor.py that inside each
# monitor's work area (as the shell publishes it) the screen shows the file written for that
# monitor, and that no signature or picture lies under that monitor's panels. Where the shell keeps
# a lock screen picture, it checks that the setting names the file. Each shell prints "PASS shell"
# or "FAIL shell: what"; the exit status is the number of shells that failed.
#
# X11 shells run on Xorg with the dummy video driver, whose RandR outputs give two real monitors
# side by side (1280 x 720 at 0,0, the primary, and 1024 x 768 at 1280,0; Xvfb cannot place two
# monitors side by side); sway runs headless with two outputs of those sizes, as an unprivileged
# user when started by root; GNOME Shell (gnome-wayland) runs as a headless Wayland compositor
# with two virtual monitors of those sizes, in its unsafe mode, whose D-Bus interfaces grab its
# screen and tell its work areas. There the program itself also starts once, and must say that no
# notification area is available and nothing of Qt's tray warnings. Nothing of the user's own
# session is used: every shell gets a fresh home folder, its own session bus and its own display.
set -u

here=$(cd "$(dirname "$0")" && pwd)
pack="$here/../../resources/packs/Tintwall Sampler.zip"
install=0
if [ "${1:-}" = --install ]; then
    install=1
    shift
fi
build=$(cd "${1:?usage: run-shells.sh [--install] BUILD [SHELL...]}" && pwd)
shift
shells=("$@")
[ ${#shells[@]} -gt 0 ] || shells=(sway xfce mate lxqt cinnamon plasma gnome gnome-wayland)

tintwall="$build/app/tintwall"
tintwallctl="$build/tools/tintwallctl/tintwallctl"
grab="$build/tests/tray/screen_grab"
for program in "$tintwall" "$tintwallctl" "$grab"; do
    [ -x "$program" ] || { echo "run-shells: $program is not built" >&2; exit 2; }
done

x11="xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils"
# The Debian packages of each shell, beyond what the tests need anyway (tools/deps/test-*.txt).
declare -A packages=(
    [sway]="sway swaybg grim"
    [xfce]="xfwm4 xfce4-panel xfdesktop4 xfconf xfce4-settings $x11"
    [mate]="marco mate-panel caja mate-settings-daemon $x11"
    [lxqt]="openbox lxqt-panel pcmanfm-qt lxqt-config $x11"
    [cinnamon]="cinnamon cinnamon-session $x11"
    [plasma]="plasma-desktop plasma-workspace kwin-x11 $x11"
    [gnome]="gnome-shell gnome-session xdotool $x11"
    [gnome-wayland]="gnome-shell"
)
# What the session manager would export for each shell.
declare -A desktop_names=(
    [sway]=sway [xfce]=XFCE [mate]=MATE [lxqt]=LXQt [cinnamon]=X-Cinnamon [plasma]=KDE
    [gnome]=GNOME [gnome-wayland]=GNOME
)
# The shell's own programs, started in this order in the private session.
declare -A start_commands=(
    [xfce]="xfsettingsd;xfwm4;xfce4-panel;xfdesktop"
    [mate]="mate-settings-daemon;marco;mate-panel;caja -n --force-desktop"
    [lxqt]="openbox;lxqt-panel;pcmanfm-qt --desktop --profile=lxqt"
    [cinnamon]="cinnamon-session --session cinnamon"
    [plasma]="kwin_x11;plasmashell"
    [gnome]="gnome-shell --x11 --replace"
)
monitors=("0,0,1280,720" "1280,0,2304,768")
# The program runs as the shell's user: sway's, when root starts sway as an unprivileged user.
as_user=()
failed=0

say() { echo "run-shells: $*" >&2; }

install_shell() {
    # shellcheck disable=SC2086
    apt-get install -y -o DPkg::Lock::Timeout=600 --no-install-recommends ${packages[$1]}
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 4))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.25
    done
    return 1
}

# A fresh home and runtime folder for one shell, owned by `owner`.
make_home() {
    session=$(mktemp -d /tmp/tintwall-shell-XXXXXX)
    chmod 0755 "$session"
    mkdir -p "$session/home" "$session/run"
    chmod 0700 "$session/run"
    chown -R "$1" "$session/home" "$session/run"
    export HOME="$session/home" XDG_RUNTIME_DIR="$session/run"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache"
    unset DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY SWAYSOCK XDG_SESSION_TYPE
}

# The stored MonitorMode and AlsoLockScreen, in the settings file the programs read.
store_options() {
    mkdir -p "$XDG_CONFIG_HOME/Quillmar"
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmar\\Tintwall\\Options]\n"MonitorMode"=dword:%08x\n"AlsoLockScreen"=dword:00000001\n' \
        "$1" >"$XDG_CONFIG_HOME/Quillmar/Tintwall.reg"
}

# Each monitor's work area as the shell publishes it: "L,T,R,B" per line, in the monitors' order.
# The per-monitor list where there is one; else the room the docks' struts and windows take from
# the monitors they reach; else the one _NET_WORKAREA rectangle cut to each monitor.
x11_work_areas() {
    python3 - "${monitors[@]}" <<'PY'
import re, subprocess, sys

def values(name, window=None):
    where = ["-id", window] if window else ["-root"]
    text = subprocess.run(["xprop"] + where + [name], capture_output=True, text=True).stdout
    found = re.search(r"[=#] (.*)", text)
    return [int(v, 0) for v in re.findall(r"0x[0-9a-f]+|\d+", found.group(1))] if found else []

def window_rect(window):
    text = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    get = lambda label: int(re.search(label + r":\s+(-?\d+)", text).group(1))
    x, y = get("Absolute upper-left X"), get("Absolute upper-left Y")
    return [x, y, x + get("Width"), y + get("Height")]

monitors = [[int(v) for v in m.split(",")] for m in sys.argv[1:]]
desktop = (values("_NET_CURRENT_DESKTOP") or [0])[0]
gtk = values("_GTK_WORKAREAS_D%d" % desktop)
width, height = max(m[2] for m in monitors), max(m[3] for m in monitors)
rooms = []  # (edge, rectangle): 0 left, 1 right, 2 top, 3 bottom
for window in ["0x%x" % w for w in values("_NET_CLIENT_LIST")]:
    strut = values("_NET_WM_STRUT_PARTIAL", window) or values("_NET_WM_STRUT", window)
    if len(strut) < 12:
        strut = strut[:4] + [0, height - 1] * 2 + [0, width - 1] * 2 if len(strut) >= 4 else []
    for edge in range(4 if strut else 0):
        if strut[edge]:
            a, b = strut[4 + 2 * edge], strut[5 + 2 * edge] + 1
            rooms.append((edge, [[0, a, strut[0], b], [width - strut[1], a, width, b],
                                 [a, 0, b, strut[2]], [a, height - strut[3], b, height]][edge]))
            rooms.append((edge, window_rect(window)))
net = values("_NET_WORKAREA")[4 * desktop:4 * desktop + 4]

def cut(a, b):
    c = [max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])]
    return c if c[0] < c[2] and c[1] < c[3] else None

for m in monitors:
    area = list(m)
    gtk_rects = [[x, y, x + w, y + h] for x, y, w, h in zip(*[iter(gtk)] * 4)]
    own = [r for r in gtk_rects if m[0] <= (r[0] + r[2]) // 2 < m[2] and m[1] <= (r[1] + r[3]) // 2 < m[3]]
    if own:
        area = cut(m, own[0]) or area
    elif rooms:
        for edge, room in rooms:
            if cut(room, m):
                side = [0, 2, 1, 3][edge]
                area[side] = (max if edge in (0, 2) else min)(area[side], room[[2, 0, 3, 1][edge]])
    elif len(net) == 4:
        area = cut(m, [net[0], net[1], net[0] + net[2], net[1] + net[3]]) or area
    print(",".join(str(v) for v in area))
PY
}

sway_work_areas() {
    swaymsg -r -t get_workspaces | python3 -c '
import json, sys
monitors = {"HEADLESS-1": (0, 0), "HEADLESS-2": (1280, 0)}
areas = {w["output"]: w["rect"] for w in json.load(sys.stdin) if w["visible"]}
for name in ("HEADLESS-1", "HEADLESS-2"):
    r = areas[name]
    print("%d,%d,%d,%d" % (r["x"], r["y"], r["x"] + r["width"], r["y"] + r["height"]))'
}

bmp_width() { python3 -c 'import struct, sys; print(struct.unpack("<i", open(sys.argv[1], "rb").read(22)[18:22])[0])' "$1"; }
monitor_width() { local m=(${1//,/ }); echo $((m[2] - m[0])); }

# Composes for every monitor in `mode`, grabs the screen and checks each monitor. $1 mode,
# $2 the grab command, $3 the work area command.
check_mode() {
    local mode=$1 grab_command=$2 areas_command=$3 data="$XDG_DATA_HOME/Quillmar/Tintwall"
    store_options "$mode"
    # Mode 0 is the primary monitor's single exposition; 1 and 2 one for every monitor.
    local every=(--all-monitors)
    [ "$mode" = 0 ] && every=(--index 0)
    rm -f "$data"/tintwall*.bmp
    if ! "${as_user[@]}" "$tintwallctl" compose --pack "$pack" "${every[@]}" --install --seed "$mode" \
        2>"$session/compose-$mode.log"; then
        echo "compose in mode $mode: $(tail -1 "$session/compose-$mode.log")"
        return 1
    fi
    sleep 3  # the shell loads and draws the new picture
    $grab_command "$session/screen-$mode" || { echo "no screen grab in mode $mode"; return 1; }
    local areas index=0 problems=0 file offset
    mapfile -t areas < <($areas_command)
    echo "mode $mode: work areas ${areas[*]}"
    # In mode 0 only the primary shows its exposition, unless the desktop took a canvas spanning
    # every monitor: then each monitor shows its part of it.
    local every_monitor=1
    [ "$mode" = 0 ] && [ "$(bmp_width "$data/tintwall.bmp")" -le "$(monitor_width "${monitors[0]}")" ] &&
        every_monitor=0
    for monitor in "${monitors[@]}"; do
        [ $every_monitor = 0 ] && [ $index -gt 0 ] && break
        if [ -f "$data/tintwall-2.bmp" ]; then
            file="$data/tintwall.bmp"
            [ $index -gt 0 ] && file="$data/tintwall-$((index + 1)).bmp"
            offset=0,0
        else
            file="$data/tintwall.bmp"
            offset=${monitor%,*,*}
        fi
        python3 "$here/check_monitor.py" "$session/screen-$mode" "$file" "$monitor" \
            "${areas[$index]}" "$offset" || problems=$((problems + 1))
        index=$((index + 1))
    done
    return $problems
}

x11_grab() { "$grab" "$1.bmp" 0 0 2304 768 && mv "$1.bmp" "$1"; }
sway_grab() { grim -t ppm "$1"; }

lock_screen_check() {
    case $1 in
        plasma) grep -q "tintwall" "$XDG_CONFIG_HOME/kscreenlockerrc" ;;
        *) return 0 ;;  # no lock screen picture of its own: nothing is written
    esac
}

# Places the two dummy monitors side by side. The second output counts as connected only after a
# full probe (the query): without it a shell that asks for the current state alone sees one
# monitor.
place_monitors() {
    xrandr --output DUMMY0 --mode left --pos 0x0 --primary \
        --output DUMMY1 --mode right --pos 1280x0 && xrandr --query >/dev/null
}

# A shell that applies a monitor layout of its own while it starts (Cinnamon's gives each output
# its preferred mode) gets the test's layout back, until it stays.
keep_monitors() {
    local attempt layout
    for attempt in 1 2 3 4 5; do
        sleep 3
        layout=$(xrandr --listmonitors | grep -Eo '[0-9]+/[0-9]+x[0-9]+/[0-9]+\+[0-9]+\+[0-9]+' |
            sed -E 's|/[0-9]+||g' | tr '\n' ' ')
        [ "$layout" = "1280x720+0+0 1024x768+1280+0 " ] && return 0
        echo "monitors placed again (attempt $attempt), the shell had $layout"
        place_monitors
    done
}

# How GNOME's monitors.xml names a monitor (the element is the file format's own): its connector,
# and "unknown" makes, as outputs without EDID have.
gnome_monitor_identity() {
    echo "<monitorspec><connector>$1</connector><vendor>unknown</vendor><product>unknown</product><serial>unknown</serial></monitorspec>"
}

# GNOME's monitors.xml for the two dummy monitors.
gnome_monitors() {
    cat <<XML
<monitors version="2"><configuration>
<logicalmonitor><x>0</x><y>0</y><scale>1</scale><primary>yes</primary><monitor>
$(gnome_monitor_identity DUMMY0)
<mode><width>1280</width><height>720</height><rate>60.000</rate></mode></monitor></logicalmonitor>
<logicalmonitor><x>1280</x><y>0</y><scale>1</scale><monitor>
$(gnome_monitor_identity DUMMY1)
<mode><width>1024</width><height>768</height><rate>60.004</rate></mode></monitor></logicalmonitor>
</configuration></monitors>
XML
}

# GNOME Shell talks to the login manager on the system bus: a private one, on which no login
# manager answers.
private_system_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$session/system-bus" \
        4>"$session/system-bus.pid"
    export DBUS_SYSTEM_BUS_ADDRESS
    DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$session/system-bus")
}

primary_has_panel() {
    [ "$(x11_work_areas | head -1)" != "${monitors[0]}" ]
}

run_x11_shell() {
    local shell=$1
    make_home root
    cat >"$session/xorg.conf" <<CONFIG
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2304 768
    EndSubSection
EndSection
CONFIG
    Xorg -config "$session/xorg.conf" -logfile "$session/xorg.log" -noreset -nolisten tcp \
        -displayfd 9 9>"$session/display" >/dev/null 2>&1 &
    local xvfb=$!
    wait_for 20 test -s "$session/display" || { echo "Xorg did not start"; return 1; }
    export DISPLAY=":$(cat "$session/display")" XDG_SESSION_TYPE=x11
    export XDG_CURRENT_DESKTOP=${desktop_names[$shell]}
    xrandr --newmode left 74.25 1280 1390 1430 1650 720 725 730 750 &&
        xrandr --newmode right 65.00 1024 1048 1184 1344 768 771 777 806 &&
        xrandr --addmode DUMMY0 left && xrandr --addmode DUMMY1 right && place_monitors ||
        { echo "the dummy driver gave no two monitors"; return 1; }
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$session/bus" 4>"$session/bus.pid"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$session/bus")
    if [ "$shell" = gnome ]; then
        # The test's monitor layout as the shell's own setting (it would give both outputs
        # 1024 x 768, and placing them again confuses it), and no notification banners.
        mkdir -p "$XDG_CONFIG_HOME"
        gnome_monitors >"$XDG_CONFIG_HOME/monitors.xml"
        gsettings set org.gnome.desktop.notifications show-banners false
        private_system_bus
    fi
    if [ "$shell" = mate ]; then
        # No desktop icons: they would stand between the screen and the file.
        local icon
        for icon in computer-icon-visible home-icon-visible trash-icon-visible volumes-visible; do
            gsettings set org.mate.caja.desktop "$icon" false
        done
    fi
    if [ "$shell" = cinnamon ]; then
        # No pop-up notices (such as the one on software rendering) over the desktop.
        gsettings set org.cinnamon.desktop.notifications display-notifications false
    fi
    if [ "$shell" = plasma ]; then
        # No compositing: the panel's shadow would lie over the desktop above the panel's room.
        mkdir -p "$XDG_CONFIG_HOME"
        printf '[Compositing]\nEnabled=false\n' >"$XDG_CONFIG_HOME/kwinrc"
    fi
    if [ "$shell" = lxqt ]; then
        # A fresh profile shows no wallpaper at all (mode "none"): the user's choice of a mode
        # that shows one, and no desktop shortcuts.
        mkdir -p "$XDG_CONFIG_HOME/pcmanfm-qt/lxqt"
        printf '[Desktop]\nWallpaperMode=stretch\nDesktopShortcuts=@Invalid()\n' \
            >"$XDG_CONFIG_HOME/pcmanfm-qt/lxqt/settings.conf"
    fi
    local pids=() command
    IFS=';' read -ra commands <<<"${start_commands[$shell]}"
    for command in "${commands[@]}"; do
        # shellcheck disable=SC2086
        $command >>"$session/shell.log" 2>&1 &
        pids+=($!)
        sleep 2
    done
    if [ "$shell" = xfce ]; then
        # No desktop icons, and only the top panel: the default dock hides "intelligently" and
        # reserves no room, so it would cover the work area.
        xfconf-query -c xfce4-desktop -p /desktop-icons/style -n -t int -s 0
        xfconf-query -c xfce4-panel -p /panels -t int -s 1 --force-array && xfce4-panel -r
    fi
    keep_monitors
    # Every shell here has a panel on the primary: its room is published once the shell is up
    # (Plasma's panel comes seconds after its window manager).
    wait_for 30 primary_has_panel || echo "no panel room published on the primary"
    if [ "$shell" = gnome ]; then
        # GNOME Shell starts in its overview, which covers the desktop: Escape leaves it.
        sleep 2
        xdotool key Escape
        sleep 1
    fi
    local result=0 mode
    for mode in 0 1 2; do
        check_mode "$mode" x11_grab x11_work_areas || result=1
    done
    lock_screen_check "$shell" || { echo "the lock screen setting names no exposition"; result=1; }
    kill "${pids[@]}" "$(cat "$session/bus.pid")" 2>/dev/null
    [ -f "$session/system-bus.pid" ] && kill "$(cat "$session/system-bus.pid")"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    return $result
}

run_sway() {
    local user=nobody
    make_home "$user"
    cat >"$session/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution 1280x720 position 0,0
output HEADLESS-2 resolution 1024x768 position 1280,0
bar {
    position bottom
}
CONFIG
    [ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway -c "$session/config" >"$session/sway.log" 2>&1 &
    local sway=$!
    wait_for 15 sh -c "ls '$XDG_RUNTIME_DIR'/sway-ipc.* '$XDG_RUNTIME_DIR'/wayland-*" ||
        { echo "sway did not start"; return 1; }
    export SWAYSOCK WAYLAND_DISPLAY XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*)
    WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)
    sleep 2
    local result=0 mode
    for mode in 0 1 2; do
        check_mode "$mode" sway_grab sway_work_areas || result=1
    done
    kill "$sway"
    wait "$sway" 2>/dev/null
    return $result
}

# Runs JavaScript in GNOME Shell (its unsafe mode takes it over D-Bus) and prints the value, as
# JSON; fails when the shell does not answer or the script fails.
gnome_eval() {
    local reply
    reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1") || return 1
    [[ $reply == "(true, '"*"')" ]] || { say "GNOME Shell could not run $1: $reply"; return 1; }
    reply=${reply#"(true, '"}
    echo "${reply%"')"}"
}

# "L,T,R,B" of each of GNOME Shell's monitors, in its order: the rectangle that the JavaScript
# function $1 gives for the monitor's index.
gnome_rectangles() {
    gnome_eval "Array.from({length: global.display.get_n_monitors()}, (_, i) => {
        const r = ($1)(i);
        return [r.x, r.y, r.x + r.width, r.y + r.height].join(',');
    }).join(' ')" | tr -d '\"' | tr ' ' '\n'
}

gnome_work_areas() { gnome_rectangles Main.layoutManager.getWorkAreaForMonitor; }

gnome_monitors_placed() {
    [ "$(gnome_rectangles 'i => global.display.get_monitor_geometry(i)' | tr '\n' ' ')" = \
        "${monitors[*]} " ]
}

gnome_started() { [ "$(gnome_eval Main.layoutManager._startingUp)" = false ]; }

gnome_overview_hidden() { [ "$(gnome_eval Main.overview.visible)" = false ]; }

# The shell's own screenshot (PNG), turned into a BMP by the shell's image library.
gnome_grab() {
    local to_bmp="imports.gi.GdkPixbuf.Pixbuf.new_from_file(\"$1.png\").savev(\"$1\", \"bmp\", [], [])"
    gdbus call --session --dest org.gnome.Shell.Screenshot \
        --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$1.png" >/dev/null &&
        gnome_eval "$to_bmp" >/dev/null
}

# The program started in the session, where no notification area exists: it says so once, and
# Qt's warning about the tray's missing signal does not reach the user.
missing_tray_check() {
    "$tintwall" /startup 2>"$session/tintwall.log" &
    local program=$!
    sleep 5
    kill "$program"
    wait "$program" 2>/dev/null
    echo "tintwall without a tray said:"
    cat "$session/tintwall.log"
    [ "$(grep -c 'no notification area is available' "$session/tintwall.log")" = 1 ] &&
        ! grep -q systemTrayWindowChanged "$session/tintwall.log"
}

run_gnome_wayland() {
    make_home root
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$session/bus" 4>"$session/bus.pid"
    export DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$session/bus")
    private_system_bus
    gsettings set org.gnome.desktop.notifications show-banners false
    # No Xwayland: the program finds no X display and draws through Wayland, as it chooses itself.
    gnome-shell --headless --wayland --no-x11 --unsafe-mode --virtual-monitor 1280x720 \
        --virtual-monitor 1024x768 >"$session/shell.log" 2>&1 &
    local shell=$! result=0
    gnome_wayland_session || result=1
    kill "$shell" "$(cat "$session/bus.pid")" "$(cat "$session/system-bus.pid")"
    wait "$shell" 2>/dev/null
    return $result
}

# The checks in the running GNOME Shell.
gnome_wayland_session() {
    wait_for 30 sh -c "ls '$XDG_RUNTIME_DIR'/wayland-?" || { echo "GNOME Shell did not start"; return 1; }
    export WAYLAND_DISPLAY
    WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)")
    wait_for 60 gnome_started || { echo "GNOME Shell did not finish starting"; return 1; }
    gnome_monitors_placed || { echo "GNOME Shell's monitors are $(gnome_rectangles \
        'i => global.display.get_monitor_geometry(i)' | tr '\n' ' ')"; return 1; }
    # It starts in its overview, which covers the desktop.
    gnome_eval 'Main.overview.hide()' >/dev/null
    wait_for 10 gnome_overview_hidden || echo "the overview stays open"
    sleep 1
    local result=0 mode
    for mode in 0 1 2; do
        check_mode "$mode" gnome_grab gnome_work_areas || result=1
    done
    missing_tray_check || { echo "the missing notification area was not reported once"; result=1; }
    return $result
}

for shell in "${shells[@]}"; do
    [ -n "${packages[$shell]:-}" ] || { say "unknown shell $shell"; exit 2; }
    if [ $install = 1 ]; then
        install_shell "$shell" >/dev/null || { echo "FAIL $shell: not installed"; failed=$((failed + 1)); continue; }
    fi
    (
        case $shell in
            sway) run_sway ;;
            gnome-wayland) run_gnome_wayland ;;
            *) run_x11_shell "$shell" ;;
        esac
    ) >"/tmp/tintwall-shell-$shell.log" 2>&1
    status=$?
    if [ $status = 0 ]; then
        echo "PASS $shell"
    else
        echo "FAIL $shell: $(grep -v '^monitor .*: 0 pixels.*, 0 pixels' "/tmp/tintwall-shell-$shell.log" | tail -3 | tr '\n' ' ')"
        failed=$((failed + 1))
    fi
    cat "/tmp/tintwall-shell-$shell.log"
done
exit $failed
