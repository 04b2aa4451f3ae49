# An X server of its own for a test that runs programs in a real window,
# sourced by the display tests: Xvfb on a display number it picks itself (so
# tests run side by side), openbox on request, one program at a time under
# watch, and waits that poll for a condition.
#
# Every wait polls its condition and gives up only when the condition has not
# come true for $patience seconds (300 unless VELTA_DISPLAY_PATIENCE says
# otherwise): long enough for a machine under heavy load and a sanitizer
# build, so that a failed wait means a hang, never slowness.
#
# Provides: $work (a folder removed at the end), start_display,
# start_window_manager, start_program, fail, await, find_window,
# window_showing, await_keyboard, await_gone, await_end.
# The test sets $failure_screen to a file name to get the screen written
# there as a PNG when it fails (this needs $screen_text, the screen_text tool).
# Exit 77 (skipped) when Xvfb or xdotool is missing.

patience=${VELTA_DISPLAY_PATIENCE:-300}
work=$(mktemp -d)
xvfb=""
window_manager=""
program_pid=""
failure_screen=""
screen_text=${screen_text:-}

# Ends process $1: asked first, killed when it does not end within 10 s.
end_process() {
    kill "$1" 2>/dev/null || return 0
    tries=0
    while kill -0 "$1" 2>/dev/null && [ "$tries" -lt 100 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

session_cleanup() {
    [ -n "$program_pid" ] && end_process "$program_pid"
    [ -n "$window_manager" ] && end_process "$window_manager"
    [ -n "$xvfb" ] && end_process "$xvfb"
    rm -rf "$work"
}
trap session_cleanup EXIT

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: Xvfb or xdotool is not installed"
    exit 77
fi

# Seconds since the epoch.
now() {
    date +%s
}

# Reports $1 with what the program wrote (and the X server's log if it has
# ended, and the screen when $failure_screen is set), then fails the test.
fail() {
    echo "FAILED: $1"
    if [ -n "$failure_screen" ] && [ -n "$screen_text" ] && [ -n "$xvfb" ] &&
        "$screen_text" --save "$failure_screen" 2>/dev/null; then
        echo "the screen as it was: $failure_screen"
    fi
    [ -n "$xvfb" ] && ! kill -0 "$xvfb" 2>/dev/null && { echo "Xvfb has ended:"; cat "$work/xvfb.log"; }
    echo "standard output:"
    cat "$work/out" 2>/dev/null
    echo "standard error:"
    cat "$work/err" 2>/dev/null
    exit 1
}

# Starts Xvfb with a 1024 x 768 screen and points DISPLAY at it.
start_display() {
    # No reset when the last client goes: a client connecting meanwhile would
    # be turned away, and SDL's start closes a first connection before it
    # opens its own.
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    # Xvfb writes its display number once it accepts clients.
    deadline=$(($(now) + patience))
    while [ ! -s "$work/display" ]; do
        if ! kill -0 "$xvfb" 2>/dev/null; then
            echo "skipped: Xvfb could not be started"
            cat "$work/xvfb.log"
            exit 77
        fi
        [ "$(now)" -lt "$deadline" ] || fail "Xvfb did not take clients within $patience s"
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    unset VELTA_HEADLESS WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Starts openbox on the display and waits until it manages the screen.
start_window_manager() {
    command -v openbox >/dev/null 2>&1 || fail "openbox is not installed (scripts/deps.sh installs it)"
    openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
    window_manager=$!
    deadline=$(($(now) + patience))
    while [ ! -e "$work/managed" ]; do
        kill -0 "$window_manager" 2>/dev/null || { cat "$work/openbox.log"; fail "openbox did not start"; }
        [ "$(now)" -lt "$deadline" ] || fail "openbox did not start within $patience s"
        sleep 0.1
    done
}

# Starts the command given as the program under watch, its standard output
# and error in $work/out and $work/err; its standard input is empty, so a
# console read nobody meant ends the run at once instead of waiting.
start_program() {
    "$@" </dev/null >"$work/out" 2>"$work/err" &
    program_pid=$!
}

# Waits until the command after $1 succeeds; fails the test, naming $1 (what
# should have happened), when the program under watch ends first or the
# command keeps failing for $patience seconds.
await() {
    what="$1"
    shift
    deadline=$(($(now) + patience))
    until "$@"; do
        if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            status=$?
            program_pid=""
            fail "the program ended (status $status) before $what"
        fi
        [ "$(now)" -lt "$deadline" ] || fail "$what did not happen within $patience s"
        sleep 0.1
    done
}

# True when a visible window titled $1 (an extended regular expression for
# the whole title) is on the screen; its id is left in $found. A search can
# fail outright while a window is being made (SDL may replace the first X
# window it makes), so only a window whose geometry can be read counts.
window_showing() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ] && xdotool getwindowgeometry "$found" >/dev/null 2>&1
}

# Waits for a visible window titled $1 (as for window_showing), described by
# $2; its id is left in $found.
find_window() {
    await "${2:-the window \"$1\" showing}" window_showing "$1"
}

has_keyboard() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Waits until window $1 has the keyboard; $2 says which window it is.
await_keyboard() {
    await "${2:-window $1} having the keyboard" has_keyboard "$1"
}

not_showing() {
    ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

# Waits until window $1 no longer shows; $2 says which window it is.
await_gone() {
    await "${2:-window $1} closing" not_showing "$1"
}

# Waits for the program under watch to end, leaving its exit status in
# $status; fails when it runs on for $patience seconds, and, when a command
# follows $1 (which names the end awaited), when that command succeeds
# before the end.
await_end() {
    what="${1:-the end}"
    [ $# -gt 0 ] && shift
    deadline=$(($(now) + patience))
    while kill -0 "$program_pid" 2>/dev/null; do
        [ $# -gt 0 ] && "$@" && fail "$* came true before $what"
        [ "$(now)" -lt "$deadline" ] || fail "the program did not end within $patience s ($what)"
        sleep 0.1
    done
    wait "$program_pid"
    status=$?
    program_pid=""
}
