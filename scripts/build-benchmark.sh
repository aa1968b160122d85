#!/usr/bin/env bash
# Builds Google Benchmark for release from Debian's source package and installs
# it into /opt/wiekola-benchmark (or PREFIX), where bench/ looks first.
# Debian's library package is built without NDEBUG, so every run warns
# "Library was built as DEBUG" and its own checks stay in the timing loop.
# The source comes through apt from the same Debian archive as the packages,
# with a private source list: the system's apt configuration is not changed.
# Does nothing when PREFIX already holds a build.
#   scripts/build-benchmark.sh [PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/opt/wiekola-benchmark}
[ -f "$prefix/lib/cmake/benchmark/benchmarkConfig.cmake" ] && exit 0
scripts/install-deps.sh dpkg-dev

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. /etc/os-release
mkdir -p "$work/lists/partial"
echo "deb-src http://deb.debian.org/debian ${VERSION_CODENAME:-bookworm} main" >"$work/sources.list"
apt_options=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o Dir::State::Lists="$work/lists" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -qq
# The version Debian's library package has, so both are the same code.
version=$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || true)
(cd "$work" && apt-get "${apt_options[@]}" source -qq "benchmark${version:+=$version}")
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'benchmark-*')
upstream=${source_dir##*/benchmark-}

# As debian/rules configures it, but for release and as a static library.
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIT_VERSION="$upstream" \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_USE_BUNDLED_GTEST=OFF \
  -DBENCHMARK_INSTALL_DOCS=OFF -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$work/build"
"${sudo[@]}" cmake --install "$work/build" >/dev/null
echo "Google Benchmark $upstream (release) installed into $prefix"
