#!/usr/bin/env bash
# Builds and opens the window. Without a display (a server, CI) it runs the
# example (4000 gross pay, 20 years of service) on a virtual X server instead
# and saves a screenshot of the window to wiekola.png.
#   scripts/run.sh --windows   the same for the Windows build under Wine
#                              (the screenshot: wiekola-windows.png)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --windows ]; then
  scripts/windows-build.sh --target wiekola wiekola-screenshot
  source scripts/windows-env.sh
  polish_locale
  wine_stop  # a running server may be bound to another display
  if [ -n "${DISPLAY:-}" ]; then
    exec "$WINE64" build-windows/bin/wiekola.exe
  fi
  echo "No display here: running the example under Wine on a virtual X server and saving a screenshot."
  shot="$PWD/wiekola-windows.png"
  virtual_display
  "$WINE64" build-windows/bin/wiekola-screenshot.exe "Z:${shot//\//\\}"
  wine_stop
  virtual_display_stop
  echo "$shot"
  exit 0
fi
scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/wiekola
fi
echo "No display here: running the example on a virtual X server (Xvfb) and saving a screenshot."
shot="$PWD/wiekola.png"
xvfb-run -a -s "-screen 0 1024x768x24" build/bin/wiekola-screenshot "$shot"
echo "$shot"
