#!/usr/bin/env bash
# The batch's input as it comes: a line without an end (/dev/zero) under a
# memory limit stops with status 3 and the line named, the rows before it
# answered; a writer that pauses after a row gets that row's answer before
# it writes the next, in both formats and on one or several jobs. Nothing
# here is timed: the answer is waited for up to 10 s, and only its arrival
# before the input ends is checked.
#   stream_input.sh path/to/wiekola-cli
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

too_long='wiersz %s jest dłuższy niż 131 068 bajtów'
# 300 MB of address space: more than the tool needs, far less than the input.
# A sanitizer's shadow memory alone needs more: there only the stop is checked.
limit_memory() {
  grep -qa -e __asan_init -e __tsan_init "$cli" || ulimit -v 300000
}
for format in json csv; do
  for jobs in 1 3; do
    name="/dev/zero, $format, --jobs $jobs"
    (limit_memory; exec "$cli" --batch --format $format --jobs $jobs < /dev/zero > "$work/out" 2> "$work/err")
    status=$?
    # shellcheck disable=SC2059
    if [ $status != 3 ] || ! grep -q "$(printf "$too_long" 1)" "$work/err"; then
      fail "$name: status $status, stderr: $(head -c 300 "$work/err")"
    else
      echo "ok   $name"
    fi
  done
  name="rows, then a line without an end, $format"
  if [ $format = csv ]; then rows='lata_policja\n20\n21\n'; answers=3; else rows='{"lata_policja":"20"}\n\n{"lata_policja":"21"}\n'; answers=2; fi
  # shellcheck disable=SC2059
  (limit_memory; { printf "$rows"; head -c 100000000 /dev/zero; } | "$cli" --batch --format $format --jobs 2 \
     > "$work/out" 2> "$work/err"); status=$?
  # shellcheck disable=SC2059
  if [ $status != 3 ] || ! grep -q "$(printf "$too_long" 4)" "$work/err" || [ "$(wc -l < "$work/out")" != $answers ]; then
    fail "$name: status $status, $(wc -l < "$work/out") lines out, stderr: $(head -c 300 "$work/err")"
  else
    echo "ok   $name"
  fi
done

# slow_writer NAME FORMAT JOBS FIRST SECOND LINES: FIRST written, then up to
# 10 s for LINES output lines, then SECOND and the end of the input.
slow_writer() {
  local name=$1 format=$2 jobs=$3 first=$4 second=$5 lines=$6 got status
  rm -f "$work/in"
  mkfifo "$work/in"
  "$cli" --batch --format "$format" --jobs "$jobs" < "$work/in" > "$work/out" 2> "$work/err" &
  local pid=$!
  exec 7> "$work/in"
  # shellcheck disable=SC2059
  printf "$first" >&7
  for _ in $(seq 100); do
    [ "$(wc -l < "$work/out")" -ge "$lines" ] && break
    sleep 0.1
  done
  got=$(wc -l < "$work/out")
  # shellcheck disable=SC2059
  printf "$second" >&7
  exec 7>&-
  wait $pid
  status=$?
  if [ "$got" -lt "$lines" ]; then
    fail "$name: $got lines out before the input went on, expected $lines"
  elif [ $status != 0 ] || [ "$(wc -l < "$work/out")" != $((lines + 1)) ]; then
    fail "$name: status $status, $(wc -l < "$work/out") lines out in the end; stderr: $(cat "$work/err")"
  else
    echo "ok   $name"
  fi
}
for jobs in 1 4; do
  slow_writer "slow writer, JSON Lines, --jobs $jobs" json $jobs '{"lata_policja":"20"}\n' '{"lata_policja":"21"}\n' 1
  slow_writer "slow writer, CSV, --jobs $jobs" csv $jobs 'nazwisko;lata_policja\nA;20\n' 'B;21\n' 2
  slow_writer "slow writer, CSV with CR LF, --jobs $jobs" csv $jobs 'lata_policja\r\n20\r\n\r\n' '21\r\n' 2
done

[ $failures -eq 0 ] || { echo "$failures failed"; exit 1; }
