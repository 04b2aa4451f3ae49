#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them side by side for FUZZ_SECONDS
# (default 60), each on a scratch copy of its seeds and kept inputs. A finding
# fails the run; its input is left in build/fuzz/findings/<target>/, to be
# kept in fuzz/regressions/<target>/. CMAKE_BUILD_PARALLEL_LEVEL sets the
# build's jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
seconds=${FUZZ_SECONDS:-60}
dir=build/fuzz
cmake -S . -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DVELTA_FUZZ=ON -DVELTA_SANITIZE=ON -DVELTA_BENCH=OFF >/dev/null
if ! cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$dir/build.log" 2>&1; then
  tail -n 60 "$dir/build.log"
  exit 1
fi
# The targets run side by side, one process each, so the whole run takes
# about FUZZ_SECONDS whatever their number.
names=() pids=()
while IFS='|' read -r name binary seeds kept; do
  [ -n "$name" ] || continue
  work=$dir/work/$name findings=$dir/findings/$name
  rm -rf "$work" "$findings"
  mkdir -p "$work" "$findings"
  for folder in "$seeds" "$kept"; do
    [ -d "$folder" ] && find "$folder" -maxdepth 1 -type f -exec cp {} "$work/" \;
  done
  echo "== fuzz $name, ${seconds} s"
  VELTA_HEADLESS=1 "$binary" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" </dev/null >"$dir/$name.log" 2>&1 &
  names+=("$name") pids+=($!)
done <"$dir/fuzz_targets.list"
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if ! wait "${pids[$i]}"; then
    failed=1
    tail -n 60 "$dir/$name.log"
    echo "fuzz $name: finding kept in $dir/findings/$name/"
  else
    echo "fuzz $name: $(grep -E '^stat::number_of_executed_units' "$dir/$name.log" | sed 's/.*: *//') inputs, no finding"
  fi
done
exit $failed
