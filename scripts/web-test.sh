#!/usr/bin/env bash
# The browser's checks: the WebAssembly build against the native one (5000
# generated clicks, a table of the tool's cases), then the page's tests in
# each engine, Debian's own builds, headless: Chromium (playwright-core),
# Firefox ESR (WebDriver BiDi, puppeteer-core) and WebKitGTK's MiniBrowser
# (WebDriver classic, WebKitWebDriver, on Xvfb). The same test files in each,
# one engine a run (tests/web/browser.js). Each step's time is shown.
#   WIEKOLA_BROWSERS="chromium firefox webkit"   the engines, in this order
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh emscripten nodejs chromium firefox-esr webkit2gtk-driver libgl1-mesa-dri xvfb locales poppler-utils librsvg2-bin

source scripts/step.sh

native_tools() {
  [ -f build/CMakeCache.txt ] || cmake --preset default -G Ninja
  cmake --build --preset default --target wiekola-cli click_table form_table
}
clicks() {
  local count=${CLICKS:-5000}
  build/bin/click_table "$count" > build-web/clicks-x86-64.txt
  NODE_PATH=/usr/share/nodejs node --no-experimental-fetch build-web/bin/click_table.js "$count" \
    > build-web/clicks-wasm32.txt
  if ! cmp -s build-web/clicks-x86-64.txt build-web/clicks-wasm32.txt; then
    diff build-web/clicks-x86-64.txt build-web/clicks-wasm32.txt | head -20
    echo "FAILED: the generated clicks differ between x86-64 and WebAssembly"
    return 1
  fi
  echo "== $count generated clicks: the same steps, texts and errors on x86-64 and WebAssembly"
}
# One test file at a time (each starts its own browser, as node --test does);
# a file that fails is run once more and said so: the engines' drivers
# (WebDriver BiDi, WebKitWebDriver) now and then lose a session on a loaded
# machine. A file that fails twice fails the step.
page_tests() {
  local engine=$1 file failed=() again=()
  for file in tests/web/*.test.js; do
    WIEKOLA_BROWSER=$engine node --test "$file" || failed+=("$file")
  done
  for file in "${failed[@]}"; do
    echo "== $engine: $file failed; run once more"
    WIEKOLA_BROWSER=$engine node --test "$file" || again+=("$file")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "== $engine: failed at first: ${failed[*]}; failed again: ${again[*]:-none}"
  fi
  [ ${#again[@]} -eq 0 ]
}

step "WebAssembly build and the page" scripts/web-build.sh
step "native tool" native_tools
step "generated clicks, x86-64 against WebAssembly" clicks
step "the tool's cases, native against WebAssembly" tests/web/compare-cli.sh build/bin/wiekola-cli
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
for engine in ${WIEKOLA_BROWSERS:-chromium firefox webkit}; do
  step "the page's tests in headless $engine" page_tests "$engine"
done
