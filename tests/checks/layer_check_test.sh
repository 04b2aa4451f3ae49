#!/bin/sh
# The layer checks on a project of two tiny libraries and two tiny programs
# (layers/): each case configures and builds it with its own links and
# calls, and must stop where the table says with the table's messages.
# The cases share one build folder (the compiler is found once), each
# configured anew and its link checks run anew; a case that only ranks
# links stops after the configure.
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

# check <case> <links> <calls> <where it must stop> <message>...
# It stops at configure or build, or nowhere (built whole); a case that
# expects "configured" passes the configure and is not built.
check() {
    name=$1 links=$2 calls=$3 stop=$4
    shift 4
    output=$work/$name.out
    rm -rf "$build/link_checks"
    if ! "$cmake" -S "$project" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
        -DLINKS="$links" -DCALLS="$calls" >"$output" 2>&1; then
        stopped=configure
    elif [ "$stop" = configured ]; then
        stopped=configured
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

refused='Layers: a target links only targets below it: of a lower layer (core < apps/*), or of its own layer at an earlier place'
unreadable='Layers: the check reads a link as a plain name, or one in $<LINK_ONLY:...>; another generator expression may stand for any target, and is refused:'

# Calls, read from every object of a target.
check unlinked_calls "" "upper_calls_lower;upper_calls_lower_second;upper_calls_template" build \
    "upper: upper.cpp calls lower_value(), defined in lower, which upper does not link: link lower (target_link_libraries)" \
    "upper: upper_second.cpp calls lower_value(), defined in lower, which upper does not link: link lower" \
    "upper: upper.cpp calls Scatola<int>::valore() const, defined in lower, which upper does not link: link lower"
check linked_down "upper>lower" "upper_calls_lower;upper_calls_lower_second;upper_calls_template" nowhere
check call_up "" "lower_calls_upper" build \
    "lower: lower.cpp calls upper_value(), defined in upper, which is not below lower: move the code it calls into lower or a layer below it"
check unlinked_call_beside "" "one_core_calls_extra" build \
    "one_core: one_core.cpp calls one_extra_value(), defined in one_extra, which one_core does not link: link one_extra"
# Linking a library beside that links the caller, here through another,
# would close a cycle: the call is refused, not answered by "link it".
check call_beside_into_a_caller "one_extra>one_all;one_all>INTERFACE>one_core" "one_core_calls_extra" build \
    "one_core: one_core.cpp calls one_extra_value(), defined in one_extra, which is not below one_core: move the code it calls into one_core or a layer below it"
check program_through_another "one>upper;upper>lower" "upper_calls_lower;one_calls_lower" build \
    "one: main.cpp calls lower_value(), defined in lower, which one does not link: link lower"
check program_linked 'one>upper;one>$<LINK_ONLY:lower>;upper>lower' "upper_calls_lower;one_calls_lower" nowhere

# Links, each kind of them, ranked at configure.
up="lower (layer core, place 1) links upper (layer core, place 2), which is not below it: move the code that lower needs into lower or below it"
check linked_up "lower>upper" "" configure "$refused" "$up"
check linked_up_publicly "lower>PUBLIC>upper" "" configure "$up"
check linked_up_for_others "lower>INTERFACE>upper" "" configure "$up"
check linked_up_link_only 'lower>$<LINK_ONLY:upper>' "" configure "$up"
check linked_up_a_layer "upper>one_core" "" configure \
    "upper (layer core, place 2) links one_core (layer apps/one, place 1), which is not below it"
check linked_across "one>two_core" "" configure \
    "one (layer apps/one, place 1) links two_core (layer apps/two, place 1), which is of another layer at the same height: move the code that both need into a layer below them"
check linked_through_expression 'lower>$<$<BOOL:1>:upper>' "" configure "$unreadable" \
    'lower links $<$<BOOL:1>:upper>' "Name the target plainly, with any condition in an if() around target_link_libraries"
check linked_down_through_expression 'upper>$<$<BOOL:1>:lower>' "" configure 'upper links $<$<BOOL:1>:lower>'
check system_libraries "upper>m;upper>system::m;one>PUBLIC>m" "" configured
# In a layer without an order, a target stands above those it links; the
# targets of a cycle at one place.
check library_beside_a_library "one>one_all;one_all>INTERFACE>one_core;one_core>PUBLIC>one_extra" "" configured
back="which links it back, directly or through others: move the code that both need into one of them or below both"
check cycle_in_a_layer "one_core>one_extra;one_extra>one_core" "" configure "$refused" \
    "one_core (layer apps/one, place 1) links one_extra (layer apps/one, place 1), $back" \
    "one_extra (layer apps/one, place 1) links one_core (layer apps/one, place 1), $back"
check cycle_through_others "one>one_core;one_core>one_extra;one_extra>one_all;one_all>INTERFACE>one_core" "" configure \
    "one_core (layer apps/one, place 1) links one_extra (layer apps/one, place 1), $back" \
    "one_extra (layer apps/one, place 1) links one_all (layer apps/one, place 1), $back" \
    "one_all (layer apps/one, place 1) links one_core (layer apps/one, place 1), $back"
exit $failed
