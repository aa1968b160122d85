#!/usr/bin/env bash
# Start-up of wiekola-cli beside two floors: /bin/true (the system's least)
# and a program that links only the C++ library and writes one line (what any
# C++ tool pays). The tool runs a batch of no lines (its separators given, so
# no regional setting is asked for) and prints its version. Instructions are
# counted by callgrind (the dynamic loader's work included: stable where
# times are not); wall times are medians of RUNS interleaved runs with their
# range (min-max). Ratios are to /bin/true.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (default build/, 200)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-200}
cli=$build/bin/wiekola-cli
[ -x "$cli" ] || { echo "no $cli: cmake --build $build --target wiekola-cli" >&2; exit 2; }
scripts/install-deps.sh valgrind g++

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <iostream>\nint main() { std::cout << "1.0" << std::endl; }\n' > "$work/floor.cpp"
g++ -O2 -o "$work/cxx-floor" "$work/floor.cpp"
: > "$work/empty"

names=("/bin/true" "C++ library only" "wiekola-cli --batch, no lines" "wiekola-cli --version")
commands=("/bin/true" "$work/cxx-floor"
          "$cli --batch --decimal , --thousands ."
          "$cli --version")

instructions() {
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --callgrind-out-file=/dev/null $1 < "$work/empty" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

for round in $(seq "$runs"); do
  for i in "${!commands[@]}"; do
    start=$EPOCHREALTIME  # bash's clock: no process of its own to time
    # shellcheck disable=SC2086
    ${commands[$i]} < "$work/empty" > /dev/null
    end=$EPOCHREALTIME
    echo "$i $((10#${end//[.,]/} - 10#${start//[.,]/}))" >> "$work/times"  # the point may be a comma
  done
done

stats() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%s %s %s\n", m, v[1], v[NR] }'; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs interleaved runs each"
printf '%-32s %14s %8s %24s %8s\n' program instructions "x true" "wall us (min-max)" "x true"
base_i=$(instructions /bin/true)
read -r base_t _ _ < <(awk '$1 == 0 { print $2 }' "$work/times" | stats)
for i in "${!commands[@]}"; do
  n=$(instructions "${commands[$i]}")
  read -r t lo hi < <(awk -v i="$i" '$1 == i { print $2 }' "$work/times" | stats)
  awk -v name="${names[$i]}" -v n="$n" -v bn="$base_i" -v t="$t" -v lo="$lo" -v hi="$hi" -v bt="$base_t" 'BEGIN {
    printf "%-32s %14d %7.1fx %10.0f (%5.0f-%6.0f) %7.1fx\n", name, n, n / bn, t, lo, hi, t / bt }'
done
