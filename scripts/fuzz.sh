#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a bounded
# time, default 60 seconds, starting from its corpus in fuzz/corpus/. New
# inputs go to build-fuzz/runs/, never into the repository; a failing input is
# left in build-fuzz/artifacts/ (keep it in fuzz/corpus/ once fixed).
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-14 libclang-rt-14-dev

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read write click csv)

[ -f build-fuzz/CMakeCache.txt ] || cmake --preset fuzz -G Ninja > /dev/null
cmake --build --preset fuzz
mkdir -p build-fuzz/artifacts

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/runs/$t"
  log="build-fuzz/runs/$t.log"
  dict=()
  case $t in
    write) ;;
    csv) dict=(-dict=fuzz/csv.dict) ;;
    *) dict=(-dict=fuzz/read.dict) ;;
  esac
  if build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 "${dict[@]}" \
      -artifact_prefix=build-fuzz/artifacts/ "build-fuzz/runs/$t" "fuzz/corpus/$t" > "$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$t: $runs executions in ${seconds} s, no failure"
  else
    tail -40 "$log"
    echo "FAILED: fuzz_$t (the input is in build-fuzz/artifacts/)"
    status=1
  fi
done
exit $status
