#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-benchmark.sh || echo "No release build of Google Benchmark: the benchmarks use Debian's library"
[ -f build/CMakeCache.txt ] || cmake --preset default -G Ninja
cmake --build --preset default
