#!/usr/bin/env bash
# Renders the icon from its SVG source (needs librsvg2-bin): the PNG sizes the
# Linux window uses, and the Windows icon file with 16 to 256 pixels.
set -euo pipefail
cd "$(dirname "$0")/../assets"
for size in 32 64 96; do
  rsvg-convert -w "$size" -h "$size" wiekola.svg -o "wiekola-$size.png"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sizes=(16 32 48 64 96 256)
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" wiekola.svg -o "$tmp/$size.png"
done
# An .ico file holding PNG images: a directory of entries, then the images.
python3 - "$tmp" "${sizes[@]}" > wiekola.ico <<'PY'
import struct, sys
folder, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
images = [open(f"{folder}/{s}.png", "rb").read() for s in sizes]
out = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, data in zip(sizes, images):
    out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
sys.stdout.buffer.write(out + b"".join(images))
PY
