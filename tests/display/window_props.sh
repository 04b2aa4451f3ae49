#!/bin/sh
# The graphics window as the desktop sees it, on an X server of its own
# (Xvfb): its class is "Win Velta_library" beside the program's name, and
# `shell`'s window carries the turtle's icon while `exercises`' carries none.
# Usage: window_props.sh <window_props> <shell> <exercises>
# Exit 77 (skipped) when Xvfb cannot run.
props="$1"
shell="$2"
exercises="$3"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: Xvfb or xdotool is not installed"
    exit 77
fi
work=$(mktemp -d)
xvfb=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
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

# Starts program $1 and writes what the desktop reads of its graphics window,
# once it shows; fails when the program ends first. The wait has no time
# limit of its own: the test's timeout is the hang guard.
window_props_of() {
    "$1" >"$work/out" 2>"$work/err" </dev/null &
    program_pid=$!
    while :; do
        window=$(xdotool search --onlyvisible --name '^Win Velta - Turtle' 2>/dev/null | head -n 1)
        [ -n "$window" ] && "$props" "$window" >"$work/props" 2>/dev/null && break
        kill -0 "$program_pid" 2>/dev/null || { echo "$1 ended before its window showed:"; cat "$work/err"; exit 1; }
        sleep 0.1
    done
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    program_pid=""
    cat "$work/props"
}

got=$(window_props_of "$shell")
expected="class: shell,Win Velta_library
icon: 48x48 1368"
[ "$got" = "$expected" ] || { echo "shell's window: got
$got
expected
$expected"; exit 1; }
got=$(window_props_of "$exercises")
expected="class: exercises,Win Velta_library
no icon"
[ "$got" = "$expected" ] || { echo "exercises' window: got
$got
expected
$expected"; exit 1; }
echo "window class and icon passed"
