#!/bin/sh
# The display backend for real, on an X server of its own (Xvfb), in one of
# three parts that CTest runs side by side:
#   keys         keys typed by xdotool into the probe's window and its
#                message box, and the signals that must end a program in a
#                window
#   boxes        the message boxes (no X error over many, each belonging to
#                its window, the keyboard back to the window after it)
#                without a window manager (smoke_box_checks.sh)
#   boxes-wm     the same under openbox
# Usage: display_smoke.sh <part> <display_probe> <signal_check> <box_probe>
#                         <transient_for>
# Exit 77 (skipped) when Xvfb cannot run.
part="$1"
probe="$2"
signal_check="$3"
box_probe="$4"
transient_for="$5"
here=$(dirname "$0")
. "$here/display_session.sh"

# ---- Keys typed into a window and into its message box
keys() {
    start_program "$probe"
    find_window 'velta smoke'
    window=$found
    geometry=$(xdotool getwindowgeometry "$window" | tr -s ' ' | tr '\n' ' ')
    case "$geometry" in
        *"Position: 0,0 "*"Geometry: 320x200 "*) ;;
        *) fail "window not at the top-left corner with a 320 x 200 client: $geometry" ;;
    esac
    xdotool windowfocus "$window"
    await_keyboard "$window" "the window"
    xdotool type --delay 20 'a'
    xdotool key Return Right
    find_window 'velta smoke box'
    box=$found
    xdotool windowfocus "$window"
    await_keyboard "$window" "the window under its box"
    xdotool type 'z'  # reaches the window while the box is up
    xdotool windowfocus "$box"
    await_keyboard "$box" "the box"
    xdotool key Return

    await_end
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
}

start_display
case "$part" in
    keys)
        keys
        "$signal_check" || exit 1
        ;;
    boxes)
        . "$here/smoke_box_checks.sh"
        box_checks "no window manager"
        ;;
    boxes-wm)
        start_window_manager
        . "$here/smoke_box_checks.sh"
        box_checks "openbox"
        ;;
    *)
        echo "usage: display_smoke.sh keys|boxes|boxes-wm <display_probe> <signal_check> <box_probe> <transient_for>"
        exit 2
        ;;
esac
echo "display smoke test passed ($part)"
