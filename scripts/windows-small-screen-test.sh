#!/usr/bin/env bash
# The window at 192 pixels per inch on screens smaller than it is at that
# resolution (1280 × 1024 and 1366 × 768), under Wine: each screen an Xvfb
# display of its own, in a Wine prefix of its own set to that resolution.
# The window must come out as its design at a smaller scale within the work
# area, every control in reach of a click. Run by scripts/windows-test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
for screen in 1280x1024 1366x768; do
  echo "== 192 pixels per inch on $screen"
  WINEPREFIX=$PWD/build-windows/wineprefix-192 XVFB_SCREEN=$screen bash -c '
    source scripts/windows-env.sh
    unset DISPLAY
    wine_stop
    virtual_display
    trap "wine_stop; virtual_display_stop" EXIT
    wine_warm
    "$WINE64" reg add "HKCU\Control Panel\Desktop" /v LogPixels /t REG_DWORD /d 192 /f > /dev/null 2>&1
    wine_stop  # the resolution is read when Wine starts
    WIEKOLA_TEST_SMALL_SCREEN=1 "$WINE64" build-windows/bin/form_behaviour_test.exe \
      --gtest_filter="*FitsItsScreen*:*WorkArea*:*ClicksShow*" --gtest_brief=1' || status=1
done
exit $status
