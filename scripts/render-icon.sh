#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG source (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets"
for size in 32 64 96; do
  rsvg-convert -w "$size" -h "$size" wiekola.svg -o "wiekola-$size.png"
done
