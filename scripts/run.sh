#!/usr/bin/env bash
# Builds and opens the window. Without a display (a server, CI) it runs the
# example (4000 gross pay, 20 years of service) on a virtual X server instead
# and saves a screenshot of the window to wiekola.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/wiekola
fi
echo "No display here: running the example on a virtual X server (Xvfb) and saving a screenshot."
shot="$PWD/wiekola.png"
xvfb-run -a -s "-screen 0 1024x768x24" build/bin/wiekola-screenshot "$shot"
echo "$shot"
