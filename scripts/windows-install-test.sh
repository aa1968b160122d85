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
# Run alone, the window needs a display of its own (the Windows tests give theirs).
virtual_display
trap '[ -z "${XVFB_PID:-}" ] || { wine_stop; virtual_display_stop; }' EXIT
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
# in the console's code page); what reg said if it could not export is kept
# for a failure's message (in that code page, 852).
value() {
  local file=build-windows/uninstall-entry.reg
  rm -f "$file"
  "$WINE64" reg export "$key" 'Z:\'"${PWD//\//\\}"'\'"${file//\//\\}" /reg:64 /y > "$file.out" 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^\"$1\"=\"\\(.*\\)\"$/\\1/p; s/^\"$1\"=dword:/dword:/p"
}
# The uninstaller run in place, waited for, its status echoed. Started from its
# folder without `_?=`, it copies itself to %TEMP%, starts the copy and ends at
# once with status 0: the copy's work would go on after the test has closed
# the program it is meant to find running. NSIS takes the folder only as the
# last argument, after a space and without quotes (" _?="), which a command
# line from bash cannot give: Wine quotes an argument with a space. Hence a
# batch file, as cmd.exe passes its line on as written.
uninstall_in_place() {
  printf '@"C:\\Program Files\\Wiekola\\odinstaluj.exe" /S _?=C:\\Program Files\\Wiekola\r\n' \
    > build-windows/uninstall-in-place.cmd
  local status=0
  "$WINE64" cmd /c 'Z:'"${PWD//\//\\}"'\build-windows\uninstall-in-place.cmd' > /dev/null 2>&1 || status=$?
  echo "$status"
}
# Whether the process `pid` has loaded the installed program `exe` (Wine maps
# it only after making it an image section, from when on the file takes no
# writer, as on Windows). Wine's launcher has the program's name half a second
# and more before that.
loaded() {  # pid exe
  grep -qF "$dir/$2" "/proc/$1/maps" 2> /dev/null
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
# again, and it says so (status 2).
"$WINE64" "$dir/wiekola.exe" > /dev/null 2>&1 &
window=$!
# The window is up once it is on the display and its process has loaded the
# installed program (a fresh machine may take long to start it).
window_up() {
  xwininfo -root -tree 2> /dev/null | grep -q '"Wiekola .*autor' && loaded "$window" wiekola.exe
}
for _ in $(seq 120); do
  window_up && break
  sleep 0.5
done
window_up || fail "the installed window did not start"
status=$(uninstall_in_place)
"$WINE64" taskkill /f /im wiekola.exe > /dev/null 2>&1 || true
wait "$window" || true
[ -f "$dir/wiekola.exe" ] && [ -f "$dir/wiekola-cli.exe" ] && [ -f "$dir/odinstaluj.exe" ] ||
  fail "uninstalling while the window runs removed files: $(ls "$dir")"
[ -n "$(value DisplayName)" ] ||
  fail "uninstalling while the window runs removed the entry (reg: $(tr -d '\r' < build-windows/uninstall-entry.reg.out | iconv -f CP852 -t UTF-8))"
[ -f "$shortcut" ] || fail "uninstalling while the window runs removed the shortcut"
[ "$status" = 2 ] || fail "uninstalling while the window runs ended with status $status, not 2"

# The same while only the tool runs, reading a batch that has not ended:
# the window's program, tried first, must not be removed either.
# Its input is a pipe whose writer is this script's own `sleep`, ended by its id.
exec {batch}< <(sleep 600)
feeder=$!
"$WINE64" "$dir/wiekola-cli.exe" --batch <&"$batch" > /dev/null 2>&1 &
tool=$!
exec {batch}<&-
for _ in $(seq 600); do
  loaded "$tool" wiekola-cli.exe && break
  sleep 0.1
done
loaded "$tool" wiekola-cli.exe || fail "the installed tool did not start (its program not loaded in 60 s)"
status=$(uninstall_in_place)
"$WINE64" taskkill /f /im wiekola-cli.exe > /dev/null 2>&1 || true
kill "$feeder" 2> /dev/null || true
wait "$tool" || true
[ -f "$dir/wiekola.exe" ] && [ -f "$dir/wiekola-cli.exe" ] && [ -f "$dir/odinstaluj.exe" ] ||
  fail "uninstalling while the tool runs removed files: $(ls "$dir")"
[ -n "$(value DisplayName)" ] ||
  fail "uninstalling while the tool runs removed the entry (reg: $(tr -d '\r' < build-windows/uninstall-entry.reg.out | iconv -f CP852 -t UTF-8))"
[ -f "$shortcut" ] && [ -f "$prompt" ] || fail "uninstalling while the tool runs removed a shortcut"
[ "$status" = 2 ] || fail "uninstalling while the tool runs ended with status $status, not 2"

# The uninstaller copies itself to %TEMP% and goes on from there.
"$WINE64" "$dir/odinstaluj.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "the program folder is left: $(ls "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ ! -e "$prompt" ] || fail "the command prompt's shortcut is left"
[ -z "$(value DisplayName)" ] || fail "the entry in the installed programs is left"
echo "== installed silently, the tool ran, uninstalled silently, nothing left"
wine_warm
