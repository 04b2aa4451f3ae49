#!/usr/bin/env bash
# Runs every test binary of a build whole, headless, with standard input from
# /dev/null, and fails unless each one ran all of its tests and passed. The
# binaries run side by side, as many at once as CMAKE_BUILD_PARALLEL_LEVEL
# says (default: one per processor); their verdicts are printed in name order.
# The binaries are those the build lists in test_binaries.txt (one path a
# line, written whole by CMake at each generation).
# Usage: scripts/run_test_binaries.sh <build folder>
set -uo pipefail
build=$1
list=$build/test_binaries.txt
if [ ! -f "$list" ]; then
  echo "$list: no list of test binaries (configure the build with the tests on)"
  exit 1
fi
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# Runs the binary at path $1 and writes its verdict to $results/<name>, its
# exit status (0 or 1) to $results/<name>.status.
run_one() {
  binary=$1
  name=$(basename "$binary")
  out="$results/$name"
  listed=$("$binary" --gtest_list_tests | grep -c '^  ')
  log="$out.log"
  VELTA_HEADLESS=1 "$binary" </dev/null >"$log" 2>&1
  status=$?
  ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$log")
  if [ "$status" -ne 0 ] || [ "${ran:-0}" != "$listed" ]; then
    { echo "$name: status $status, ran ${ran:-an unknown number} of $listed tests"; tail -n 20 "$log"; } >"$out"
    echo 1 >"$out.status"
  else
    echo "$name: all $listed tests ran" >"$out"
    echo 0 >"$out.status"
  fi
}
export -f run_one
export results

# The paths in the order of their names.
mapfile -t binaries < <(awk -F / '{ print $NF "\t" $0 }' "$list" | sort | cut -f 2-)
printf '%s\0' "${binaries[@]}" | xargs -0 -r -n 1 -P "$jobs" bash -c 'run_one "$1"' run_one
failed=0
for binary in "${binaries[@]}"; do
  name=$(basename "$binary")
  if [ -f "$results/$name.status" ]; then
    cat "$results/$name"
    [ "$(cat "$results/$name.status")" = 0 ] || failed=1
  else
    echo "$name: did not run"
    failed=1
  fi
done
exit $failed
