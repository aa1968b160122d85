#!/usr/bin/env bash
# Builds and runs the long-paste measurement of the window's entry fields,
# headless: paste time, processor use while focused, click time and memory.
#   scripts/long-paste-figures.sh [characters] [pastes]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset default -G Ninja > /dev/null
cmake --build build --target long_paste_figures > /dev/null
QT_QPA_PLATFORM=offscreen build/bin/long_paste_figures "$@"
