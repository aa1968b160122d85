#!/usr/bin/env bash
# Cross-builds Wiekola for 64-bit Windows with MinGW-w64 into build-windows/
# (preset "windows"): the programs in build-windows/bin/*.exe, the tests beside
# them. CLI11's and nlohmann-json's headers and GoogleTest built for Windows
# are staged in build-windows/stage, the only place besides MinGW's own root
# the cross compiler looks for headers and libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 googletest \
  libcli11-dev nlohmann-json3-dev locales xvfb xauth

stage=$PWD/build-windows/stage
toolchain=$PWD/cmake/x86_64-w64-mingw32.cmake
if [ ! -f "$stage/share/cmake/CLI11/CLI11Config.cmake" ]; then
  mkdir -p "$stage/include" "$stage/share/cmake"
  cp -r /usr/include/CLI /usr/include/nlohmann "$stage/include/"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$stage/share/cmake/"
fi
if [ ! -f "$stage/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B build-windows/googletest -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$stage" -DBUILD_GMOCK=OFF
  cmake --build build-windows/googletest
  cmake --install build-windows/googletest > /dev/null
fi

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build-windows/CMakeCache.txt ] || cmake --preset windows -G Ninja "${launcher[@]}"
cmake --build --preset windows "$@"
