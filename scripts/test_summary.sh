#!/usr/bin/env bash
# Sums up the CTest runs of the given build folders: the reason of every
# skipped test, then one verdict line.
# Usage: scripts/test_summary.sh <seconds taken> <build folder>...
# Each folder holds ctest.out, CTest's output as scripts/test.sh saves it.
set -uo pipefail
seconds=$1
shift
passed=0 failed=0 skipped=0 names=()
for dir in "$@"; do
  out=$dir/ctest.out
  [ -f "$out" ] || continue
  build=$(basename "$dir")
  names+=("$build")
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$out" | tail -n 1)
  bad=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of.*/\1/p' "$out" | tail -n 1)
  skip=$(grep -c '(Skipped)$' "$out")
  total=${total:-0} bad=${bad:-0}
  passed=$((passed + total - bad - skip)) failed=$((failed + bad)) skipped=$((skipped + skip))
  # GoogleTest writes a skip's reason on the line after "<file>:<line>: Skipped".
  awk -v build="$build" '
    /: Skipped$/ { getline reason; pending = reason; next }
    /^\[  SKIPPED \] [^ ]+ \(/ && pending != "" { print "skipped (" build ") " $4 ": " pending; pending = "" }
  ' "$dir/Testing/Temporary/LastTest.log"
done
echo "== ${names[*]}: CTest case by case, then every test binary whole; $((seconds / 60)) min $((seconds % 60)) s in all"
echo "tests: $passed passed, $failed failed, $skipped skipped"
