#!/usr/bin/env bash
# Times the whole coins program for each amount with its output going through
# a pipe into `wc -c`, beside `cat` of the same output saved in a file (the
# floor for a program that writes a listing), and prints the ratios.
# Usage: pipe_vs_cat.sh <coins binary> [--runs=N | --brief] [amount...]
# Amounts: those given, else 200, and also 500 (2 GB of output, saved in a
# temporary file while it is timed; seconds per run) when VELTA_BENCH_HEAVY=1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../pipe_timing.sh"
pipe_arguments 7 "$@"
amounts=("${rest[@]}")
if [ ${#amounts[@]} -eq 0 ]; then
  amounts=(200)
  if [ "${VELTA_BENCH_HEAVY:-0}" = 1 ]; then amounts+=(500); fi
fi

run_coins() { "$bin" <<< "$amount"; }

for amount in "${amounts[@]}"; do
  pipe_vs_cat "coins_$amount" run_coins
done
