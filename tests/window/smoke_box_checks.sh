# Message box checks of the display smoke test, sourced by display_smoke.sh
# (which provides $box_probe, $transient_for and the helpers of
# display_session.sh) and run once without a window manager and once under
# one: box_checks <setting>.

# True when the probe has written the line $1.
wrote_line() {
    grep -qx "$1" "$work/out"
}

# Two hundred boxes in a row, answered by keys typed at whatever has the
# keyboard, while a timer draws on the window; the keys that reach the
# window between two boxes are its own. Any X error ends the probe. The
# keys go on as long as boxes keep being answered.
many_boxes() {
    start_program "$box_probe" boxes 200
    find_window 'velta boxes' "the window showing ($1)"
    answered=0
    deadline=$(($(now) + patience))
    while kill -0 "$program_pid" 2>/dev/null; do
        xdotool key --delay 5 Return x Return 2>/dev/null
        count=$(grep -c '^answered ' "$work/out")
        if [ "$count" -gt "$answered" ]; then
            answered=$count
            deadline=$(($(now) + patience))
        fi
        [ "$(now)" -lt "$deadline" ] || fail "no box answered for $patience s after $answered boxes ($1)"
    done
    await_end
    if [ "$status" -ne 0 ] || [ "$(grep -c '^answered ' "$work/out")" -ne 200 ] ||
        [ "$(tail -n 1 "$work/out")" != "boxes 200" ] || grep -q "X Error" "$work/err"; then
        fail "the probe ended with $status after 200 boxes ($1)"
    fi
}

# The centre of window $1's client area, as "x y".
centre_of() {
    xdotool getwindowgeometry "$1" | tr -s ' ,x' '   ' |
        awk '$1 == "Position:" { x = $2; y = $3 } $1 == "Geometry:" { print x + int($2 / 2), y + int($3 / 2) }'
}

# True when the numbers $1 and $2 are at most 1 apart.
close_to() {
    [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]
}

# The box belongs to its window (transient for it) and stands centred on the
# screen, as a box without owner does. With
# the pointer away from both and no focus given by the test, the box has the
# keyboard as it opens, and the window has it again once the box is answered:
# a key typed then reaches the window.
focus_after_box() {
    xdotool mousemove 1000 740
    start_program "$box_probe" focus
    find_window 'velta focus' "the window showing ($1)"
    window=$found
    find_window 'velta focus box' "the box showing ($1)"
    box=$found
    [ "$("$transient_for" "$box")" = "$window" ] || fail "the box is not transient for its window ($1)"
    read -r screen_x screen_y <<EOC
$(xdotool getdisplaygeometry)
EOC
    # A window manager's frame moves both windows alike: the window asked for
    # at the top-left corner shows by how much.
    read -r frame_x frame_y <<EOC
$(xdotool getwindowgeometry "$window" | tr -s ' ,' '  ' | awk '$1 == "Position:" { print $2, $3 }')
EOC
    read -r box_x box_y <<EOC
$(centre_of "$box")
EOC
    close_to $((box_x - frame_x)) $((screen_x / 2)) && close_to $((box_y - frame_y)) $((screen_y / 2)) ||
        fail "the box is centred at $box_x,$box_y, not on the $screen_x x $screen_y screen ($1)"
    await_keyboard "$box" "the box as it opened ($1)"
    xdotool key Return
    await "Return answering the box ($1)" wrote_line "box closed"
    await_keyboard "$window" "the window again after its box ($1)"
    xdotool type 'k'
    await_end "the key typed after the box reaching the window ($1)"
    [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "box closed
char 107" ] || fail "the probe ended with $status after the box ($1)"
}

# A window destroyed while its box is up (as when closed by hand) leaves a
# box that still answers and closes.
orphan_box() {
    start_program "$box_probe" orphan
    find_window 'velta orphan box' "the box showing ($1)"
    box=$found
    await "the window being destroyed while its box is up ($1)" not_titled 'velta orphan'
    await_keyboard "$box" "the box after its window went ($1)"
    xdotool key Return
    await_end "Return answering the box left without its window ($1)"
    [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "box closed" ] ||
        fail "the probe ended with $status after the box left without its window ($1)"
}

# True when no visible window is titled $1.
not_titled() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

box_checks() {
    many_boxes "$1"
    focus_after_box "$1"
    orphan_box "$1"
    echo "box checks passed ($1)"
}
