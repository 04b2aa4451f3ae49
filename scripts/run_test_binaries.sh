#!/usr/bin/env bash
# Runs every test binary of a build whole, headless, with standard input from
# /dev/null, and fails unless each one ran all of its tests and passed.
# Usage: scripts/run_test_binaries.sh <build folder>
set -uo pipefail
build=$1
failed=0
for entry in "$build"/test_binaries/*; do
  binary=$(cat "$entry")
  name=$(basename "$entry")
  listed=$("$binary" --gtest_list_tests | grep -c '^  ')
  log=$(mktemp)
  VELTA_HEADLESS=1 "$binary" </dev/null >"$log" 2>&1
  status=$?
  ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$log")
  if [ "$status" -ne 0 ] || [ "${ran:-0}" != "$listed" ]; then
    echo "$name: status $status, ran ${ran:-an unknown number} of $listed tests"
    tail -n 20 "$log"
    failed=1
  else
    echo "$name: all $listed tests ran"
  fi
  rm -f "$log"
done
exit $failed
