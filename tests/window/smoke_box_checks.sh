# Message box checks of the display smoke test, sourced by display_smoke.sh
# (which provides $box_probe, $transient_for, $work and its helpers) and run
# once without a window manager and once under one: box_checks <setting>.

# Two hundred boxes in a row, answered by keys typed at whatever has the
# keyboard, while a timer draws on the window; the keys that reach the
# window between two boxes are its own. Any X error ends the probe.
many_boxes() {
    "$box_probe" boxes 200 >"$work/out" 2>"$work/err" &
    probe_pid=$!
    find_window 'velta boxes' >/dev/null || fail "the probe ended before its window showed ($1)"
    rounds=0
    while kill -0 "$probe_pid" 2>/dev/null; do
        [ "$rounds" -lt 2000 ] || fail "the boxes were still coming after $rounds rounds of keys ($1)"
        xdotool key --delay 5 Return x Return 2>/dev/null
        rounds=$((rounds + 1))
    done
    wait "$probe_pid"
    status=$?
    probe_pid=""
    if [ "$status" -ne 0 ] || [ "$(cat "$work/out")" != "boxes 200" ] || grep -q "X Error" "$work/err"; then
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
    "$box_probe" focus >"$work/out" 2>"$work/err" &
    probe_pid=$!
    window=$(find_window 'velta focus') || fail "the probe ended before its window showed ($1)"
    box=$(find_window 'velta focus box') || fail "the probe ended before its box showed ($1)"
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
    wait_keyboard "$box" || fail "the box did not get the keyboard as it opened ($1)"
    xdotool key Return
    wait_line "box closed" || fail "Return did not answer the box ($1)"
    wait_keyboard "$window" || fail "the window did not get the keyboard back after its box ($1)"
    xdotool type 'k'
    wait_probe || fail "the key typed after the box did not reach the window ($1)"
    [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "box closed
char 107" ] || fail "the probe ended with $status after the box ($1)"
}

# A window destroyed while its box is up (as when closed by hand) leaves a
# box that still answers and closes.
orphan_box() {
    "$box_probe" orphan >"$work/out" 2>"$work/err" &
    probe_pid=$!
    box=$(find_window 'velta orphan box') || fail "the probe ended before its box showed ($1)"
    tries=0
    while xdotool search --onlyvisible --name '^velta orphan$' >/dev/null 2>&1; do
        [ "$tries" -lt 100 ] || fail "the window was not destroyed while its box was up ($1)"
        tries=$((tries + 1))
        sleep 0.1
    done
    wait_keyboard "$box" || fail "the box lost the keyboard with its window ($1)"
    xdotool key Return
    wait_probe || fail "Return did not answer the box left without its window ($1)"
    [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "box closed" ] ||
        fail "the probe ended with $status after the box left without its window ($1)"
}

box_checks() {
    many_boxes "$1"
    focus_after_box "$1"
    orphan_box "$1"
    echo "box checks passed ($1)"
}
