#!/usr/bin/env bash
# Builds the WebAssembly module of the page and the tool (emscripten, into
# build-web/) and puts the page's static files together in build-web/site/.
#   scripts/web-build.sh [TARGET...]   only these targets, no site
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh emscripten nodejs librsvg2-bin
export NODE_PATH=/usr/share/nodejs  # Debian's node finds its packaged modules here
[ -f build-web/CMakeCache.txt ] || cmake --preset web -G Ninja
if [ $# -gt 0 ]; then
  cmake --build --preset web --target "$@"
  exit 0
fi
cmake --build --preset web

site=build-web/site
rm -rf "$site"
mkdir -p "$site/icons"
cp web/*.html web/*.css web/*.js web/*.webmanifest "$site/"
cp build-web/bin/wiekola.js build-web/bin/wiekola.wasm build-web/bin/wiekola-batch.js build-web/bin/wiekola-batch.wasm \
  "$site/"
cp assets/wiekola.svg "$site/icons/"
for size in 192 512; do
  rsvg-convert -w $size -h $size assets/wiekola.svg -o "$site/icons/wiekola-$size.png"
done
# The page's policy as HTTP headers for static hosts that read a _headers
# file (Netlify, Cloudflare Pages): unlike the <meta> tag, they reach the
# workers too. The policy itself is written once, in index.html. The files
# keep their names from build to build, so a browser checks each with the
# host before it uses it (a short reply when it has not changed): a host's
# guess at a lifetime would run an old build's script beside a new page. A
# return visit meets the network for none of them: the offline cache (sw.js)
# serves them.
csp=$(sed -n 's/.*http-equiv="Content-Security-Policy" content="\([^"]*\)".*/\1/p' web/index.html)
[ -n "$csp" ] || { echo "no Content-Security-Policy in web/index.html"; exit 1; }
cat > "$site/_headers" << EOF
/*
  Content-Security-Policy: $csp; frame-ancestors 'none'
  Referrer-Policy: no-referrer
  X-Content-Type-Options: nosniff
  Cache-Control: no-cache
EOF
# The offline cache is named by the files it holds: a new build replaces it.
# The page names its build and the program's version (on a printout); its
# script and its worker carry the build too, and meet no file of another.
build=$(cat "$site"/*.* | sha256sum | cut -c1-16)
version=$(sed -n 's/^project(wiekola VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt's project()"; exit 1; }
sed -i "s/@BUILD@/$build/" "$site/sw.js" "$site/index.html" "$site/app.js" "$site/worker.js"
sed -i "s/@VERSION@/$version/" "$site/index.html"
echo "The page: $site (build $build)"
