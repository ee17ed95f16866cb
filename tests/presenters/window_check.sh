#!/bin/bash
# The window presenter on a virtual X display (Xvfb): the window opens, a screenshot
# of the root window shows the colours of the drawn picture and of the text screen,
# and a request to end (SIGTERM, as a window manager's close) ends the program in
# order with status 0.
# Usage: window_check.sh <presenter_demo>. Fails when a tool that scripts/setup installs
# is missing; exit 77 when Xvfb cannot start.
set -u
demo=$(realpath "$1")
for tool in Xvfb import convert xwininfo; do
    command -v $tool >/dev/null || { echo "$tool not installed: run scripts/setup"; exit 1; }
done

scratch=$(mktemp -d)
xvfb_pid=
demo_pid=
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -1 "$scratch/display")"
export MECH_DISPLAY=window
cd "$scratch"

# Runs the demo in the given mode until its window is up and drawn, then takes a
# screenshot into shot-<mode>.png.
shoot() {
    "$demo" "$1" >/dev/null 2>&1 &
    demo_pid=$!
    for _ in $(seq 50); do
        xwininfo -root -tree 2>/dev/null | grep -q '"PRESENTER_DEMO"' && break
        sleep 0.1
    done
    sleep 0.5
    import -window root "shot-$1.png"
}

# The colours in a screenshot, as "#RRGGBB" lines.
colours() { convert "$1" -format %c histogram:info:- | grep -o '#[0-9A-F]\{6\}' | sort -u; }

# Ends the demo as closing its window does; it must end with status 0.
end_demo() {
    kill -TERM "$demo_pid"
    wait "$demo_pid"
    local status=$?
    demo_pid=
    [ "$status" = 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
}

fails=0
expect_colour() {
    if ! colours "$1" | grep -qx "$2"; then
        echo "FAIL: $1 has no $3 ($2)"
        fails=1
    fi
}

# The window opens as large as fits the display (1366 x 768 less room for a frame:
# 938 x 704 at 4:3, no whole multiple of 640 x 480), and the picture fills it: the
# diagonal reaches its far corner.
window_geometry() {
    xwininfo -root -tree | grep '"PRESENTER_DEMO"' | grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' | head -1
}

shoot V
geometry=$(window_geometry)
case "$geometry" in
    938x704+*) ;;
    *) echo "FAIL: the window is $geometry, not as large as fits (938x704)"; fails=1 ;;
esac
read -r wx wy <<<"$(echo "$geometry" | sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/')"
convert shot-V.png -crop "12x12+$((wx + 926))+$((wy + 692))" +repage corner-V.png
expect_colour corner-V.png '#FFFF55' "yellow diagonal in the window's far corner"
expect_colour shot-V.png '#FFFF55' "yellow diagonal"
expect_colour shot-V.png '#55FFFF' "cyan circle"
expect_colour shot-V.png '#0000AA' "blue box"
end_demo

shoot T
expect_colour shot-T.png '#0000AA' "blue text background"
expect_colour shot-T.png '#FFFF55' "yellow title text"
end_demo

[ "$fails" = 0 ] && echo "window presenter: all checks passed"
exit "$fails"
