#!/bin/sh
# A window keeps its drawing while the program waits at a console read: on an
# X server of its own (Xvfb, no window manager, so nothing keeps pixels for
# the window), the probe's window is covered by another and uncovered while
# the probe reads standard input, and its text must show again before any key
# arrives.
# Usage: console_repaint.sh <console_wait_probe> <screen_text>
# Exit 77 (skipped) when Xvfb cannot run.
probe="$1"
screen_text="$2"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: Xvfb or xdotool is not installed"
    exit 77
fi
work=$(mktemp -d)
xvfb=""
probe_pid=""
cleanup() {
    exec 3>&- 4>&- 2>/dev/null
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$1"; echo "standard error:"; cat "$work/err"; exit 1; }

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

# The probe reads a pipe kept open here, so its console read waits.
mkfifo "$work/input"
"$probe" <"$work/input" >"$work/out" 2>"$work/err" &
probe_pid=$!
exec 3>"$work/input"

# Each wait below polls without a time limit of its own: the test's timeout
# is the hang guard.
until window=$(xdotool search --onlyvisible --name '^velta console$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended before its window showed"
    sleep 0.1
done
until "$screen_text" --in "$window" "in attesa della console" >/dev/null 2>&1; do
    kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended before its text showed"
    sleep 0.1
done
# A second probe's window opens over the first, at the same corner, and goes
# when its input ends: the first is uncovered.
mkfifo "$work/cover_input"
"$probe" "velta cover" <"$work/cover_input" >/dev/null 2>&1 &
cover_pid=$!
exec 4>"$work/cover_input"
until xdotool search --onlyvisible --name '^velta cover$' >/dev/null 2>&1; do
    kill -0 "$cover_pid" 2>/dev/null || fail "the covering probe ended before its window showed"
    sleep 0.1
done
while "$screen_text" "in attesa della console" >/dev/null 2>&1; do  # the cover is blank
    kill -0 "$cover_pid" 2>/dev/null || fail "the covering probe ended before it covered the text"
    sleep 0.1
done
exec 4>&-
wait "$cover_pid"
tries=0
until "$screen_text" --in "$window" "in attesa della console" >/dev/null 2>&1; do
    kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended while its window was mapped again"
    # Unrepainted, the window stays blank for good; the program is idle, so
    # a repaint due comes at once: many rounds of looking are only for a
    # loaded machine.
    [ "$tries" -lt 600 ] || fail "the window was not repainted during the console read"
    tries=$((tries + 1))
    sleep 0.1
done
printf 'x' >&3
exec 3>&-
wait "$probe_pid"
status=$?
probe_pid=""
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "key 120" ] || fail "the probe ended with $status: $(cat "$work/out")"
echo "console repaint passed"
