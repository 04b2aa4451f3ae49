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
. "$(dirname "$0")/../window/display_session.sh"

text="in attesa della console"
text_in() { "$screen_text" --in "$1" "$text" >/dev/null 2>&1; }
text_on_screen() { "$screen_text" "$text" >/dev/null 2>&1; }
text_covered() {
    kill -0 "$cover_pid" 2>/dev/null || fail "the covering probe ended before it covered the text"
    ! text_on_screen
}
cover_showing() {
    kill -0 "$cover_pid" 2>/dev/null || fail "the covering probe ended before its window showed"
    window_showing 'velta cover'
}

start_display

# The probe reads a pipe kept open here, so its console read waits.
mkfifo "$work/input"
"$probe" <"$work/input" >"$work/out" 2>"$work/err" &
program_pid=$!
exec 3>"$work/input"
find_window 'velta console' "the probe's window showing"
window=$found
await "the probe's text showing" text_in "$window"

# A second probe's window opens over the first, at the same corner, and goes
# when its input ends: the first is uncovered.
mkfifo "$work/cover_input"
"$probe" "velta cover" <"$work/cover_input" >/dev/null 2>&1 &
cover_pid=$!
exec 4>"$work/cover_input"
await "the covering probe's window showing" cover_showing
await "the covering window hiding the text" text_covered  # the cover is blank
exec 4>&-
wait "$cover_pid"

# Unrepainted, the window stays blank for good.
await "the window being repainted during the console read" text_in "$window"
printf 'x' >&3
exec 3>&-
await_end "the probe's end after its key"
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "key 120" ] || fail "the probe ended with $status: $(cat "$work/out")"
echo "console repaint passed"
