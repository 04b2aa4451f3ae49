#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for FUZZ_SECONDS (default 60) on a
# scratch copy of its seeds and kept inputs. A finding fails the run; its input
# is left in build/fuzz/findings/<target>/, to be kept in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
seconds=${FUZZ_SECONDS:-60}
dir=build/fuzz
cmake -S . -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DVELTA_FUZZ=ON -DVELTA_SANITIZE=ON -DVELTA_BENCH=OFF >/dev/null
if ! cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1; then
  tail -n 60 "$dir/build.log"
  exit 1
fi
failed=0
while IFS='|' read -r name binary seeds kept; do
  [ -n "$name" ] || continue
  work=$dir/work/$name findings=$dir/findings/$name
  rm -rf "$work" "$findings"
  mkdir -p "$work" "$findings"
  for folder in "$seeds" "$kept"; do
    [ -d "$folder" ] && find "$folder" -maxdepth 1 -type f -exec cp {} "$work/" \;
  done
  echo "== fuzz $name, ${seconds} s"
  if ! VELTA_HEADLESS=1 "$binary" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" </dev/null >"$dir/$name.log" 2>&1; then
    failed=1
    tail -n 60 "$dir/$name.log"
    echo "fuzz $name: finding kept in $findings/"
  else
    grep -E '^(stat::number_of_executed_units|Done )' "$dir/$name.log" || tail -n 3 "$dir/$name.log"
  fi
done <"$dir/fuzz_targets.list"
exit $failed
