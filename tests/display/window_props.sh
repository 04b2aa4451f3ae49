#!/bin/sh
# The graphics window as the desktop sees it, on an X server of its own
# (Xvfb): its class is "Win Velta_library" beside the program's name, and
# `shell`'s window carries the turtle's icon while `exercises`' carries none.
# Usage: window_props.sh <window_props> <shell> <exercises>
# Exit 77 (skipped) when Xvfb cannot run.
props="$1"
shell="$2"
exercises="$3"
. "$(dirname "$0")/../window/display_session.sh"

props_readable() {
    "$props" "$found" >"$work/props" 2>/dev/null
}

# Starts program $1 and writes what the desktop reads of its graphics window,
# once it shows; fails when the program ends first.
window_props_of() {
    start_program "$1"
    find_window 'Win Velta - Turtle.*' "the window of $1 showing"
    await "the properties of the window of $1 being read" props_readable
    end_process "$program_pid"
    program_pid=""
    cat "$work/props"
}

start_display
got=$(window_props_of "$shell") || { echo "$got"; exit 1; }
expected="class: shell,Win Velta_library
icon: 48x48 1368"
[ "$got" = "$expected" ] || fail "shell's window: got
$got
expected
$expected"
got=$(window_props_of "$exercises") || { echo "$got"; exit 1; }
expected="class: exercises,Win Velta_library
no icon"
[ "$got" = "$expected" ] || fail "exercises' window: got
$got
expected
$expected"
echo "window class and icon passed"
