#!/bin/sh
# The layer checks on a project of two tiny libraries and two tiny programs
# (layers/): each case configures and builds it with its own links and
# calls, and must stop where the table says with the table's messages.
# The cases share one build folder (the compiler is found once), each
# configured anew and its link checks run anew.
# Usage: layer_check_test.sh <cmake> <generator> <c++ compiler> <work folder>
cmake=$1
generator=$2
compiler=$3
work=$4
project=$(dirname "$0")/layers
build=$work/build
failed=0
rm -rf "$work"
mkdir -p "$work" || exit 1

# check <case> <links> <calls> <where it must stop: configure, build or nowhere> <message>...
check() {
    name=$1 links=$2 calls=$3 stop=$4
    shift 4
    output=$work/$name.out
    rm -rf "$build/link_checks"
    if ! "$cmake" -S "$project" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
        -DLINKS="$links" -DCALLS="$calls" >"$output" 2>&1; then
        stopped=configure
    elif ! "$cmake" --build "$build" >>"$output" 2>&1; then
        stopped=build
    else
        stopped=nowhere
    fi
    if [ "$stopped" != "$stop" ]; then
        echo "FAIL $name: stopped at $stopped, not at $stop; output:"
        cat "$output"
        failed=1
        return
    fi
    # CMake breaks its messages' lines: each message is looked for in the
    # output with its lines joined.
    for message in "$@"; do
        if ! tr -s ' \n' '  ' <"$output" | grep -qF "$message"; then
            echo "FAIL $name: no \"$message\" in the output:"
            cat "$output"
            failed=1
            return
        fi
    done
    echo "ok   $name"
}

check unlinked_call "" "upper_calls_lower" build \
    "upper: upper.cpp calls lower_value(), defined in lower, which upper does not link: link lower (target_link_libraries)"
check unlinked_template_instance "" "upper_calls_template" build \
    "upper: upper.cpp calls Scatola<int>::valore() const, defined in lower, which upper does not link: link lower"
check linked_down "upper>lower" "upper_calls_lower;upper_calls_template" nowhere
check call_up "" "lower_calls_upper" build \
    "lower: lower.cpp calls upper_value(), defined in upper, which is not below lower: move the code it calls into lower or a layer below it"
check linked_up "lower>upper" "" configure \
    "Layers: a target links only targets below it: of a lower layer (core < apps/*), or of its own layer at an earlier place" \
    "lower (layer core, place 1) links upper (layer core, place 2), which is not below it"
check linked_up_a_layer "upper>one_core" "" configure \
    "upper (layer core, place 2) links one_core (layer apps/one, place 1), which is not below it"
check linked_across "one>two_core" "" configure \
    "one (layer apps/one, place 2) links two_core (layer apps/two, place 1), which is not below it"
check program_through_another "one>upper;upper>lower" "upper_calls_lower;one_calls_lower" build \
    "one: main.cpp calls lower_value(), defined in lower, which one does not link: link lower"
check program_linked "one>upper;one>lower;upper>lower" "upper_calls_lower;one_calls_lower" nowhere
exit $failed
