#!/usr/bin/env bash
# Times circuits on the matrix file of a complete graph (every arc between
# different nodes: (n - 1)! circuits) with its output going through a pipe into
# `wc -c`, beside `cat` of the same output saved in a file (the floor for a
# program that writes a listing), and prints the ratios.
# Usage: pipe_vs_cat.sh <circuits binary> [--runs=N | --brief] [nodes...]
# Nodes: those given, else 10 (12 MB of output) and 11 (130 MB).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../pipe_timing.sh"
pipe_arguments 7 "$@"
sizes=("${rest[@]}")
if [ ${#sizes[@]} -eq 0 ]; then sizes=(10 11); fi
matrix=$(mktemp)
trap 'rm -f "$matrix"' EXIT

run_circuits() { "$bin" '$F' "$matrix" '>'; }

for n in "${sizes[@]}"; do
  for ((r = 0; r < n; r++)); do
    row=""
    for ((c = 0; c < n; c++)); do row+=$((r == c ? 0 : 1)); done
    echo "$row"
  done > "$matrix"
  pipe_vs_cat "circuits_K$n" run_circuits
done
