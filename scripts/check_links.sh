#!/usr/bin/env bash
# Fails when a static library of the project calls into another one that it
# does not link directly: an upward call, or a call that reaches a library
# only through the links of another. The build runs it for every library that
# cmake/VeltaHelpers.cmake checks (velta_check_links), so such a call fails
# the build of the library where it is written.
#
# It reads the symbol tables: every symbol that an object of the library
# leaves undefined and that another checked library defines (as code or data
# of its own, not as a shared inline or template copy) must be defined by the
# library itself or by one that it links directly.
# Usage: check_links.sh <stamp> <archive> <linked archives...> -- <other archives...>
set -euo pipefail
stamp=$1
archive=$2
shift 2
linked=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  linked+=("$1")
  shift
done
[ $# -gt 0 ] && shift
others=("$@")

name() { basename "$1" .a | sed 's/^lib//'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
nm -A -P -u "$archive" >"$work/needed"
nm -A -P --defined-only "$archive" "${linked[@]}" >"$work/had"
: >"$work/elsewhere"
[ ${#others[@]} -eq 0 ] || nm -A -P --defined-only "${others[@]}" >"$work/elsewhere"

# Lines "object symbol archive" for each call that no linked library answers.
awk 'FILENAME == ARGV[1] { had[$2] = 1; next }
     FILENAME == ARGV[2] { if ($3 ~ /^[TDBR]$/ && !($2 in where)) { where[$2] = $1 }; next }
     !($2 in had) && ($2 in where) { print $1, $2, where[$2] }' \
  "$work/had" "$work/elsewhere" "$work/needed" >"$work/stray"

if [ -s "$work/stray" ]; then
  target=$(name "$archive")
  while read -r object symbol owner; do
    object=${object#*[}
    object=${object%]:}
    owner=$(name "${owner%%[*}")
    echo "$target: $object calls $(echo "$symbol" | c++filt), defined in $owner, which $target does not link" >&2
  done <"$work/stray"
  echo "$target: link the library it calls (target_link_libraries), or call it through a layer below" >&2
  exit 1
fi
touch "$stamp"
