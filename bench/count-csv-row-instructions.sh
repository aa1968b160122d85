#!/usr/bin/env bash
# Instructions per CSV row of wiekola-cli --batch --format csv --jobs 1 by
# how its cells are quoted, counted by callgrind (stable on a shared machine
# where times are not). Every file repeats one row (an officer of 27 years,
# 5123,45 zł: the click's whole road, no short one), so the rows differ only
# in their quotes: four cells plain, with one or two of them quoted as some
# programs quote every text; in a comma-separated file (the results' decimal
# commas quoted) the pay quoted as a spreadsheet quotes a cell holding the
# separator, set against a whole pay of 5123 unquoted; and with a fifth cell, a
# name the batch carries through, plain, quoted holding the separator, and
# quoted holding a doubled quote. Each figure is the difference between runs
# of N2 and N1 rows divided by N2 - N1, so start-up and the header do not
# count; beside it, the ratio to the plain row of its layout. Given several
# tools (a build before a change and after it), their figures side by side.
#   bench/count-csv-row-instructions.sh [TOOL...]     (default build/bin/wiekola-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
tools=("$@")
[ ${#tools[@]} -gt 0 ] || tools=(build/bin/wiekola-cli)
for tool in "${tools[@]}"; do
  [ -x "$tool" ] || { echo "no $tool: cmake --build build --target wiekola-cli" >&2; exit 2; }
done
scripts/install-deps.sh valgrind

n1=2000
n2=12000
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The pay is in the Polish form; the no-break space as its UTF-8 bytes,
# whatever the shell's locale.
polish=(--decimal , --thousands "$(printf '\xc2\xa0')")

four='dochod_brutto;lata_policja;miesiace_policja;lata_cywil'
five="$four;nazwisko"
# name, header, row, the name of the plain row it is set against
cases=(
  "plain|$four|5123,45;27;0;0|plain"
  "one quoted|$four|\"5123,45\";27;0;0|plain"
  "two quoted|$four|\"5123,45\";\"27\";0;0|plain"
  "plain ','|${four//;/,}|5123,27,0,0|plain ','"
  "quoted ',' in ','|${four//;/,}|\"5123,45\",27,0,0|plain ','"
  "name plain|$five|5123,45;27;0;0;Kowalski|name plain"
  "name quoted ';'|$five|5123,45;27;0;0;\"Kowalski; Jan\"|name plain"
  "name doubled \"\"|$five|5123,45;27;0;0;\"Jan \"\"Kowal\"\" K.\"|name plain"
)

collected() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" --batch --format csv --jobs 1 "${polish[@]}" \
    <"$2" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-20s %-40s' case row
for t in "${!tools[@]}"; do printf ' %12s %7s' "instr/row[$((t + 1))]" ratio; done
echo
declare -A perRow
for c in "${cases[@]}"; do
  IFS='|' read -r name header row against <<<"$c"
  for n in $n1 $n2; do
    awk -v header="$header" -v row="$row" -v n=$n 'BEGIN { print header; for (i = 0; i < n; i++) print row }' >"$dir/$n"
  done
  printf '%-20s %-40s' "$name" "$row"
  for t in "${!tools[@]}"; do
    a=$(collected "${tools[$t]}" "$dir/$n1")
    b=$(collected "${tools[$t]}" "$dir/$n2")
    perRow[$t/$name]=$(((b - a) / (n2 - n1)))
    ratio=$(awk -v a="${perRow[$t/$name]}" -v b="${perRow[$t/$against]}" 'BEGIN { printf "%.2f", a / b }')
    printf ' %12d %6sx' "${perRow[$t/$name]}" "$ratio"
  done
  echo
done
for t in "${!tools[@]}"; do echo "[$((t + 1))] ${tools[$t]}"; done
