#!/usr/bin/env bash
# Instructions per planned CSV row (wiekola-cli --batch --format csv --jobs 1
# --kiedy), counted by callgrind (stable on a shared machine where times are
# not): the generated officers of bench/generate-batch.py with the fixed
# window, the lifetime view (--urodzony: every month to the life table's
# end) and the lifetime view with earnings after leaving (--zarobki 8000),
# at the default 60-month horizon and at the longest, 240 months.
# Each figure is the difference between runs of N2 and N1 rows divided by
# N2 - N1, so start-up and the header do not count. Given several tools (a
# build before a change and after it), their figures side by side; a tool
# without an option's mode prints "–".
#   bench/count-plan-row-instructions.sh [TOOL...]     (default build/bin/wiekola-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
tools=("$@")
[ ${#tools[@]} -gt 0 ] || tools=(build/bin/wiekola-cli)
n1=200
n2=1200
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 bench/generate-batch.py csv "$n2" > "$dir/rows2.csv"
head -n $((n1 + 1)) "$dir/rows2.csv" > "$dir/rows1.csv"
count() { # tool file args...
  local tool=$1 file=$2
  shift 2
  valgrind --tool=callgrind --callgrind-out-file="$dir/out" "$tool" --decimal , --thousands '' \
    --przepisy 2026 --przyjety 2000-09-01 --kiedy "$@" --batch --format csv --jobs 1 < "$file" > /dev/null 2> "$dir/err" \
    || [ $? -le 1 ] || return 1
  grep -E '^summary:' "$dir/out" | awk '{print $2}'
}
printf '%-50s' "mode"
for tool in "${tools[@]}"; do printf ' %22s' "$tool"; done
printf '\n'
for mode in window life work life240 work240; do
  case $mode in
    window) args=(); label="--kiedy (60-month horizon, 120-month window)" ;;
    life) args=(--urodzony 1978-05-20); label="… --urodzony (to the table's end)" ;;
    work) args=(--urodzony 1978-05-20 --zarobki 8000); label="… --urodzony --zarobki 8000" ;;
    life240) args=(--urodzony 1978-05-20 --horyzont 240); label="… --urodzony --horyzont 240" ;;
    work240) args=(--urodzony 1978-05-20 --zarobki 8000 --horyzont 240); label="… --urodzony --zarobki 8000 --horyzont 240" ;;
  esac
  printf '%-50s' "$label"
  for tool in "${tools[@]}"; do
    if a=$(count "$tool" "$dir/rows1.csv" "${args[@]}") && b=$(count "$tool" "$dir/rows2.csv" "${args[@]}"); then
      printf ' %22s' "$(( (b - a) / (n2 - n1) )) instr/row"
    else
      printf ' %22s' "–"
    fi
  done
  printf '\n'
done
