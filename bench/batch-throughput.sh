#!/usr/bin/env bash
# Throughput of wiekola-cli --batch on generated officers (bench/generate-batch.py),
# JSON Lines and CSV, beside `cat` reading the same bytes: lines per second,
# megabytes per second and peak memory (/usr/bin/time -v), with the load
# average, since the machine may be shared. Arguments after -- go to the tool
# (e.g. -- --jobs 2). With --windows, the Windows tool (build-windows/, from
# scripts/windows-build.sh) runs under Wine on the same files beside the Linux
# one, and the ratio of their times is printed.
#   bench/batch-throughput.sh [LINES] [BUILD_DIR] [--windows [TOOL.exe]] [-- TOOL_ARGS...]   (default 1000000 and build/)
set -euo pipefail
cd "$(dirname "$0")/.."
lines=1000000
build=build
[ $# -gt 0 ] && [ "$1" != -- ] && { lines=$1; shift; }
[ $# -gt 0 ] && [ "$1" != -- ] && [ "$1" != --windows ] && { build=$1; shift; }
windows=
if [ "${1:-}" = --windows ]; then
  shift
  windows=build-windows/bin/wiekola-cli.exe
  [[ "${1:-}" == *.exe ]] && { windows=$1; shift; }
fi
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
# nanosecond: time's own clock shows hundredths) and peak kB.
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
              END { printf "%.4f %s %.2f\n", ns / 1e9, kb, cpu }' "$work/time"
}

# One row; the time is also compared with the last `cat` row's.
cat_secs=0
row() {
  local name=$1 input=$2 secs kb cpu
  shift 2
  read -r secs kb cpu < <(measure "$input" "$@")
  [ "$1" = cat ] && cat_secs=$secs
  last_secs=$secs last_cpu=$cpu
  local bytes
  bytes=$(stat -c %s "$input")
  awk -v n="$name" -v l="$lines" -v s="$secs" -v b="$bytes" -v k="$kb" -v c="$cat_secs" -v u="$cpu" 'BEGIN {
    printf "%-22s %12.0f %10.1f %8.3f %9.0fx %10.1f %8.2f %12.0f\n", n, l / s, b / s / 1e6, s, s / c, k / 1024, u,
      (u > 0 ? l / u : 0) }'
}

echo "generating $lines lines ..."
bench/generate-batch.py json "$lines" >"$work/officers.jsonl"
bench/generate-batch.py csv "$lines" >"$work/officers.csv"

polish=(--decimal , --thousands $'\u00a0')
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; tool arguments: ${tool_args[*]:-(none)}"
# cpu s: user and system time of all threads (hundredths); lines/cpu s is the
# speed one core would give if the machine were not shared.
printf '%-22s %12s %10s %8s %10s %10s %8s %12s\n' run lines/s MB/s seconds "time/cat" "peak MB" "cpu s" "lines/cpu s"
ratios=()
# The Linux tool, then the Windows one under Wine on the same file.
tools() {
  local name=$1 input=$2 linux_secs linux_cpu
  shift 2
  row "batch $name" "$input" "$cli" "$@" "${polish[@]}" "${tool_args[@]}"
  [ -n "$windows" ] || return 0
  linux_secs=$last_secs linux_cpu=$last_cpu
  row "batch $name (Wine)" "$input" "${wine[@]}" "$windows" "$@" "${polish[@]}" "${tool_args[@]}"
  ratios+=("$(awk -v n="$name" -v w="$last_secs" -v l="$linux_secs" -v wc="$last_cpu" -v lc="$linux_cpu" \
    'BEGIN { printf "%s %.2fx (cpu s %.2fx)", n, w / l, (lc > 0 ? wc / lc : 0) }')")
}
row "cat JSON Lines" "$work/officers.jsonl" cat
tools "JSON Lines" "$work/officers.jsonl" --batch
row "cat CSV" "$work/officers.csv" cat
tools CSV "$work/officers.csv" --batch --format csv
# The Wine rows include Wine's own start (about 0.3 s here) and leave out
# the Wine server's processor time.
[ -z "$windows" ] || echo "Windows tool under Wine against the Linux tool (wall time): ${ratios[0]}, ${ratios[1]}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
