#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once plainly,
# once built with AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# included). Each time CTest runs the tests one by one, then every test
# binary runs whole with standard input from /dev/null. Ends with the reasons
# of skipped tests and one verdict line (also kept in build/verdict.txt).
# CMAKE_BUILD_PARALLEL_LEVEL sets the jobs of the builds and of CTest
# (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
start=$SECONDS
status=0
for variant in plain sanitize; do
  dir=build/$variant
  flag=OFF
  # The layer checks' test builds its project with Makefiles in the plain
  # variant and Ninja in the sanitized one (whatever generator builds the
  # variant): the checks' messages must read alike under both, one run under
  # each costs no more than two under one, and the sanitizers add nothing to
  # a test of shell scripts.
  layer_generator="Unix Makefiles"
  [ "$variant" = sanitize ] && flag=ON layer_generator=Ninja
  echo "== $variant build"
  cmake -S . -B "$dir" -DVELTA_SANITIZE=$flag -DVELTA_TESTS=ON -DVELTA_BENCH=$([ $flag = ON ] && echo OFF || echo ON) \
    -DVELTA_LAYER_CHECKS_GENERATOR="$layer_generator" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $variant tests"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure | tee "$dir/ctest.out" || status=1
  scripts/run_test_binaries.sh "$dir" || status=1
done
scripts/test_summary.sh $((SECONDS - start)) build/plain build/sanitize | tee build/verdict.txt
exit $status
