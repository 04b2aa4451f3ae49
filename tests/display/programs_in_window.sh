#!/bin/sh
# The programs themselves in a real window, on an X server of their own
# (Xvfb), with openbox or with no window manager: keys typed by xdotool as a
# user would type them (each once what it answers shows), and what the
# windows and boxes show read back from the X server with screen_text.
# Usage: programs_in_window.sh <run> <setting> <screen_text> <program>
#   run      error-report    exercises: a vector of size 0, the error's box,
#                            then the end-of-run report with the error, and
#                            exit status 1
#            warning-report  exercises: the sorted graph (menu 3, item 11),
#                            then 0 and the credits, then the end-of-run
#                            report with the warning, and exit status 0
#            game            exercises: the trail game of sub-menu 4 played
#                            with the arrow keys to its box, then 0 and the
#                            credits, and exit status 0 with no report
#            gallery         shell: the fourteen boxes of its gallery, and
#                            exit status 0 with no report
#            counts          exercises, its console a pipe: a result too
#                            large to show at the longest line of sub-menu 5,
#                            a long result whole on the row below its line,
#                            a number beyond int typed again, item 6 twice
#                            with the first count not a number, then 0 and
#                            the credits, and exit status 0
#            console-end     exercises, its console a pseudo-terminal: item 6
#                            with 5 elements, the count 2 and Ctrl+D ends the
#                            run there, with the notice, no result, no box and
#                            exit status 0
#   setting  openbox | none (no window manager)
# Exit 77 (skipped) when Xvfb cannot run.
run="$1"
setting="$2"
screen_text="$3"
program="$4"
. "$(dirname "$0")/../window/display_session.sh"
failure_screen="$PWD/programs_in_window-$run-$setting.png"
rm -f "$failure_screen"

white=FFFFFF  # the colour of the programs' texts on their coloured fields

# True when window $1 shows every line after it (in black unless the first
# of them is --ink RRGGBB); where each stands is left in $work/where.
shows() {
    window_id="$1"
    shift
    "$screen_text" --in "$window_id" "$@" >"$work/where" 2>/dev/null
}

# Waits until the graphics window shows the lines given (in white), $1 saying what they are.
await_window_text() {
    what="$1"
    shift
    await "$what showing" shows "$window" --ink "$white" "$@"
}

# Types $1 and Enter into the graphics window, once it has the keyboard.
type_line() {
    await_keyboard "$window" "the graphics window"
    xdotool type --delay 30 -- "$1"
    xdotool key Return
}

# Waits for the box titled $1 showing the lines after it (in black), answers
# it with Enter once it has the keyboard, and waits until it has closed.
answer_box() {
    caption="$1"
    shift
    find_window "$caption" "the box \"$caption\" showing"
    box=$found
    await "the text of the box \"$caption\" (\"$*\") showing" shows "$box" "$@"
    await_keyboard "$box" "the box \"$caption\""
    xdotool key Return
    await_gone "$box" "the box \"$caption\" answered by Enter"
}

# True when a box shows: the one of WaitESC or the end-of-run report.
box_showing() {
    window_showing 'WaitESC|ERRORI E WARNING'
}

# Waits for the program's end with status $1 and no X error; with $2 set,
# no box may show meanwhile.
ends_with() {
    if [ -n "$2" ]; then
        await_end "$2" box_showing
    else
        await_end
    fi
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, not $1"
    ! grep -q "X Error" "$work/err" || fail "the program met an X error"
}

# The credits at the end of exercises (their first line, clear of the box),
# answered.
credits() {
    await_window_text "the credits" "Questo programma e' stato scritto da uno studente"
    answer_box WaitESC OK
}

main_menu() {
    await_window_text "the main menu" "Che genere di programma vuoi eseguire?"
}

error_report() {
    main_menu
    type_line 1
    await_window_text "sub-menu 1" "1) Programma che riordina un vettore"
    type_line 2
    await_window_text "the question for the vector's size" "Inserisci la grandezza del vettore"
    type_line 0
    answer_box WaitESC ERRORE
    answer_box 'ERRORI E WARNING' "N. 1 - ERRORE" "(L) Riferimento su Vettore di dimensione zero"
    ends_with 1
}

warning_report() {
    main_menu
    type_line 3
    await_window_text "sub-menu 3" "11) Costruzione di un grafico attraverso la tartaruga"
    type_line 11
    answer_box WaitESC RIORDINA
    answer_box WaitESC OK
    main_menu
    type_line 0
    credits
    answer_box 'ERRORI E WARNING' "N. 1 - WARNING" 'Troppi messaggi "Hide" ("Nascondi") per la Tartaruga.'
    ends_with 0
}

# Player 1 turns right twice, facing east, and runs into the right edge of
# the field: its loss is written just inside that edge, halfway down.
game() {
    main_menu
    type_line 4
    await_window_text "sub-menu 4" "Quale gioco vuoi fare?"
    type_line 2
    await_keyboard "$window" "the graphics window"
    xdotool key --delay 30 Right Right Up
    find_window WaitESC "the box at the end of the game"
    # The turtle's figure stands on the last '!' of the three.
    await_window_text "the loss of player 1" "hai Perso giocatore 1!!"
    read -r loss_x loss_y <"$work/where"
    [ "$loss_x" -ge 600 ] && [ "$loss_y" -ge 260 ] && [ "$loss_y" -le 320 ] ||
        fail "the loss of player 1 stands at $loss_x,$loss_y, not by the right edge halfway down"
    echo "the loss of player 1 stands at $loss_x,$loss_y"
    answer_box WaitESC OK
    main_menu
    type_line 0
    credits
    ends_with 0 "the end after the game"
}

# Item 6 of sub-menu 5 with $1 elements, its counts $2 typed on the console;
# standard output then ends with $3.
repetitions() {
    main_menu
    type_line 5
    await_window_text "sub-menu 5" "1) Calcolo delle disposizioni semplici"
    type_line 6
    await_window_text "the question for the elements" "Inserisci il numero di elementi"
    type_line "$1"
    await_window_text "the question for the counts" "Inserisci il numero di ripetizioni di ogni elemento"
    printf '%s\n' "$2" >&3
    answer_box WaitESC OK
    case "$(cat "$work/out")" in
        *"$3") ;;
        *) fail "after the counts \"$2\" the console shows \"$(cat "$work/out")\", not one ending \"$3\"" ;;
    esac
}

# Item 2 of sub-menu 5 with $1 elements in classes of $2, up to its box.
arrangements() {
    main_menu
    type_line 5
    await_window_text "sub-menu 5" "1) Calcolo delle disposizioni semplici"
    type_line 2
    await_window_text "the question for the elements" "Inserisci il numero di elementi"
    type_line "$1"
    await_window_text "the question for the classes" "Inserisci il numero delle classi"
    type_line "$2"
    find_window WaitESC "the box after the arrangements"
}

counts() {
    arrangements -2147483648 2147483647
    await_window_text "the message whole after the longest line of item 2" \
        "Il numero delle disposizioni con ripetizioni di -2147483648 elementi di classe 2147483647 e' :enorme"
    answer_box WaitESC OK

    # A result that would cross the right edge: whole, on the next row from
    # the left margin (20 pixels lower).
    arrangements -2147483648 2
    await_window_text "the longest result of item 2 whole, below its line" \
        "Il numero delle disposizioni con ripetizioni di -2147483648 elementi di classe 2 e' :" "4611686018427387904"
    {
        read -r line_x line_y
        read -r number_x number_y
    } <"$work/where"
    [ $((number_x - line_x)) -ge -2 ] && [ $((number_x - line_x)) -le 2 ] &&
        [ $((number_y - line_y)) -ge 18 ] && [ $((number_y - line_y)) -le 22 ] ||
        fail "the result stands at $number_x,$number_y, not on the row below its line at $line_x,$line_y"
    answer_box WaitESC OK

    main_menu
    type_line 2
    await_window_text "sub-menu 2" "2) Programma che trova la somma dei numeri compresi tra quelli inseriti"
    type_line 2
    await_window_text "the question for the first number" "Inserisci il primo numero"
    type_line 1
    await_window_text "the question for the second number" "Inserisci il secondo numero"
    type_line 99999999999999999999
    type_line 5
    find_window WaitESC "the box after the sum"
    await_window_text "the sum of the numbers taken" \
        "La somma dei numeri che vanno a partire dal primo fino al secondo e' 15"
    answer_box WaitESC OK

    repetitions 4 abc "Le permutazioni con ripetizioni di 4 elementi sono uguali a 24"
    repetitions 5 "2 0" "Le permutazioni con ripetizioni di 5 elementi sono uguali a 60"
    main_menu
    type_line 0
    credits
    exec 3>&-
    ends_with 0 "the end after the counts"
}

# Ctrl+D on the console's terminal among the counts of item 6: the end of
# input, which ends the run at once.
console_end() {
    main_menu
    type_line 5
    await_window_text "sub-menu 5" "1) Calcolo delle disposizioni semplici"
    type_line 6
    await_window_text "the question for the elements" "Inserisci il numero di elementi"
    type_line 5
    await_window_text "the question for the counts" "Inserisci il numero di ripetizioni di ogni elemento"
    printf '2\n\004' >&3
    ends_with 0 "the end at Ctrl+D among the counts"
    grep -q "fine dell'input: uscita" "$work/out" ||
        fail "Ctrl+D among the counts did not end the run with the notice"
    ! grep -q "uguali a" "$work/out" || fail "Ctrl+D among the counts gave a result"
}

gallery() {
    drawing=1
    while [ "$drawing" -le 14 ]; do
        answer_box WaitESC OK
        drawing=$((drawing + 1))
    done
    ends_with 0 "the end after fourteen boxes"
}

start_display
case "$setting" in
    openbox) start_window_manager ;;
    none) ;;
    *) fail "unknown setting $setting" ;;
esac
xdotool mousemove 1020 760  # away from every window: the keyboard goes where the programs put it
if [ "$run" = counts ]; then
    # The console reads a pipe kept open here (descriptor 3), so its reads wait.
    mkfifo "$work/input"
    "$program" <"$work/input" >"$work/out" 2>"$work/err" &
    program_pid=$!
    exec 3>"$work/input"
elif [ "$run" = console-end ]; then
    # The console on a pseudo-terminal of script's, which passes on what is
    # written to descriptor 3 as typed keys; the terminal's output, the
    # notice included, goes to $work/out.
    command -v script >/dev/null 2>&1 || fail "script (util-linux) is not installed"
    mkfifo "$work/input"
    script -q -e -c "exec '$program'" /dev/null <"$work/input" >"$work/out" 2>"$work/err" &
    program_pid=$!
    exec 3>"$work/input"
else
    start_program "$program"
fi
find_window 'Win Velta.*' "the graphics window"
window=$found
case "$run" in
    error-report) error_report ;;
    warning-report) warning_report ;;
    game) game ;;
    gallery) gallery ;;
    counts) counts ;;
    console-end) console_end ;;
    *) fail "unknown run $run" ;;
esac
echo "passed: $run ($setting)"
