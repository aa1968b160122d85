#!/usr/bin/env bash
# What the leaving planner adds to a personnel office's CSV batch: the same
# generated officers (bench/generate-batch.py, with the rows under 15 years
# that the planner still answers) with today's estimate alone and with
# --kiedy (a 60-month horizon, a 120-month window; then the lifetime view to
# the life table's end, alone and with earnings after leaving; both again at
# the longest horizon, 240 months), on one job, runs
# interleaved, medians with their range, per row and against a plain batch
# (the anchor: the six boxes alone). Figures only; nothing is asserted.
# With --wasm, the WebAssembly tool (build-web/, scripts/web-build.sh) runs
# each mode under node in the same rounds (scripts/web-cli.sh); its start-up,
# the header alone, is measured in each round and taken off, and its time per
# row is printed beside the native one with their ratio.
#   bench/plan-batch.sh [ROWS] [REPEATS] [BUILD_DIR] [--wasm]
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-20000}
repeats=${2:-5}
build=${3:-build}
wasm=
[ "${4:-}" = --wasm ] && wasm=scripts/web-cli.sh
cli=$build/bin/wiekola-cli
[ -x "$cli" ] || { echo "no $cli: cmake --build $build --target wiekola-cli" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/generate-batch.py csv "$rows" > "$work/officers.csv"
head -n 1 "$work/officers.csv" > "$work/header.csv"
under15=$(awk -F';' 'NR > 1 && $4 < 15' "$work/officers.csv" | wc -l)
declare -A times
modes=(plain today plan life work life240 work240)
for ((r = 0; r < repeats; ++r)); do
  for mode in "${modes[@]}"; do
    case $mode in
      plain) args=() ;;
      today) args=(--przepisy 2026 --przyjety 2000-09-01) ;;
      plan) args=(--przepisy 2026 --przyjety 2000-09-01 --kiedy) ;;
      life) args=(--przepisy 2026 --przyjety 2000-09-01 --kiedy --urodzony 1978-05-20) ;;
      work) args=(--przepisy 2026 --przyjety 2000-09-01 --kiedy --urodzony 1978-05-20 --zarobki 8000) ;;
      life240) args=(--przepisy 2026 --przyjety 2000-09-01 --kiedy --urodzony 1978-05-20 --horyzont 240) ;;
      work240) args=(--przepisy 2026 --przyjety 2000-09-01 --kiedy --urodzony 1978-05-20 --zarobki 8000 --horyzont 240) ;;
    esac
    start=$(date +%s%N)
    status=0
    LC_ALL=C "$cli" --decimal , --thousands '' "${args[@]}" --batch --format csv --jobs 1 \
      < "$work/officers.csv" > /dev/null || status=$?
    end=$(date +%s%N)
    # status 1: some rows have an error (as generated); anything else is a failed run
    [ "$status" -le 1 ] || { echo "$mode: wiekola-cli ended with status $status" >&2; exit 1; }
    times[$mode]+="$(((end - start) / 1000)) "
    if [ -n "$wasm" ]; then
      spent=()
      for input in header officers; do
        start=$(date +%s%N)
        status=0
        LC_ALL=C "$wasm" --decimal , --thousands '' "${args[@]}" --batch --format csv --jobs 1 \
          < "$work/$input.csv" > /dev/null || status=$?
        end=$(date +%s%N)
        [ "$status" -le 1 ] || { echo "$mode: the WebAssembly tool ended with status $status" >&2; exit 1; }
        spent+=($(((end - start) / 1000)))
      done
      times[wasm.$mode]+="$((spent[1] - spent[0])) "
    fi
  done
done
echo "$rows generated rows ($under15 under 15 years), $repeats interleaved repeats, one job; load: $(cut -d' ' -f1-3 /proc/loadavg)"
median_of() { # the median, lowest and highest of a list
  printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1], v[NR]}'
}
if [ -n "$wasm" ]; then
  printf '%-34s %-30s %-12s %-30s %s\n' "mode" "ms: median (range)" "µs per row" "WebAssembly µs/row (range)" "× native"
else
  printf '%-34s %-30s %s\n' "mode" "ms: median (range)" "µs per row"
fi
for mode in "${modes[@]}"; do
  # shellcheck disable=SC2086
  read -r median low high < <(printf '%s\n' ${times[$mode]} | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1], v[NR]}')
  label=$mode
  [ "$mode" = plain ] && label="plain (anchor: the six boxes)"
  [ "$mode" = today ] && label="--przepisy 2026 (today's columns)"
  [ "$mode" = plan ] && label="--przepisy 2026 --kiedy"
  [ "$mode" = life ] && label="… --urodzony (to the table's end)"
  [ "$mode" = work ] && label="… --urodzony --zarobki 8000"
  [ "$mode" = life240 ] && label="… --urodzony --horyzont 240"
  [ "$mode" = work240 ] && label="… --zarobki 8000 --horyzont 240"
  per_row=$(awk -v t="$median" -v n="$rows" 'BEGIN { printf "%.1f", t / n }')
  if [ -n "$wasm" ]; then
    # shellcheck disable=SC2086
    read -r wmedian wlow whigh < <(median_of ${times[wasm.$mode]})
    printf '%-34s %-30s %-12s %-30s %s\n' "$label" "$((median / 1000)) ($((low / 1000))–$((high / 1000)))" "$per_row" \
      "$(awk -v m="$wmedian" -v l="$wlow" -v h="$whigh" -v n="$rows" \
        'BEGIN { printf "%.1f (%.1f–%.1f)", m / n, l / n, h / n }')" \
      "$(awk -v w="$wmedian" -v t="$median" 'BEGIN { if (t > 0) printf "%.1f", w / t; else print "–" }')"
  else
    printf '%-34s %-30s %s\n' "$label" "$((median / 1000)) ($((low / 1000))–$((high / 1000)))" "$per_row"
  fi
done
