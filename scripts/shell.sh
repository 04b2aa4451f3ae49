#!/usr/bin/env bash
# Installs what is missing, builds, and runs the figure gallery: in a window
# when there is a display, headless otherwise, saving the fourteen figures as
# PNG files in a folder named at the end (VELTA_SNAPSHOTS, or
# snapshots/shell). When they cannot all be saved it says so and fails.
# Installs and configures only what the programs need (no tests, no
# benchmarks). CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs (default: one
# per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build/plain -DVELTA_SANITIZE=OFF -DVELTA_TESTS=OFF >/dev/null
cmake --build build/plain -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target shell
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${VELTA_HEADLESS:-0}" != 1 ]; then
  exec build/plain/programs/shell/shell
fi
folder=${VELTA_SNAPSHOTS:-$PWD/snapshots/shell}
# Only the figures of an earlier run go: the folder may hold other files.
if [ -d "$folder" ]; then
  rm -f -- "$folder"/[0-9][0-9][0-9].png 2>/dev/null || true
fi
if VELTA_HEADLESS=1 VELTA_SNAPSHOTS="$folder" build/plain/programs/shell/shell </dev/null; then
  echo "the fourteen figures are in $folder (001.png to 014.png; 015.png is the window as it closed)"
else
  status=$?
  echo "the figures were NOT saved in $folder (exit status $status; the reason is above)" >&2
  exit "$status"
fi
