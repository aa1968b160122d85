#!/usr/bin/env bash
# Cross-builds the calculation core and its tests for aarch64, where long double
# is not the x87 format, and runs them under qemu-user: the core's table tests,
# the slow references with every fuzz corpus input, and a table of generated
# clicks that must match the x86-64 one byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user googletest

clicks=${CLICKS:-5000}
cross=build-aarch64
host=build-host
toolchain=$PWD/cmake/aarch64-linux-gnu.cmake
core_only=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIEKOLA_BUILD_GUI=OFF -DWIEKOLA_BUILD_CLI=OFF
           -DWIEKOLA_BUILD_BENCH=OFF)
targets=(calc_test slow_reference_test fuzz_read_replay fuzz_write_replay fuzz_click_replay click_table)

# GoogleTest from the source Debian ships, cross-built once.
if [ ! -f $cross/googletest/install/lib/cmake/GTest/GTestConfig.cmake ]; then
  cmake -S /usr/src/googletest -B $cross/googletest/build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$PWD/$cross/googletest/install" -DBUILD_GMOCK=OFF
  cmake --build $cross/googletest/build
  cmake --install $cross/googletest/build > /dev/null
fi

[ -f $cross/core/CMakeCache.txt ] || cmake -S . -B $cross/core "${core_only[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DGTest_DIR="$PWD/$cross/googletest/install/lib/cmake/GTest"
cmake --build $cross/core --target "${targets[@]}"
[ -f $host/CMakeCache.txt ] || cmake -S . -B $host "${core_only[@]}"
cmake --build $host --target click_table

run() { qemu-aarch64 -L /usr/aarch64-linux-gnu "$@"; }
check() {
  local name=$1 out
  shift
  if ! out=$(run "$@" 2>&1); then
    echo "$out" | tail -40
    echo "FAILED on aarch64: $name"
    exit 1
  fi
  echo "== on aarch64, $name: $(echo "$out" | tail -1)"
}
check "the core's table tests" $cross/core/bin/calc_test --gtest_brief=1
check "the slow references" $cross/core/bin/slow_reference_test --gtest_brief=1
for corpus in read write click; do
  check "the $corpus corpus" $cross/core/bin/fuzz_${corpus}_replay fuzz/corpus/$corpus
done

run $cross/core/bin/click_table "$clicks" > $cross/clicks-aarch64.txt
$host/bin/click_table "$clicks" > $cross/clicks-x86-64.txt
if ! diff -q $cross/clicks-x86-64.txt $cross/clicks-aarch64.txt > /dev/null; then
  diff $cross/clicks-x86-64.txt $cross/clicks-aarch64.txt | head -20
  echo "FAILED: the generated clicks differ between x86-64 and aarch64"
  exit 1
fi
echo "== $clicks generated clicks: the same steps, texts and errors on x86-64 and aarch64"
