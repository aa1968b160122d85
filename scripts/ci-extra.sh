#!/usr/bin/env bash
# The checks CI runs after the ordinary tests: every test under AddressSanitizer
# and UndefinedBehaviorSanitizer, the batch tests under ThreadSanitizer, each
# fuzz target for a bounded time, and the core on aarch64 under qemu compared
# with x86-64, the Windows build with its tests under Wine, and the WebAssembly
# build with the page's tests in headless Chromium, Firefox and WebKit. Each step's time is shown.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/step.sh
step "tests under sanitizers" scripts/test-asan.sh
step "batch tests under ThreadSanitizer" scripts/test-tsan.sh
step "fuzz targets, ${FUZZ_SECONDS:-60} s each" scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
step "aarch64 against x86-64" scripts/cross-aarch64.sh
step "Windows build and its tests under Wine" scripts/windows-test.sh
step "WebAssembly build and the page in headless Chromium, Firefox and WebKit" scripts/web-test.sh
