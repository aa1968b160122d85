#!/usr/bin/env bash
# Builds and starts the program on the example: 4000 gross pay, 20 years of service.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/wiekola-cli dochod_brutto=4000 lata_policja=20 "$@"
