#!/usr/bin/env bash
# Fails, naming each file, when a C++ source does not match .clang-format.
# Usage: scripts/check_format.sh (checks the whole tree but build/)
set -uo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find . -path ./build -prune -o -path './.*' -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1)
status=$?
if [ $status -ne 0 ]; then
  echo "not formatted as .clang-format says (mend with clang-format -i <file>):"
  grep -oE '^[^:]+\.(cpp|h):' <<<"$report" | sed 's/^\.\///; s/:$//' | sort -u
  grep -q 'error:' <<<"$report" && grep 'error:' <<<"$report" | grep -v Wclang-format-violations
  exit 1
fi
echo "all ${#files[@]} sources match .clang-format"
