#!/usr/bin/env bash
# Throughput of wiekola-cli --batch on generated officers (bench/generate-batch.py),
# JSON Lines and CSV, --jobs 1 and --jobs 2, in REPEATS interleaved rounds
# (each round runs every row once, so a burst of load from elsewhere falls on
# all rows alike): per row the median and the range (min-max) of the wall
# time, of the time per line after start-up, of the processor time and the
# peak memory (/usr/bin/time -v), with the load average. Start-up is measured
# in the same rounds with an empty input (CSV: the header alone) and taken off.
# The anchor is awk doing comparable work on the same file: it reads each
# line, splits it at one character (CSV at ";", JSON at '"'), sums the
# officer's values as numbers (CSV: every field; JSON: every fourth piece, the
# values between the names) and writes a line, with its own empty run taken off too; "x anchor" is the
# per-line ratio, median and range over the rounds, given only when both
# per-line times are above zero and the ratio's range stays within half its
# median either side. The input mix is said: the generated officers have
# about a third under 15 years, rows that take the window's short road; with
# --served every row has 15 years or more.
# Arguments after -- go to every run of the tool. With --windows, the Windows
# tool (build-windows/, from scripts/windows-build.sh) runs under Wine in the
# same rounds with --jobs 1, and its per-line time is compared with the Linux
# tool's. With --wasm, the WebAssembly tool (build-web/, from
# scripts/web-build.sh) runs under node in the same rounds with --jobs 1, and
# its per-line time is compared with the Linux tool's (start-up taken off
# both, the ratio refused when its spread leaves half its median).
#   bench/batch-throughput.sh [LINES] [BUILD_DIR] [--repeats N] [--served] [--windows [TOOL.exe]] [--wasm]
#                             [-- TOOL_ARGS...]
#   (default 1000000 lines, build/, 5 repeats)
set -euo pipefail
cd "$(dirname "$0")/.."
lines=1000000
build=build
repeats=5
[ $# -gt 0 ] && [[ "$1" != --* ]] && { lines=$1; shift; }
[ $# -gt 0 ] && [[ "$1" != --* ]] && { build=$1; shift; }
[ "${1:-}" = --repeats ] && { repeats=$2; shift 2; }
served=()
[ "${1:-}" = --served ] && { served=(--served); shift; }
windows=
if [ "${1:-}" = --windows ]; then
  shift
  windows=build-windows/bin/wiekola-cli.exe
  [[ "${1:-}" == *.exe ]] && { windows=$1; shift; }
fi
wasm=
[ "${1:-}" = --wasm ] && { wasm=scripts/web-cli.sh; shift; }
[ "${1:-}" = -- ] && shift
tool_args=("$@")
cli=$build/bin/wiekola-cli
[ -x "$cli" ] || { echo "no $cli: cmake --build $build --target wiekola-cli" >&2; exit 2; }
scripts/install-deps.sh time python3
if [ -n "$windows" ]; then
  [ -f "$windows" ] || { echo "no $windows: scripts/windows-build.sh --target wiekola-cli" >&2; exit 2; }
  source scripts/windows-env.sh
  # Wine passes the arguments on in the locale's character set: a Polish
  # UTF-8 one for Wine alone (awk here reads figures with a full stop).
  saved_lc_all=${LC_ALL-}
  polish_locale
  wine=(env LOCPATH="$LOCPATH" LC_ALL="$LC_ALL" "$WINE64")
  if [ -n "$saved_lc_all" ]; then export LC_ALL=$saved_lc_all; else unset LC_ALL; fi
  wine_warm  # the server stays up: its start is not the tool's time
fi

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -z "$windows" ] || wine_stop' EXIT

# Runs a command on a file, output to /dev/null; prints wall seconds (to the
# nanosecond: time's own clock shows hundredths), peak kB and processor seconds.
measure() {
  local input=$1
  shift
  local status=0 start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time" "$@" <"$input" >/dev/null 2>"$work/stderr" || status=$?
  end=$(date +%s%N)
  # The tool exits 1 when some line failed; the generated lines do not.
  [ $status -le 1 ] || { echo "failed ($status): $*" >&2; cat "$work/stderr" >&2; exit 1; }
  awk -F': ' -v ns=$((end - start)) '/Maximum resident set size/ { kb = $2 }
              /User time|System time/ { cpu += $2 }
              END { printf "%.6f %s %.2f\n", ns / 1e9, kb, cpu }' "$work/time"
}

echo "generating $lines lines ..."
bench/generate-batch.py json "$lines" 12 "${served[@]}" >"$work/json"
bench/generate-batch.py csv "$lines" 12 "${served[@]}" >"$work/csv"
under=$(awk -F';' 'NR > 1 && $4 < 15 { n++ } END { printf "%.1f", 100 * n / (NR - 1) }' "$work/csv")
echo "input mix: $under % of the rows under 15 years (the window's short road)"
: >"$work/json-empty"
head -n 1 "$work/csv" >"$work/csv-empty"

# the no-break space as its UTF-8 bytes: $'\u00a0' depends on the shell's locale
polish=(--decimal , --thousands "$(printf '\xc2\xa0')")
anchor_json=(awk -F '"' '{ s = 0; for (i = 4; i <= NF; i += 4) s += $i; print s }')
anchor_csv=(awk -F ';' '{ s = 0; for (i = 1; i <= NF; ++i) s += $i; print s }')
# Rows: NAME FORMAT COMMAND...; each is run on the format's file and on its
# empty one in every round.
rows=()
add_row() { rows+=("$(printf '%q ' "$@")"); }
for format in json csv; do
  if [ "$format" = json ]; then add_row "anchor $format" "$format" "${anchor_json[@]}"
  else add_row "anchor $format" "$format" "${anchor_csv[@]}"; fi
  for jobs in 1 2; do
    add_row "batch $format --jobs $jobs" "$format" "$cli" --batch --format "$format" --jobs "$jobs" \
      "${polish[@]}" "${tool_args[@]}"
  done
  [ -z "$windows" ] || add_row "batch $format Wine --jobs 1" "$format" "${wine[@]}" "$windows" --batch \
    --format "$format" --jobs 1 "${polish[@]}" "${tool_args[@]}"
  [ -z "$wasm" ] || add_row "batch $format wasm --jobs 1" "$format" "$wasm" --batch --format "$format" --jobs 1 \
    "${polish[@]}" "${tool_args[@]}"
done

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; $repeats rounds;" \
  "tool arguments: ${tool_args[*]:-(none)}"
# samples: ROUND NAME-WITH-UNDERSCORES SECONDS KB CPU EMPTY-SECONDS
for round in $(seq "$repeats"); do
  for row in "${rows[@]}"; do
    eval "set -- $row"
    name=${1// /_} format=$2
    shift 2
    read -r secs kb cpu < <(measure "$work/$format" "$@")
    read -r empty _ _ < <(measure "$work/$format-empty" "$@")
    echo "$round $name $secs $kb $cpu $empty" >>"$work/samples"
  done
done

# Median and range of a list of numbers, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%s %s %s\n", m, v[1], v[NR] }'; }
# Per-line microseconds after start-up, of one row in each round.
per_line() { awk -v n="$1" -v l="$lines" '$2 == n { print $1, ($3 - $6) / l * 1e6 }' "$work/samples"; }
# Ratio of two rows' per-line times, round by round.
ratio() { join <(per_line "$1") <(per_line "$2") | awk '{ print $2 / $3 }'; }

printf '%-26s %20s %20s %24s %10s %14s %10s\n' run "seconds" "us/line net" "x anchor" "lines/s" "cpu s" "peak MB"
for row in "${rows[@]}"; do
  eval "set -- $row"
  name=${1// /_} format=$2
  column() { awk -v n="$name" -v c="$1" '$2 == n { print $c }' "$work/samples" | stats; }
  read -r s s_lo s_hi < <(column 3)
  read -r u u_lo u_hi < <(per_line "$name" | awk '{ print $2 }' | stats)
  read -r c c_lo c_hi < <(column 5)
  read -r _ _ k_hi < <(column 4)
  x="" x_lo="" x_hi="" why=""
  if [[ "$name" != anchor* ]]; then
    read -r a _ _ < <(per_line "anchor_$format" | awk '{ print $2 }' | stats)
    read -r x x_lo x_hi < <(ratio "$name" "anchor_$format" | stats)
    # No ratio of a time that start-up swallowed, nor of one the load scattered.
    if awk -v u="$u" -v a="$a" 'BEGIN { exit !(u <= 0 || a <= 0) }'; then
      why="no ratio: a time <= 0"
    elif awk -v x="$x" -v l="$x_lo" -v h="$x_hi" 'BEGIN { exit !(l < x / 2 || h > 1.5 * x) }'; then
      why="no ratio: spread"
    fi
  fi
  awk -v n="$1" -v s="$s" -v sl="$s_lo" -v sh="$s_hi" -v u="$u" -v ul="$u_lo" -v uh="$u_hi" -v x="$x" \
    -v xl="$x_lo" -v xh="$x_hi" -v c="$c" -v cl="$c_lo" -v ch="$c_hi" -v k="$k_hi" -v why="$why" 'BEGIN {
    printf "%-26s %6.3f (%5.3f-%5.3f) %6.3f (%5.3f-%5.3f) %s %10.0f %4.2f (%.2f-%.2f) %10.1f\n", n, s, sl, sh,
      u, ul, uh, (why != "" ? sprintf("%24s", why) : x == "" ? sprintf("%24s", "-") : sprintf("%6.2fx (%5.2f-%5.2fx)", x, xl, xh)),
      (u > 0 ? 1e6 / u : 0), c, cl, ch, k / 1024 }'
done
if [ -n "$windows" ]; then
  for format in json csv; do
    read -r w w_lo w_hi < <(ratio "batch_${format}_Wine_--jobs_1" "batch_${format}_--jobs_1" | stats)
    printf 'Windows tool under Wine against the Linux tool, %s, per line: %.2fx (%.2f-%.2fx)\n' "$format" "$w" \
      "$w_lo" "$w_hi"
  done
fi
if [ -n "$wasm" ]; then
  for format in json csv; do
    read -r w w_lo w_hi < <(ratio "batch_${format}_wasm_--jobs_1" "batch_${format}_--jobs_1" | stats)
    if awk -v x="$w" -v l="$w_lo" -v h="$w_hi" 'BEGIN { exit !(x <= 0 || l < x / 2 || h > 1.5 * x) }'; then
      printf 'WebAssembly tool under node against the Linux tool, %s, per line: no ratio (spread %.2f-%.2fx)\n' \
        "$format" "$w_lo" "$w_hi"
    else
      printf 'WebAssembly tool under node against the Linux tool, %s, per line: %.2fx (%.2f-%.2fx)\n' "$format" \
        "$w" "$w_lo" "$w_hi"
    fi
  done
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
