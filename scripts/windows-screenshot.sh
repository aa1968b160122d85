#!/usr/bin/env bash
# The Windows window's screenshot under Wine at a resolution and on a screen
# of a size: scripts/windows-screenshot.sh DPI WIDTHxHEIGHT OUTPUT.png, e.g.
# 192 1280x1024 build-windows/shot-192-1280x1024.png. The build must be there
# (scripts/windows-build.sh --target wiekola-screenshot). A Wine prefix of its
# own, so that the tests' prefixes keep their resolutions.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 3 ] || { echo "usage: $0 DPI WIDTHxHEIGHT OUTPUT.png" >&2; exit 2; }
dpi=$1
output=$(realpath -m "$3")
export WINEPREFIX=$PWD/build-windows/wineprefix-screenshot
export XVFB_SCREEN=$2
source scripts/windows-env.sh
unset DISPLAY  # a display of its own, of that size
wine_stop
virtual_display
trap 'wine_stop; virtual_display_stop' EXIT
wine_warm
"$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null 2>&1
wine_stop  # the resolution is read when Wine starts
polish_locale
"$WINE64" build-windows/bin/wiekola-screenshot.exe "Z:${output//\//\\}"
echo "$output"
