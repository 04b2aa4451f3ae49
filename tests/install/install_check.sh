#!/bin/sh
# `cmake --install` into a fresh prefix after a build of just the four
# programs: the programs, the turtle icon (a 48 x 48 PNG) and the desktop
# entries of `exercises`, `shell` and `coins`, each naming its installed
# program and the icon, `exercises` and `coins` in a terminal (they read and
# write the console).
# Usage: install_check.sh <cmake> <build dir>
cmake="$1"
build="$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix" "$prefix.log"' EXIT
# The icon drawn by the build of the four programs alone, as after the
# README's build of just those.
rm -f "$build/desktop/velta-turtle.png"
{ "$cmake" --build "$build" --target exercises shell circuits coins &&
    "$cmake" --install "$build" --prefix "$prefix"; } >"$prefix.log" 2>&1 || { cat "$prefix.log"; exit 1; }
fail() { echo "$1"; exit 1; }
for program in exercises shell circuits coins; do
    [ -x "$prefix/bin/$program" ] || fail "$program is not installed in bin"
done
icon="$prefix/share/icons/hicolor/48x48/apps/velta-turtle.png"
[ -f "$icon" ] || fail "the icon is not installed"
# PNG signature, then the IHDR chunk: width 48, height 48.
[ "$(od -An -tx1 -N24 "$icon" | tr -d ' \n')" = "89504e470d0a1a0a0000000d494844520000003000000030" ] ||
    fail "the icon is not a 48 x 48 PNG"
entry() {
    file="$prefix/share/applications/velta-$1.desktop"
    [ -f "$file" ] || fail "no desktop entry for $1"
    grep -qx "Exec=$prefix/bin/$1" "$file" || fail "the entry of $1 does not run the installed program"
    grep -qx "Icon=velta-turtle" "$file" || fail "the entry of $1 does not carry the icon"
    grep -qx "Terminal=$2" "$file" || fail "the entry of $1 is not Terminal=$2"
}
entry exercises true
entry shell false
entry coins true
echo "install passed"
