#!/usr/bin/env bash
# Prints, for each TrueType family Debian packages as a stand-in for the
# design fonts, how far the labels' text widths fall from the widths the form
# gives them (the design fonts' widths), per design font.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh fonts-liberation fonts-dejavu-core fonts-freefont-ttf fonts-wine
scripts/build.sh > /dev/null
QT_QPA_PLATFORM=offscreen build/bin/wiekola-font-widths /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf
