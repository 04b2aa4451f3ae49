#!/bin/sh
# The display backend for real: an X server of its own (Xvfb), keys typed
# into the probe's window by xdotool.
# Usage: display_smoke.sh <display_probe>. Exit 77 (skipped) when Xvfb cannot run.
probe="$1"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: Xvfb or xdotool is not installed"
    exit 77
fi
work=$(mktemp -d)
xvfb=""
probe_pid=""
cleanup() {
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
# Xvfb writes its display number once it accepts clients.
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "skipped: Xvfb could not be started"
        cat "$work/xvfb.log"
        exit 77
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset VELTA_HEADLESS WAYLAND_DISPLAY SDL_VIDEODRIVER

"$probe" >"$work/out" 2>"$work/err" &
probe_pid=$!

window=$(xdotool search --sync --onlyvisible --name '^velta smoke$' | head -n 1)
geometry=$(xdotool getwindowgeometry "$window" | tr -s ' ' | tr '\n' ' ')
case "$geometry" in
    *"Position: 0,0 "*"Geometry: 320x200 "*) ;;
    *) echo "window not at the top-left corner with a 320 x 200 client: $geometry"; exit 1 ;;
esac
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'a'
xdotool key Return Right

wait "$probe_pid"
status=$?
probe_pid=""
expected="client 320x200
char 97
char 13
key 4
box closed"
if [ "$status" -ne 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
    echo "probe ended with $status; expected output:"
    echo "$expected"
    echo "got:"
    cat "$work/out"
    echo "standard error:"
    cat "$work/err"
    exit 1
fi
echo "display smoke test passed: $geometry"
