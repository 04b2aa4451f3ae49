#!/usr/bin/env bash
# Fails when a target of the project calls into a library that it does not
# link directly: a call up or across the layers, or one that reaches a
# library only through the links of another. The build runs it for every
# library and executable of the checked layers (velta_check_layers in
# cmake/VeltaLayers.cmake), so such a call fails the build of the target
# where it is written.
#
# It reads the symbol tables: every symbol that an object of the target
# leaves undefined and that another library defines (code or data, a
# template's instance or an inline function's copy included) must be defined
# by the target itself or by a library that it links directly.
# Usage: check_links.sh <stamp> <target> <objects...> --linked <archives...>
#          --below <archives...> --not-below <archives...>
# (the libraries it links, the other libraries below it, and the rest)
set -euo pipefail
stamp=$1
target=$2
shift 2
objects=() linked=() below=() not_below=()
list=objects
for argument in "$@"; do
  case "$argument" in
    --linked) list=linked ;;
    --below) list=below ;;
    --not-below) list=not_below ;;
    *) eval "$list+=(\"\$argument\")" ;;
  esac
done

name() { basename "$1" .a | sed 's/^lib//'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# nm -P: "<file>: <symbol> <type> ..."; a defined symbol that other objects
# can reach has an upper-case type (T, D, B, R, ...), or is weak (W, V: a
# template's instance, an inline function, a vtable) or unique (u).
defined() { nm -A -P --defined-only "$@" | awk '$3 ~ /^([A-Z]|u)$/ { print $1, $2, $3 }'; }
nm -A -P -u "${objects[@]}" | awk '{ print $1, $2 }' >"$work/needed"
defined "${objects[@]}" ${linked[@]+"${linked[@]}"} >"$work/had"
# The symbols that the archives after <direction> define, each line ending in
# it: one nm for them all, none for no archive (nm would read a.out).
defined_in() {
  local direction=$1
  shift
  [ $# -eq 0 ] || defined "$@" | sed "s/\$/ $direction/"
}
defined_in below ${below[@]+"${below[@]}"} >"$work/elsewhere"
defined_in above ${not_below[@]+"${not_below[@]}"} >>"$work/elsewhere"

# Lines "object symbol archive direction" for each call that nothing linked
# answers; a library's own definition of the symbol is named before a weak
# copy, one below before one above.
awk 'FILENAME == ARGV[1] { had[$2] = 1; next }
     FILENAME == ARGV[2] {
       strong = $3 !~ /^[WV]$/
       if (!($2 in where) || (strong && !(($2) in strong_where))) {
         where[$2] = $1 " " $4
         if (strong) strong_where[$2] = 1
       }
       next
     }
     !($2 in had) && ($2 in where) { print $1, $2, where[$2] }' \
  "$work/had" "$work/elsewhere" "$work/needed" >"$work/stray"

if [ -s "$work/stray" ]; then
  while read -r object symbol owner direction; do
    object=${object%:}
    # The object's path under <target>.dir/ is its source's, which Ninja
    # starts with "./" and Makefiles do not.
    object=${object##*.dir/}
    object=${object#./}
    object=${object%.o}
    owner=$(name "${owner%%[*}")
    call="$object calls $(echo "$symbol" | c++filt), defined in $owner"
    if [ "$direction" = below ]; then
      echo "$target: $call, which $target does not link: link $owner (target_link_libraries)" >&2
    else
      echo "$target: $call, which is not below $target: move the code it calls into $target or a layer below it" >&2
    fi
  done <"$work/stray"
  exit 1
fi
touch "$stamp"
