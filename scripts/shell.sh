#!/usr/bin/env bash
# Installs what is missing, builds, and runs the figure gallery: in a window
# when there is a display, headless otherwise, saving the fourteen figures as
# PNG files in a folder named at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/plain -DVELTA_SANITIZE=OFF >/dev/null
cmake --build build/plain -j "$(nproc)" --target shell
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${VELTA_HEADLESS:-0}" != 1 ]; then
  exec build/plain/programs/shell/shell
fi
folder=${VELTA_SNAPSHOTS:-$PWD/snapshots/shell}
rm -rf "$folder"
mkdir -p "$folder"
VELTA_HEADLESS=1 VELTA_SNAPSHOTS="$folder" build/plain/programs/shell/shell </dev/null
echo "the fourteen figures are in $folder (001.png to 014.png; 015.png is the window as it closed)"
