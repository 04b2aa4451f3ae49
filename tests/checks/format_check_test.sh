#!/bin/sh
# The format check (scripts/check_format.sh) on scratch git work trees: it
# names exactly the tracked C++ sources that are not formatted, of every
# extension and at every depth, and nothing untracked; without the pinned
# formatter it skips with the reason, or fails in CI; when the formatter
# itself fails it says so rather than list no file. An unversioned
# clang-format that finds every file formatted comes first on the path
# throughout: the check must not run it.
# Usage: format_check_test.sh <source folder> <work folder>
source=$1
work=$2
check=$source/scripts/check_format.sh
formatter=clang-format-14
failed=0
fail() {
    echo "FAIL $1"
    failed=1
}

if ! command -v $formatter >/dev/null; then
    if [ "${CI:-}" = true ]; then
        echo "$formatter is not installed, and CI must check the format"
        exit 1
    fi
    echo "skipped: $formatter is not installed (scripts/deps.sh test installs it)"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work"
impostor=$work/impostor
mkdir -p "$impostor"
printf '#!/bin/sh\nexit 0\n' >"$impostor/clang-format"
chmod +x "$impostor/clang-format"
PATH=$impostor:$PATH
export PATH
# tree <folder>: a new git work tree with the project's .clang-format.
tree() {
    folder=$1
    mkdir -p "$folder"
    cp "$source/.clang-format" "$folder/"
    git -C "$folder" init -q
}
# put <folder> (tracked|untracked) (formatted|unformatted) <file>...: each
# file holds "int x;", formatted or not; the tracked ones are added to git.
put() {
    folder=$1 kind=$2 look=$3
    shift 3
    for file in "$@"; do
        mkdir -p "$(dirname "$folder/$file")"
        if [ "$look" = formatted ]; then
            echo 'int x;' >"$folder/$file"
        else
            echo 'int   x ;' >"$folder/$file"
        fi
        [ "$kind" = tracked ] && git -C "$folder" add "$file"
    done
}

sources=$work/sources
tree "$sources"
unformatted="a.c a.cc a.cpp a.cxx a.h a.hh a.hpp deep/er/b.cpp deep/b.h .hidden/c.cpp"
# shellcheck disable=SC2086
put "$sources" tracked unformatted $unformatted
put "$sources" tracked formatted ok.cpp deep/ok.h
put "$sources" tracked unformatted notes.txt
put "$sources" untracked unformatted cmake-build-debug/d.cpp build/e.cpp new.cpp

# shellcheck disable=SC2086
expected=$(printf '%s\n' $unformatted | sort)
output=$(env -u CI "$check" "$sources")
status=$?
listed=$(echo "$output" | sed 1d)
[ $status -eq 1 ] || fail "unformatted sources: exit $status, not 1"
echo "$output" | head -n 1 | grep -q '^not formatted as .clang-format says' || fail "unformatted sources: no heading"
[ "$listed" = "$expected" ] || fail "unformatted sources: listed
$listed
not
$expected"

# Only formatted files left tracked, one of them deleted from the work tree:
# all pass.
# shellcheck disable=SC2086
git -C "$sources" rm -q --cached $unformatted notes.txt
rm "$sources/deep/ok.h"
output=$(env -u CI "$check" "$sources")
[ $? -eq 0 ] && [ "$output" = "all 1 sources match .clang-format" ] || fail "formatted sources: $output"

# A formatter that fails on its own: its errors, and no empty list.
broken=$work/broken
tree "$broken"
echo 'NoSuchOption: true' >>"$broken/.clang-format"
put "$broken" tracked formatted a.cpp
output=$(env -u CI "$check" "$broken")
status=$?
[ $status -eq 1 ] || fail "failing formatter: exit $status, not 1"
echo "$output" | head -n 1 | grep -q "^$formatter failed" || fail "failing formatter: $output"
echo "$output" | grep -q 'not formatted' && fail "failing formatter: a list of files: $output"

# No pinned formatter on the path, only the unversioned one: skipped with
# the reason, or failed in CI.
tools=$work/tools
mkdir -p "$tools"
for tool in bash git sed sort grep dirname clang-format; do
    ln -s "$(command -v $tool)" "$tools/$tool"
done
output=$(env -u CI PATH="$tools" "$check" "$sources")
status=$?
[ $status -eq 77 ] || fail "no formatter: exit $status, not 77"
[ "$output" = "skipped: $formatter is not installed (scripts/deps.sh test installs it)" ] ||
    fail "no formatter: $output"
output=$(env CI=true PATH="$tools" "$check" "$sources")
status=$?
[ $status -eq 1 ] || fail "no formatter in CI: exit $status, not 1"
[ "$output" = "$formatter is not installed, and CI must check the format (scripts/deps.sh test installs it)" ] ||
    fail "no formatter in CI: $output"
exit $failed
