#!/usr/bin/env bash
# The tool's input and output under faults: a full disk, closed streams, a
# reader that leaves early, an unreadable input and chart files that cannot
# be written. Each case checks the exit status and standard error.
#   write_failures.sh path/to/wiekola-cli
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS STDERR-PATTERN (empty: stderr must be empty); the case's
# status is in $status and its standard error in $work/err.
expect() {
  local name=$1 want=$2 pattern=$3 got
  got=$(cat "$work/err")
  if [ "$status" != "$want" ]; then
    echo "FAIL $name: status $status, expected $want; stderr: $got"
    failures=$((failures + 1))
  elif [ -z "$pattern" ] && [ -n "$got" ]; then
    echo "FAIL $name: expected no message, got: $got"
    failures=$((failures + 1))
  elif [ -n "$pattern" ] && ! grep -qE -- "$pattern" <<< "$got"; then
    echo "FAIL $name: stderr does not match /$pattern/: $got"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

for i in $(seq 1 20000); do echo '{"dochod_brutto":"4000","lata_policja":"20"}'; done > "$work/batch.jsonl"
{ echo 'dochod_brutto;lata_policja'; for i in $(seq 1 20000); do echo "4$i;20"; done; } > "$work/batch.csv"

full='nie można zapisać wyników na standardowe wyjście: brak miejsca na dysku'
for args in "lata_policja=20" "--json lata_policja=20" "--projekcja lata_policja=20" "--help" "--version" \
            "--szczegoly lata_policja=20"; do
  # shellcheck disable=SC2086
  "$cli" $args > /dev/full 2> "$work/err"; status=$?
  expect "/dev/full: $args" 4 "$full"
done
"$cli" --batch < "$work/batch.jsonl" > /dev/full 2> "$work/err"; status=$?
expect "/dev/full: --batch" 4 "$full"
"$cli" --batch --format csv < "$work/batch.csv" > /dev/full 2> "$work/err"; status=$?
expect "/dev/full: --batch --format csv" 4 "$full"
"$cli" lata_policja=20 >&- 2> "$work/err"; status=$?
expect "closed standard output" 4 "standardowe wyjście: strumień jest zamknięty"

# A reader that stops early: quiet, status 5, whether or not SIGPIPE is ignored.
"$cli" --batch < "$work/batch.jsonl" 2> "$work/err" | true; status=${PIPESTATUS[0]}
expect "closed pipe: --batch | true" 5 ""
"$cli" --batch --format csv < "$work/batch.csv" 2> "$work/err" | head -c 10 > /dev/null; status=${PIPESTATUS[0]}
expect "closed pipe: --batch --format csv | head -c 10" 5 ""
(trap '' PIPE; "$cli" --batch < "$work/batch.jsonl" 2> "$work/err" | head -1 > /dev/null; exit "${PIPESTATUS[0]}"); status=$?
expect "SIGPIPE ignored: --batch | head -1" 5 ""

for format in json csv; do
  "$cli" --batch --format $format < "$work" > /dev/null 2> "$work/err"; status=$?
  expect "directory as input ($format)" 3 "nie można czytać standardowego wejścia: to jest folder"
  "$cli" --batch --format $format <&- > /dev/null 2> "$work/err"; status=$?
  expect "closed standard input ($format)" 3 "nie można czytać standardowego wejścia: strumień jest zamknięty"
done

# Charts: written whole or not at all, and the reason named.
chart="$work/emerytura.svg"
"$cli" --projekcja --wykres "$chart" dochod_brutto=4000 lata_policja=27 > /dev/null 2> "$work/err"; status=$?
expect "chart written" 0 ""
grep -q '</svg>' "$chart" || { echo "FAIL chart written: no complete SVG"; failures=$((failures + 1)); }
cp "$chart" "$work/before.svg"
"$cli" --projekcja --wykres "$chart" dochod_brutto=4000 lata_policja=20 lata_cywil=x > /dev/null 2> "$work/err"
status=$?
expect "no chart on a calculation error" 1 "wykresu \".*emerytura.svg\" nie zapisano"
cmp -s "$chart" "$work/before.svg" || { echo "FAIL the older chart was changed"; failures=$((failures + 1)); }
"$cli" --projekcja --wykres "$work" lata_policja=20 > /dev/null 2> "$work/err"; status=$?
expect "chart to a directory" 4 "nie można zapisać wykresu do \"$work\": .*to jest folder"
"$cli" --projekcja --wykres "$work/nope/w.svg" lata_policja=20 > /dev/null 2> "$work/err"; status=$?
expect "chart in a missing folder" 4 "wykresu do \"$work/nope/w.svg\": .*nie ma takiego pliku ani folderu"
"$cli" --projekcja --wykres /proc/w.svg lata_policja=20 > /dev/null 2> "$work/err"; status=$?
expect "chart in a folder that takes no files" 4 "nie można zapisać wykresu do \"/proc/w.svg\": "
if [ "$(id -u)" != 0 ]; then
  mkdir "$work/ro" && chmod a-w "$work/ro"
  "$cli" --projekcja --wykres "$work/ro/w.svg" lata_policja=20 > /dev/null 2> "$work/err"; status=$?
  expect "chart in a read-only folder" 4 "wykresu do \"$work/ro/w.svg\": .*brak uprawnień"
fi
leftovers=$(find "$work" -name '.*.svg.*' | wc -l)
[ "$leftovers" = 0 ] || { echo "FAIL $leftovers temporary chart files left"; failures=$((failures + 1)); }

[ $failures = 0 ] && echo "all cases passed" || echo "$failures cases failed"
[ $failures = 0 ]
