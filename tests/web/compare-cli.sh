#!/usr/bin/env bash
# Runs every case of cli_cases.txt with the native tool and with its
# WebAssembly build under node and compares what they write and return. A
# case's words are read by the shell: redirections such as >&- (a closed
# standard output) and commands after ; are part of the case, with $work a
# folder of its own.
#   compare-cli.sh NATIVE_TOOL
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
native=$1
# The launcher, as a user runs it: it tells the tool of closed streams.
web_cli="$here/../../scripts/web-cli.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
count=0
# The two sides' output, errors and status of one run compared; `what` names it.
compare_sides() {
  local what=$1 part
  count=$((count + 1))
  for part in out err status; do
    if ! cmp -s "$work/native.$part" "$work/web.$part"; then
      echo "DIFFERENT ($part): $what"
      diff "$work/native.$part" "$work/web.$part" | head -10
      failed=1
    fi
  done
}
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \#* ]] && continue
  args=${line%% <<< *}
  input=""
  [[ "$line" == *" <<< "* ]] && input=${line#* <<< }
  for locale in C.UTF-8 pl_PL.UTF-8; do
    for side in native web; do
      tool=("$native")
      [ $side = web ] && tool=(sh "$web_cli")
      # the case's words, as a shell reads them
      eval "printf '%b' \"\$input\" | LC_ALL=$locale \"\${tool[@]}\" $args" \
        > "$work/$side.out" 2> "$work/$side.err"
      echo $? > "$work/$side.status"
    done
    compare_sides "$locale: $line"
  done
done < "$here/cli_cases.txt"
# Inputs too long for a case's line: a line past the longest a batch reads,
# in both formats, after a row that is answered.
long=$(head -c 200000 /dev/zero | tr '\0' x)
printf 'lata_policja;uwagi\n20;a\n20;%s\n20;b\n' "$long" > "$work/long.csv"
printf '{"lata_policja":"20"}\n{"lata_policja":"%s"}\n' "$long" > "$work/long.jsonl"
for input in long.csv long.jsonl; do
  format=csv
  [ "$input" = long.jsonl ] && format=json
  "$native" --batch --format $format < "$work/$input" > "$work/native.out" 2> "$work/native.err"
  echo $? > "$work/native.status"
  sh "$web_cli" --batch --format $format < "$work/$input" > "$work/web.out" 2> "$work/web.err"
  echo $? > "$work/web.status"
  compare_sides "a line of 200 000 bytes in $input"
done
[ $failed -eq 0 ] && echo "== $count runs: the same output, errors and status from the native tool and WebAssembly"
exit $failed
