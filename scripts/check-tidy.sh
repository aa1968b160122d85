#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the C++ sources of src/, or
# the files given, with the compile commands of a build folder (default build/).
#   scripts/check-tidy.sh [-p build-dir] [file...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-tidy-14

build=build
if [ "${1:-}" = -p ]; then
  build=$2
  shift 2
fi
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: build first"; exit 2; }
files=("$@")
# A MinGW build: clang parses for Windows, with MinGW's C++ library.
extra=()
if grep -q '^CMAKE_TOOLCHAIN_FILE:.*mingw32' "$build/CMakeCache.txt" 2> /dev/null; then
  cxx=/usr/lib/gcc/x86_64-w64-mingw32/12-posix/include/c++
  extra=(--extra-arg=--target=x86_64-w64-windows-gnu --extra-arg=-isystem"$cxx"
         --extra-arg=-isystem"$cxx/x86_64-w64-mingw32" --extra-arg=-isystem"$cxx/backward")
fi
# By default the sources that build compiles: the Windows-only ones are not
# in a Linux build's compile commands.
[ ${#files[@]} -gt 0 ] || mapfile -t files < <(git ls-files 'src/*.cpp' |
  while read -r f; do grep -q "/$f\"" "$build/compile_commands.json" && echo "$f"; done)
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy-14 -p "$build" --quiet "${extra[@]}"
