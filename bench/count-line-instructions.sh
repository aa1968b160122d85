#!/usr/bin/env bash
# Instructions per batch line of wiekola-cli --batch --jobs 1, counted by
# callgrind (stable on a shared machine where times are not): JSON Lines and
# CSV, on generated officers (bench/generate-batch.py) in two mixes: as
# generated (about a third under 15 years, rows that take the window's short
# road) and --served (every row 15 years or more). Each figure is the
# difference between runs of N2 and N1 lines divided by N2 - N1, so start-up
# and the header do not count.
#   bench/count-line-instructions.sh [TOOL]     (default build/bin/wiekola-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/bin/wiekola-cli}
[ -x "$tool" ] || { echo "no $tool: cmake --build build --target wiekola-cli" >&2; exit 2; }
scripts/install-deps.sh valgrind

n1=2000
n2=12000
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The generated pay is in the Polish form; the no-break space as its UTF-8
# bytes, whatever the shell's locale.
polish=(--decimal , --thousands "$(printf '\xc2\xa0')")

collected() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$tool" --batch --jobs 1 "${polish[@]}" "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-24s %12s\n' format mix "instr/line"
for format in json csv; do
  for mix in generated served; do
    extra=()
    [ $mix = served ] && extra=(--served)
    for n in $n1 $n2; do
      python3 bench/generate-batch.py $format $n 7 "${extra[@]}" > "$dir/$n"
    done
    args=()
    [ $format = csv ] && args=(--format csv)
    a=$(collected "${args[@]}" < "$dir/$n1")
    b=$(collected "${args[@]}" < "$dir/$n2")
    under=$(python3 - "$format" "$dir/$n2" <<'PY'
import csv, json, sys
fmt, path = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as f:
    rows = list(csv.DictReader(f, delimiter=";")) if fmt == "csv" else [json.loads(l) for l in f if l.strip()]
under = sum(1 for r in rows if int(r.get("lata_policja", "0") or 0) < 15)
print(f"{100 * under / len(rows):.1f} % under 15")
PY
)
    printf '%-6s %-24s %12d\n' $format "$mix ($under)" $(((b - a) / (n2 - n1)))
  done
done
