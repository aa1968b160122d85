#!/usr/bin/env bash
# Builds the page and packs its static files into wiekola-web-VERSION.zip,
# ready for any web server (it needs only to serve .wasm as
# application/wasm). Prints the archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh > /dev/null
version=$(sed -n 's/^project(wiekola VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out="$PWD/wiekola-web-$version.zip"
rm -f "$out"
python3 - build-web/site "$out" <<'PY'
import os, sys, zipfile
site, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for folder, _, files in sorted(os.walk(site)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            archive.write(path, os.path.relpath(path, site))
PY
echo "$out"
