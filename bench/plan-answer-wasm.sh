#!/usr/bin/env bash
# The page's "Kiedy odejść?" answer for one officer in WebAssembly (the
# page's module under node, bench/web/plan-answer.js): medians with their
# spread over interleaved rounds, at the 60- and 240-month horizons, with and
# without earnings after leaving. Given other build folders (a build before a
# change), they run in the same rounds, side by side. Figures only.
#   bench/plan-answer-wasm.sh [BIN_FOLDER...]   (default build-web/bin, built by scripts/web-build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  scripts/web-build.sh wiekola-page > /dev/null
  folders=(build-web/bin)
fi
export NODE_PATH=/usr/share/nodejs
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
node --no-warnings bench/web/plan-answer.js "${folders[@]}"
