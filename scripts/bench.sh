#!/usr/bin/env bash
# Runs every benchmark binary of a build once, briefly and headless, so that
# none breaks unnoticed: no timing is judged, a benchmark that fails or
# crashes fails the run.
# Usage: scripts/bench.sh [build folder, default build/plain]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/plain}
failed=0 ran=0
while IFS= read -r binary; do
  name=$(basename "$binary")
  log=$(mktemp)
  # A benchmark that reports an error still ends with status 0.
  if VELTA_HEADLESS=1 timeout 120 "$binary" --benchmark_min_time=0.001 </dev/null >"$log" 2>&1 &&
     ! grep -q 'ERROR OCCURRED' "$log"; then
    echo "bench $name: $(grep -cE '^[A-Za-z_][^ ]* +[0-9.]+ (ns|us|ms|s) ' "$log") benchmarks ran"
  else
    echo "bench $name: failed"
    tail -n 20 "$log"
    failed=1
  fi
  ran=$((ran + 1))
  rm -f "$log"
done < <(find "$build/bench" -mindepth 2 -maxdepth 2 -type f -executable | sort)
[ "$ran" -gt 0 ] || { echo "no benchmark binaries under $build/bench"; exit 1; }
exit $failed
