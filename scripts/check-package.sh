#!/usr/bin/env bash
# Builds the Debian package and checks it as shipped: the desktop entry and the
# AppStream metadata validate, lintian finds no error, and the package
# installs, runs wiekola-cli from the PATH and removes without a trace.
# Installs into the system, so it needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh desktop-file-utils appstream lintian dpkg-dev file
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

fail() { echo "check-package: $*" >&2; exit 1; }
installed() { dpkg-query -W -f='${Status}' wiekola 2>/dev/null | grep -q "install ok installed"; }

scripts/package.sh
debs=(build-pkg/wiekola_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, found: ${debs[*]}"
deb=$PWD/${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "== $deb: $(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

# The metadata as the package ships it.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
id=pl.wiekola.Wiekola
desktop=$tree/usr/share/applications/$id.desktop
report=$(desktop-file-validate "$desktop") || fail "desktop-file-validate: $report"
if grep -E "error:|warning:" <<<"$report"; then fail "desktop-file-validate found problems"; fi
[ -n "$report" ] && echo "$report"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's Icon is not $id"
for icon in 32x32/apps/$id.png 64x64/apps/$id.png 96x96/apps/$id.png scalable/apps/$id.svg; do
  [ -f "$tree/usr/share/icons/hicolor/$icon" ] || fail "missing icon $icon"
done
appstreamcli validate --no-net "$tree/usr/share/metainfo/$id.metainfo.xml"

lintian --fail-on error --display-info "$deb"

# Install, run from the PATH, remove.
if installed; then
  echo "wiekola is already installed; removing it first"
  "${sudo[@]}" apt-get remove -y -qq wiekola
fi
trap 'rm -rf "$tree"; if installed; then "${sudo[@]}" apt-get remove -y -qq wiekola; fi' EXIT
"${sudo[@]}" apt-get install -y -qq "$deb" || {
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "$deb"
}
installed || fail "the package did not install"
mapfile -t files < <(dpkg -L wiekola | while read -r f; do [ -d "$f" ] || echo "$f"; done)

[ "$(command -v wiekola-cli)" = /usr/bin/wiekola-cli ] || fail "wiekola-cli is not /usr/bin/wiekola-cli on the PATH"
[ "$(command -v wiekola)" = /usr/bin/wiekola ] || fail "wiekola is not /usr/bin/wiekola on the PATH"
for program in /usr/bin/wiekola /usr/bin/wiekola-cli; do
  if ldd "$program" | grep "not found"; then fail "$program misses a library"; fi
done
[ "$(cd / && wiekola-cli --version)" = "wiekola-cli $version" ] || fail "wiekola-cli --version is not $version"
expected='Podstawa (z 13-stką i ew. podwyżką): 4,333.33
Wysługa w procentach: 53.00
Wiekola brutto: 2,296.67
Kasa chorych: 206.70
Podatek dochodowy: 211.00
WIEKOLA NA RĘKĘ: 1,878.97'
actual=$(cd / && LC_ALL=C wiekola-cli dochod_brutto=4000 lata_policja=20) || fail "wiekola-cli exited with $?"
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  fail "wiekola-cli printed other figures"
fi
echo "$actual"

"${sudo[@]}" apt-get remove -y -qq wiekola
! installed || fail "the package is still installed"
for f in "${files[@]}"; do
  [ ! -e "$f" ] || fail "$f is left after removal"
done
! command -v wiekola-cli >/dev/null || fail "wiekola-cli is still on the PATH"
echo "check-package: ${#files[@]} files installed and removed; all checks passed"
