#!/usr/bin/env bash
# Times the whole coins program for an amount with its output going to a pipe,
# beside cat of the same output saved in a file.
# Usage: pipe_vs_cat.sh <coins binary> [amount] [runs]
set -euo pipefail
bin=$1
amount=${2:-200}
runs=${3:-30}
saved=$(mktemp)
trap 'rm -f "$saved"' EXIT
"$bin" <<< "$amount" > "$saved"

# Median wall time in milliseconds of running "$@" `runs` times.
median_ms() {
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}

run_program() { "$bin" <<< "$amount" | wc -c; }
run_cat() { cat "$saved" | wc -c; }

echo "output: $(wc -c < "$saved") bytes, $(($(wc -l < "$saved") - 5)) listing lines"
prog=$(median_ms run_program)
cat_ms=$(median_ms run_cat)
echo "coins <<< $amount | wc -c : $prog ms (median of $runs)"
echo "cat saved | wc -c        : $cat_ms ms (median of $runs)"
awk -v p="$prog" -v c="$cat_ms" 'BEGIN { printf "ratio                    : %.2f\n", p / c }'
