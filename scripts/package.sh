#!/usr/bin/env bash
# Builds the Debian package build-pkg/wiekola_<version>_<arch>.deb: the two
# programs only, with Debian's hardening flags; CPack strips them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-pkg -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DWIEKOLA_BUILD_TESTS=OFF -DWIEKOLA_BUILD_BENCH=OFF
cmake --build build-pkg
rm -f build-pkg/wiekola_*.deb
(cd build-pkg && cpack -G DEB)
