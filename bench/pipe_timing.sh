# Times a program's output through a pipe into `wc -c` beside `cat` of the
# same output saved in a file, the two runs taking turns, and prints both and
# their ratio. Sourced by the pipe_vs_cat.sh scripts of bench/<program>/.
#
# pipe_arguments <runs> <program> [args...]: sets `bin` to the program and
# `runs` from the arguments the scripts share, and leaves the others in `rest`:
#   --runs=N                 N runs of each side (default <runs>)
#   --brief                  one run of each side, as scripts/bench.sh asks
#   --benchmark_min_time=*   the same (scripts/bench.sh runs every benchmark so)
#
# pipe_vs_cat <label> <command...>: runs the command once to save its output,
# then `runs` times each of "<command> | wc -c" and "cat <saved> | wc -c" in
# turns, and prints the best and the median of each, in milliseconds, and the
# ratio of the bests. The command is a shell function or a program; what it
# writes on standard error is dropped. Nothing is left behind.

pipe_arguments() {
  runs=$1
  bin=$2
  shift 2
  rest=()
  for arg in "$@"; do
    case $arg in
      --runs=*) runs=${arg#--runs=} ;;
      --brief | --benchmark_min_time=*) runs=1 ;;
      *) rest+=("$arg") ;;
    esac
  done
}

# Best and median of the numbers on standard input, in milliseconds from
# microseconds: "<best> <median>".
pipe_best_median() {
  sort -n | awk '{ t[NR] = $1 } END { printf "%.2f %.2f", t[1] / 1000, t[int((NR + 1) / 2)] / 1000 }'
}

pipe_vs_cat() {
  local label=$1
  shift
  local saved
  saved=$(mktemp)
  "$@" > "$saved" 2> /dev/null
  local bytes lines
  bytes=$(wc -c < "$saved")
  lines=$(wc -l < "$saved")
  local program_us=() cat_us=()
  # The wall clock in microseconds, read without starting a process.
  local i start end
  for ((i = 0; i < runs; i++)); do
    start=${EPOCHREALTIME/[.,]/}
    "$@" 2> /dev/null | wc -c > /dev/null
    end=${EPOCHREALTIME/[.,]/}
    program_us+=($((end - start)))
    start=${EPOCHREALTIME/[.,]/}
    cat "$saved" | wc -c > /dev/null
    end=${EPOCHREALTIME/[.,]/}
    cat_us+=($((end - start)))
  done
  rm -f "$saved"
  local program cat_side
  program=$(printf '%s\n' "${program_us[@]}" | pipe_best_median)
  cat_side=$(printf '%s\n' "${cat_us[@]}" | pipe_best_median)
  echo "$label: $bytes bytes, $lines lines, best and median of $runs runs in turns"
  printf '%-28s %10s ms   median %s ms\n' "$label/program" ${program}
  printf '%-28s %10s ms   median %s ms\n' "$label/cat" ${cat_side}
  awk -v p="${program%% *}" -v c="${cat_side%% *}" -v l="$label" \
    'BEGIN { printf "%-28s %10.2f x   (program / cat, best runs)\n", l "/ratio", (c > 0 ? p / c : 0) }'
}
