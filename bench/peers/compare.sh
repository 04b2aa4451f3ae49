#!/usr/bin/env bash
# Side-by-side speed of our turtle and raster against Python's turtle module
# and cairo, interleaved round by round on one machine, printing each row's
# median ratio of times and its range (peer / ours: above 1 means we are faster).
#
# Installs what the tests and the peers need when it is missing (the peers':
# python3-tk, libcairo2-dev); the programs, the tests and CI never need those.
# Usage: bench/peers/compare.sh [rounds]   (default 7)
# Environment: SECONDS_PER_ROW (default 1.0), BUILD_DIR (a build folder of the
# project to build our probe in; default build/peers/build), PYTHON,
# CMAKE_BUILD_PARALLEL_LEVEL (the build's jobs; default one per processor).
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-7}
seconds=${SECONDS_PER_ROW:-1.0}
python=${PYTHON:-/usr/bin/python3}
out=build/peers
mkdir -p "$out/results"
rm -f "$out"/results/*.json

scripts/deps.sh test python3-tk libcairo2-dev

echo "== building the probes"
build=${BUILD_DIR:-$out/build}
cmake -S . -B "$build" -DVELTA_TESTS=ON -DVELTA_BENCH=ON -DVELTA_SANITIZE=OFF >/dev/null
cmake --build "$build" --target ours_probe -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
g++ -std=c++17 -O2 -I. bench/peers/cairo_probe.cpp -o "$out/cairo_probe" \
  $(pkg-config --cflags --libs cairo) -lbenchmark_main -lbenchmark -lpthread
ours=$build/bench/peers/ours_probe

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1

bench_args=(--benchmark_format=json "--benchmark_min_time=$seconds")
for r in $(seq 1 "$rounds"); do
  echo "== round $r of $rounds"
  run_ours() { VELTA_HEADLESS=1 "$ours" "${bench_args[@]}" >"$out/results/ours-$r.json"; }
  run_peers() {
    "$out/cairo_probe" "${bench_args[@]}" >"$out/results/cairo-$r.json"
    DISPLAY=$display "$python" bench/peers/turtle_probe.py "$seconds" >"$out/results/python-$r.json"
  }
  # Alternate which side goes first, so that a drift of the machine's load
  # does not favour either.
  if [ $((r % 2)) -eq 1 ]; then run_ours; run_peers; else run_peers; run_ours; fi
done

"$python" bench/peers/summarise.py "$out/results"
