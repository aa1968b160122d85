#!/usr/bin/env bash
# The page as a phone loads it (bench/web/lighthouse/run.js): Lighthouse's
# mobile preset in Debian's headless Chromium against the site served with
# its _headers, then the same phone applied to fresh pages (a slow 4G network
# and a CPU four times slower): the window shown, and the first answer after
# the window's button. Medians of RUNS runs with their range. Figures only;
# nothing is asserted.
#   bench/lighthouse.sh [RUNS]   (default 3; PHONE_PAGES fresh pages a run, default 5;
#                                REPORTS=FOLDER keeps the whole reports)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
scripts/install-deps.sh nodejs chromium
scripts/web-build.sh > /dev/null
# Lighthouse as pinned in its lock file
(cd bench/web/lighthouse && npm ci --no-audit --no-fund --loglevel=error)
node bench/web/lighthouse/run.js build-web/site "$runs"
