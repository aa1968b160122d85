#!/usr/bin/env bash
# The installer's cycle under Wine: a silent install, the installed tool run
# on the example, the shortcuts and the entry in the installed programs
# checked (the prompt's in UTF-8 and in the user's Documents), an uninstall
# refused whole while the window or the tool runs, a silent uninstall, and
# nothing left behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
scripts/windows-package.sh > /dev/null
polish_locale
# `wineserver -w` waits for the server to end: here it must not be persistent.
wine_stop
"$WINE64" cmd /c exit > /dev/null 2>&1 || true

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
setup=build-windows/pkg/wiekola-$version-setup.exe
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wiekola'
dir=$WINEPREFIX/drive_c/Program\ Files/Wiekola
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Wiekola.lnk
fail() { echo "FAILED: $*"; exit 1; }
# A value of the entry, read from an export (UTF-16: reg query would print it
# in the console's code page).
value() {
  local file=build-windows/uninstall-entry.reg
  rm -f "$file"
  "$WINE64" reg export "$key" 'Z:\'"${PWD//\//\\}"'\'"${file//\//\\}" /reg:64 /y > /dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^\"$1\"=\"\\(.*\\)\"$/\\1/p; s/^\"$1\"=dword:/dword:/p"
}

"$WINE64" "$setup" /S
wineserver -w
[ -f "$dir/wiekola.exe" ] && [ -f "$dir/wiekola-cli.exe" ] || fail "the programs are not installed"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
prompt=${shortcut%.lnk}' – wiersz poleceń.lnk'
[ -f "$prompt" ] || fail "no Start menu shortcut to a command prompt with the tool"
[ "$(value DisplayName)" = Wiekola ] || fail "no entry in the installed programs"
[ "$(value DisplayVersion)" = "$version" ] || fail "the entry's version is $(value DisplayVersion)"
[ "$(value Publisher)" = "Zespół Wiekola" ] || fail "the entry's publisher is $(value Publisher)"
[ -n "$(value DisplayIcon)" ] || fail "the entry has no icon"
cmp -s "$dir/CZYTAJ.txt" dist/windows/CZYTAJ.txt || fail "CZYTAJ.txt is not installed as the archive has it"
# The prompt's command, as its shortcut holds it, run to its end instead of
# staying open: it must land where the user may write, in UTF-8.
command=$(strings -el "$prompt" | grep -m1 '^/k ') || fail "the command prompt's shortcut has no command"
# Through a batch file: Wine would quote the quotes of an argument again.
# Wine's console takes no code page of its own, so the code page is read
# from the command, the folder from running it.
grep -q '^/k chcp 65001 > nul & ' <<< "$command" || fail "the command prompt is not in UTF-8: $command"
printf '@%s > nul\r\n@cd\r\n@echo %%USERPROFILE%%\r\n' "${command#/k }" > build-windows/prompt.cmd
mapfile -t where < <("$WINE64" cmd /c 'Z:'"${PWD//\//\\}"'\build-windows\prompt.cmd' 2> /dev/null | tr -d '\r')
[ "${where[0],,}" = "${where[1],,}\documents" ] || fail "the command prompt starts in ${where[0]}, not in ${where[1]}\Documents"
out=$("$WINE64" "$dir/wiekola-cli.exe" dochod_brutto=4000 lata_policja=20 | tr -d '\r')
[ "$(tail -1 <<< "$out")" = $'WIEKOLA NA RĘKĘ: 1\u00a0878,97' ] || fail "the installed tool printed: $out"

# While the window runs nothing is removed, the uninstaller stays to be run
# again, and it says so (status 2 on Windows; Wine passes no NSIS error level
# on: an installer of one "SetErrorLevel 5" ends with 0 under Wine 8).
# Run in place (_?=), the uninstaller is the process waited for.
"$WINE64" "$dir/wiekola.exe" > /dev/null 2>&1 &
# The window is up once it is on the display (a fresh machine may take long
# to start it); only then is its program file in use.
for _ in $(seq 120); do
  xwininfo -root -tree 2> /dev/null | grep -q '"Wiekola .*autor' && break
  sleep 0.5
done
xwininfo -root -tree 2> /dev/null | grep -q '"Wiekola .*autor' || fail "the installed window did not start"
"$WINE64" "$dir/odinstaluj.exe" /S '_?=C:\Program Files\Wiekola' || true
"$WINE64" taskkill /f /im wiekola.exe > /dev/null 2>&1 || true
wait || true
[ -f "$dir/wiekola.exe" ] && [ -f "$dir/wiekola-cli.exe" ] && [ -f "$dir/odinstaluj.exe" ] ||
  fail "uninstalling while the window runs removed files"
[ -n "$(value DisplayName)" ] || fail "uninstalling while the window runs removed the entry"
[ -f "$shortcut" ] || fail "uninstalling while the window runs removed the shortcut"

# The same while only the tool runs, reading a batch that has not ended:
# the window's program, tried first, must not be removed either.
sleep 60 | "$WINE64" "$dir/wiekola-cli.exe" --batch > /dev/null 2>&1 &
for _ in $(seq 120); do
  pgrep -f 'wiekola-cli\.exe' > /dev/null && break
  sleep 0.5
done
pgrep -f 'wiekola-cli\.exe' > /dev/null || fail "the installed tool did not start"
sleep 1
"$WINE64" "$dir/odinstaluj.exe" /S '_?=C:\Program Files\Wiekola' || true
"$WINE64" taskkill /f /im wiekola-cli.exe > /dev/null 2>&1 || true
pkill -f '^sleep 60$' 2> /dev/null || true
wait || true
[ -f "$dir/wiekola.exe" ] && [ -f "$dir/wiekola-cli.exe" ] && [ -f "$dir/odinstaluj.exe" ] ||
  fail "uninstalling while the tool runs removed files: $(ls "$dir")"
[ -n "$(value DisplayName)" ] || fail "uninstalling while the tool runs removed the entry"
[ -f "$shortcut" ] && [ -f "$prompt" ] || fail "uninstalling while the tool runs removed a shortcut"

# The uninstaller copies itself to %TEMP% and goes on from there.
"$WINE64" "$dir/odinstaluj.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "the program folder is left: $(ls "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ ! -e "$prompt" ] || fail "the command prompt's shortcut is left"
[ -z "$(value DisplayName)" ] || fail "the entry in the installed programs is left"
echo "== installed silently, the tool ran, uninstalled silently, nothing left"
wine_warm
