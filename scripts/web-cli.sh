#!/usr/bin/env bash
# Runs the WebAssembly build of wiekola-cli under node with the same
# arguments, standard input and output and exit status as the native tool
# (build it with scripts/web-build.sh).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/build-web/bin/wiekola-cli.js" ]; then
  "$root/scripts/web-build.sh" wiekola-cli >&2 || exit 2
fi
# Debian's node finds its packaged modules here; its built-in fetch would take
# the tool's own .wasm file for an address.
export NODE_PATH=/usr/share/nodejs
exec node --no-experimental-fetch "$root/build-web/bin/wiekola-cli.js" "$@"
