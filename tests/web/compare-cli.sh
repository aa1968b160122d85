#!/usr/bin/env bash
# Runs every case of cli_cases.txt with the native tool and with its
# WebAssembly build under node and compares what they write and return.
#   compare-cli.sh NATIVE_TOOL
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
native=$1
# node itself, not scripts/web-cli.sh: bash would warn of a locale this
# machine has not generated, which Qt and node read by name all the same.
web_js="$here/../../build-web/bin/wiekola-cli.js"
export NODE_PATH=/usr/share/nodejs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
count=0
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \#* ]] && continue
  args=${line%% <<< *}
  input=""
  [[ "$line" == *" <<< "* ]] && input=${line#* <<< }
  for locale in C.UTF-8 pl_PL.UTF-8; do
    for side in native web; do
      tool=("$native")
      [ $side = web ] && tool=(node --no-experimental-fetch "$web_js")
      # the case's words, as a shell reads them
      eval "printf '%b' \"\$input\" | LC_ALL=$locale \"\${tool[@]}\" $args" \
        > "$work/$side.out" 2> "$work/$side.err"
      echo $? > "$work/$side.status"
    done
    count=$((count + 1))
    for part in out err status; do
      if ! cmp -s "$work/native.$part" "$work/web.$part"; then
        echo "DIFFERENT ($locale, $part): $line"
        diff "$work/native.$part" "$work/web.$part" | head -10
        failed=1
      fi
    done
  done
done < "$here/cli_cases.txt"
[ $failed -eq 0 ] && echo "== $count runs: the same output, errors and status from the native tool and WebAssembly"
exit $failed
