#!/bin/sh
# The display backend for real, on an X server of its own (Xvfb): keys typed
# into the probe's window and its message box by xdotool, the signals that
# must end a program in a window, and the message boxes (no X error over
# many, each belonging to its window, the keyboard back to the window after
# it) without a window manager and under openbox (smoke_box_checks.sh).
# Usage: display_smoke.sh <display_probe> <signal_check> <signal_probe>
#                         <box_probe> <transient_for>
# Exit 77 (skipped) when Xvfb cannot run.
probe="$1"
signal_check="$2"
signal_probe="$3"
box_probe="$4"
transient_for="$5"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: Xvfb or xdotool is not installed"
    exit 77
fi
if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox is not installed (scripts/deps.sh installs it)"
    exit 1
fi
work=$(mktemp -d)
xvfb=""
probe_pid=""
window_manager=""
cleanup() {
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    [ -n "$window_manager" ] && kill "$window_manager" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# No reset when the last client goes: a client connecting meanwhile would be
# turned away, and SDL's start closes a first connection before it opens its own.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/display" 2>"$work/xvfb.log" &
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

# The id of the visible window titled $1, once there is one. A search can
# fail outright while the window is being made (SDL may replace the first X
# window it makes), so it is simply tried again.
find_window() {
    while :; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$found" ] && xdotool getwindowgeometry "$found" >/dev/null 2>&1; then
            echo "$found"
            return
        fi
        kill -0 "$probe_pid" 2>/dev/null || return 1
        sleep 0.1
    done
}

# Reports what the probe wrote (and the X server's log if it has ended), then fails.
fail() {
    echo "$1"
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb has ended:"; cat "$work/xvfb.log"; }
    echo "standard output:"
    cat "$work/out"
    echo "standard error:"
    cat "$work/err"
    exit 1
}

# Waits up to 10 s for the probe to end, leaving its exit status in $status.
wait_probe() {
    tries=0
    while kill -0 "$probe_pid" 2>/dev/null; do
        [ "$tries" -lt 100 ] || return 1
        tries=$((tries + 1))
        sleep 0.1
    done
    wait "$probe_pid"
    status=$?
    probe_pid=""
}

# Waits up to 10 s until the probe has written the line $1.
wait_line() {
    tries=0
    until grep -qx "$1" "$work/out"; do
        [ "$tries" -lt 100 ] || return 1
        tries=$((tries + 1))
        sleep 0.1
    done
}

# Waits up to 10 s until window $1 has the keyboard.
wait_keyboard() {
    tries=0
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
        [ "$tries" -lt 100 ] || return 1
        tries=$((tries + 1))
        sleep 0.1
    done
}

# ---- Keys typed into a window and into its message box
"$probe" >"$work/out" 2>"$work/err" &
probe_pid=$!

window=$(find_window 'velta smoke') || fail "the probe ended before its window showed"
geometry=$(xdotool getwindowgeometry "$window" | tr -s ' ' | tr '\n' ' ')
case "$geometry" in
    *"Position: 0,0 "*"Geometry: 320x200 "*) ;;
    *) fail "window not at the top-left corner with a 320 x 200 client: $geometry" ;;
esac
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'a'
xdotool key Return Right
box=$(find_window 'velta smoke box') || fail "the probe ended before its message box showed"
xdotool windowfocus --sync "$window"
xdotool type 'z'  # reaches the window while the box is up
xdotool windowfocus --sync "$box"
xdotool key Return

wait "$probe_pid"
status=$?
probe_pid=""
expected="client 320x200
char 97
char 13
key 4
char 122
box closed"
if [ "$status" -ne 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
    fail "probe ended with $status; expected output:
$expected"
fi
echo "keys and box passed: $geometry"

# ---- Signals end a program in a window
"$signal_check" "$signal_probe" || exit 1

. "$(dirname "$0")/smoke_box_checks.sh"
box_checks "no window manager"
openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
window_manager=$!
while [ ! -e "$work/managed" ]; do
    kill -0 "$window_manager" 2>/dev/null || { cat "$work/openbox.log"; fail "openbox did not start"; }
    sleep 0.1
done
box_checks "openbox"
echo "display smoke test passed"
