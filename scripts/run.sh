#!/usr/bin/env bash
# Builds and opens the window. Without a display (a server, CI) it runs the
# example (4000 gross pay, 20 years of service) on a virtual X server instead
# and saves a screenshot of the window to wiekola.png.
#   scripts/run.sh --windows   the same for the Windows build under Wine
#                              (the screenshot: wiekola-windows.png)
#   scripts/run.sh --web       builds the page and serves it on 127.0.0.1
#                              (PORT, default 8080); without a display it takes
#                              a desktop and a phone screenshot in headless
#                              Chromium instead (wiekola-web.png, wiekola-web-plan.png,
#                              wiekola-web-plan-months.png, wiekola-web-phone.png,
#                              wiekola-web-phone-answer.png, wiekola-web-phone-plan.png,
#                              wiekola-web-phone-plan-months.png); WIEKOLA_BROWSER=firefox or
#                              webkit takes them in that engine (wiekola-web-firefox.png, …)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
  scripts/web-build.sh
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "The page: http://127.0.0.1:${PORT:-8080}/ (Ctrl+C stops the server)"
    exec python3 scripts/serve-site.py "${PORT:-8080}" build-web/site
  fi
  echo "No display here: taking a desktop and a phone screenshot of the page in headless ${WIEKOLA_BROWSER:-chromium}."
  case "${WIEKOLA_BROWSER:-chromium}" in
    firefox) scripts/install-deps.sh firefox-esr ;;
    webkit) scripts/install-deps.sh webkit2gtk-driver xvfb locales ;;
    *) scripts/install-deps.sh chromium ;;
  esac
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  node tests/web/screenshots.js build-web/site "$PWD"
  exit 0
fi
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
