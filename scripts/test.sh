#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once plainly,
# once built with AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# included). Each time CTest runs the tests one by one, then every test
# binary runs whole with standard input from /dev/null.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
for variant in plain sanitize; do
  dir=build/$variant
  flag=OFF
  [ "$variant" = sanitize ] && flag=ON
  echo "== $variant build"
  cmake -S . -B "$dir" -DVELTA_SANITIZE=$flag -DVELTA_BENCH=$([ $flag = ON ] && echo OFF || echo ON) >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $variant tests"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
  scripts/run_test_binaries.sh "$dir"
done
