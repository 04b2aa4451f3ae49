#!/usr/bin/env bash
# Fails, naming each file, when a C++ source tracked by git does not match
# .clang-format as clang-format 14 formats it: other versions format some
# code otherwise, so the check uses that one alone, by its versioned name.
# Without it the check is skipped with the reason (exit 77, CTest's skip
# code), except in CI (CI=true), where it must run and so fails.
# Usage: scripts/check_format.sh [work tree] (default: this repository's)
set -uo pipefail
formatter=clang-format-14
cd "${1:-$(dirname "$0")/..}" || exit 1

if ! command -v "$formatter" >/dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "$formatter is not installed, and CI must check the format (scripts/deps.sh test installs it)"
    exit 1
  fi
  echo "skipped: $formatter is not installed (scripts/deps.sh test installs it)"
  exit 77
fi

# Tracked files only: a build folder in the tree, whatever its name, is not
# the project's source; a tracked file deleted from the work tree is gone.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "the sources are listed by git ls-files: $PWD is in no git work tree"
  exit 1
fi
files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")
done < <(git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp')
[ ${#files[@]} -eq 0 ] && { echo "no C++ sources tracked"; exit 0; }

report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1)
status=$?
if [ $status -ne 0 ]; then
  unformatted=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  if [ -z "$unformatted" ]; then
    echo "$formatter failed (exit $status):"
    echo "$report"
  else
    echo "not formatted as .clang-format says (mend with $formatter -i <file>):"
    echo "$unformatted"
    grep 'error:' <<<"$report" | grep -v 'Wclang-format-violations'
  fi
  exit 1
fi
echo "all ${#files[@]} sources match .clang-format"
