#!/usr/bin/env bash
# Instructions per click and per baseline (15 std::from_chars, 6 std::to_chars
# of the click's real results), counted by callgrind: stable on a shared
# machine where times are not. Each figure is the difference between runs of
# N2 and N1 iterations divided by N2 - N1, so start-up does not count.
#   bench/count-instructions.sh [BUILD_DIR]     (default build/, after building wiekola-count)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=$build/bin/wiekola-count
[ -x "$count" ] || { echo "no $count: cmake --build $build --target wiekola-count" >&2; exit 2; }
scripts/install-deps.sh valgrind

n1=200
n2=1200

# Instructions executed by one run, from callgrind's summary.
collected() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$count" "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

per_iteration() {
  local a b
  a=$(collected "$1" "$2" $n1)
  b=$(collected "$1" "$2" $n2)
  echo $(((b - a) / (n2 - n1)))
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %10s %10s %10s %8s %10s %10s\n' case click baseline ratio reads writes "per read/write"
for c in example every_field; do
  click=$(per_iteration click $c)
  base=$(per_iteration baseline $c)
  reads=$(per_iteration read $c)
  writes=$(per_iteration write $c)
  ratio=$(awk -v a="$click" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
  printf '%-12s %10d %10d %9sx %8d %10d %5d / %d\n' "$c" "$click" "$base" "$ratio" "$reads" "$writes" \
    $((reads / 15)) $((writes / 6))
done
echo "(instructions per iteration; reads: the 15 StrToSingle (read and store to single); writes: the 6 FloatToStrF)"
