#!/usr/bin/env bash
# Installs the Debian packages a task needs, those of them that are missing.
# Usage: scripts/deps.sh [run|test] [package...]
#   run   building and running the programs (scripts/shell.sh)
#   test  that, and what the tests, the fuzz targets and the benchmarks need
#         (scripts/test.sh, scripts/fuzz.sh); the default
# Packages named after the set are installed with it.
set -euo pipefail
run_packages=(g++ cmake pkg-config libfreetype-dev libfontconfig-dev fonts-dejavu-core libpng-dev
              libsdl2-dev libx11-dev libgmp-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openbox
               clang libclang-rt-14-dev clang-format-14 locales ninja-build)
set_name=${1:-test}
[ $# -gt 0 ] && shift
case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/deps.sh [run|test] [package...]" >&2; exit 2 ;;
esac
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
