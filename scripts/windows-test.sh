#!/usr/bin/env bash
# The Windows build's checks under Wine: the core's, the tool's and the
# window's tests as .exe, the tool against the Linux one on the README's
# examples (the same bytes, line ends aside), and 5000 generated clicks
# compared with the Linux core byte for byte, and the installer's cycle.
# Each step's time is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

source scripts/step.sh

step "Windows build" scripts/windows-build.sh
step "Linux tool and click table" scripts/build.sh
step "clang-tidy on the Windows-only sources" \
  scripts/check-tidy.sh -p build-windows $(git ls-files 'src/*win32*' 'src/sysio/windows_io.cpp')
# The programs start on Windows 7: they import nothing a later Windows
# brought (the per-monitor resolution functions are looked up when present).
windows7_imports() {
  local newer='GetDpiFor|ForDpi|DpiAwareness|EnableNonClientDpiScaling|GetSystemTimePreciseAsFileTime|SetThreadDescription|CreateFile2|WaitOnAddress|WakeByAddress'
  local found
  found=$(for exe in build-windows/bin/wiekola.exe build-windows/bin/wiekola-cli.exe; do
    x86_64-w64-mingw32-objdump -p "$exe" | awk -v exe="${exe##*/}" '/DLL Name/ { dll = $3 } /^\t[ 0-9a-f]+\t/ && dll { print exe ": " dll " " $NF }'
  done | grep -E "$newer" || true)
  [ -z "$found" ] || { echo "FAILED: functions newer than Windows 7 imported:"; echo "$found"; return 1; }
  echo "== wiekola.exe and wiekola-cli.exe import only functions Windows 7 has"
}
step "imports of Windows 7" windows7_imports
wine_stop  # a running server may be bound to another display
virtual_display
trap 'wine_stop; virtual_display_stop' EXIT
step "Wine start" wine_warm

# A test that fails is run once more: under load Wine has once disturbed one x87
# comparison (never reproduced); a real fault fails twice, and a retry shows in the log.
step "tests under Wine" ctest --preset windows -j "$(nproc)" --repeat until-pass:2

compare_tool() {
  local linux=build/bin/wiekola-cli windows=build-windows/bin/wiekola-cli.exe failed=0
  local csv=$'nazwisko;dochod_brutto;lata_policja\r\nKowalski;4000;20\r\n"Nowak; Jan";5000;30\r\nZły;x;20\r\n'
  local jsonl=$'{"dochod_brutto":"4000","lata_policja":"20"}\n{"lata_policja":"10"}\n{"miesiace_at":"x"}\n'
  run_both() {  # input, arguments...
    local input=$1 a b sa=0 sb=0
    shift
    # Through files, so that trailing line ends count the same on both sides.
    printf '%s' "$input" | "$linux" "$@" > build-windows/out-linux.txt 2>&1 || sa=$?
    printf '%s' "$input" | "$WINE64" "$windows" "$@" > build-windows/out-windows.txt 2>&1 || sb=$?
    a=$(tr -d '\r' < build-windows/out-linux.txt)
    b=$(tr -d '\r' < build-windows/out-windows.txt)
    # The help writes an empty argument as each system's command line takes it.
    [ "$*" = --help ] && b=${b//'""'/"''"}
    if [ "$a" != "$b" ] || [ "$sa" != "$sb" ]; then
      echo "DIFFERENT: wiekola-cli $* (exit $sa on Linux, $sb on Windows)"
      diff <(echo "$a") <(echo "$b") | head -10
      failed=1
    fi
  }
  run_both "" dochod_brutto=4000 lata_policja=20 --decimal , --thousands $'\u00a0'
  run_both "" dochod_brutto=4000 lata_policja=20
  run_both "" --json lata_policja=20 miesiace_at=x
  run_both "" --szczegoly dochod_brutto=5000 lata_policja=30 lata_at=5 lata_cywil=5 lata_szkola=5 procenty_zdrowie=10
  run_both "" --projekcja dochod_brutto=4000 lata_policja=27
  run_both "" --projekcja --json dochod_brutto=4000 lata_policja=3
  run_both "" lata_policja=10
  run_both "" dochod_brutto=12a lata_policja=20
  run_both "" --help
  run_both "" --version
  run_both "" nieznane=1
  run_both "$jsonl" --batch
  run_both "$csv" --batch --format csv
  run_both "" --thousands= dochod_brutto=4000 lata_policja=20
  # A CSV's bytes exactly as on Linux: its line ends and the line break
  # inside a quoted cell are data, not text to translate.
  local quoted=$'lata_policja;uwagi\n20;"jeden\ndwa"\n'
  if ! cmp -s <(printf '%s' "$quoted" | "$linux" --batch --format csv 2> /dev/null) \
              <(printf '%s' "$quoted" | "$WINE64" "$windows" --batch --format csv 2> /dev/null); then
    echo "DIFFERENT: a CSV's bytes (line ends) on Windows"
    failed=1
  fi
  # Output that cannot be written: the same status and message as on Linux.
  # Each case is a bash command with $TOOL for the tool and $NULL for the
  # system's null device; its standard error (with any status echoed there)
  # and its exit status are compared.
  local big=build-windows/big.jsonl
  [ -f "$big" ] || for i in $(seq 1 20000); do echo '{"dochod_brutto":"4000","lata_policja":"20"}'; done > "$big"
  same_failure() {  # what, command
    local sa=0 sb=0 ea eb
    ea=$(TOOL=$linux NULL=/dev/null BIG=$big bash -c "$2" 2>&1 > /dev/null) || sa=$?
    eb=$(TOOL="$WINE64 $windows" NULL=NUL BIG=$big bash -c "$2" 2>&1 > /dev/null) || sb=$?
    eb=${eb//$'\r'/}
    if [ "$sa" != "$sb" ] || [ "$ea" != "$eb" ]; then
      echo "DIFFERENT: $1 (exit $sa on Linux, $sb on Windows)"
      diff <(echo "$ea") <(echo "$eb") | head -6
      failed=1
    fi
  }
  same_failure "a full disk" '$TOOL lata_policja=20 > /dev/full'
  same_failure "a full disk in a batch" '$TOOL --batch < "$BIG" > /dev/full'
  same_failure "a reader gone" '{ $TOOL --batch < "$BIG"; echo "status $?" >&2; } | head -1'
  same_failure "a chart into the null device" '$TOOL --projekcja --wykres "$NULL" lata_policja=20'
  # Line ends a Windows user expects: CR LF on every line through a pipe.
  local raw
  raw=$("$WINE64" "$windows" lata_policja=20 | od -An -c | tr -s ' ')
  if ! grep -q '\\r \\n' <<< "$raw" || grep -q '[^r] \\n' <<< "${raw//\\r \\n/}"; then
    echo "DIFFERENT: the tool's lines do not end in CR LF"
    failed=1
  fi
  # On a console (Wine makes one of a terminal) the text goes as UTF-16.
  if ! script -qc "$WINE64 $windows dochod_brutto=4000 lata_policja=20" /dev/null | grep $'WIEKOLA NA RĘKĘ: 1\u00a0878,97' > /dev/null; then
    echo "DIFFERENT: Polish letters on a console"
    failed=1
  fi
  # The help's example without a thousands separator, as cmd.exe passes it on
  # (from a batch file: a command line from bash would carry \" escapes).
  printf '@wiekola-cli.exe --json --thousands "" dochod_brutto=4000 lata_policja=20\r\n' > build-windows/bin/example.bat
  if ! (cd build-windows/bin && "$WINE64" cmd /c example.bat) | grep -q '"podstawa":"4333,33"'; then
    echo "DIFFERENT: --thousands \"\" through cmd.exe"
    failed=1
  fi
  rm -f build-windows/bin/example.bat
  [ $failed -eq 0 ] && echo "== wiekola-cli.exe under Wine gives the Linux tool's bytes (CR LF line ends) on every example"
  return $failed
}
# The window at 144 pixels per inch: a prefix of its own, set to that resolution.
at_144_dpi() {
  WINEPREFIX=$PWD/build-windows/wineprefix-144 bash -c '
    source scripts/windows-env.sh
    wine_warm
    "$WINE64" reg add "HKCC\Software\Fonts" /v LogPixels /t REG_DWORD /d 144 /f > /dev/null 2>&1
    wine_stop
    WIEKOLA_TEST_DPI=144 "$WINE64" build-windows/bin/form_behaviour_test.exe \
      --gtest_filter="*AnotherResolution*:*WorkArea*" --gtest_brief=1
    status=$?
    wine_stop
    # At 192 the window is wider than the 1280 pixels of the screen beside
    # its design place: it moves into the work area.
    "$WINE64" reg add "HKCC\Software\Fonts" /v LogPixels /t REG_DWORD /d 192 /f > /dev/null 2>&1
    wine_stop
    "$WINE64" build-windows/bin/form_behaviour_test.exe --gtest_filter="*WorkArea*" --gtest_brief=1 || status=1
    "$WINE64" reg add "HKCC\Software\Fonts" /v LogPixels /t REG_DWORD /d 144 /f > /dev/null 2>&1
    wine_stop
    exit $status'
}
step "the window at 144 pixels per inch under Wine" at_144_dpi
step "the window at 192 pixels per inch on small screens under Wine" scripts/windows-small-screen-test.sh

polish_locale
step "the tool against Linux" compare_tool

compare_clicks() {
  local clicks=${CLICKS:-5000}
  "$WINE64" build-windows/bin/click_table.exe "$clicks" | tr -d '\r' > build-windows/clicks-windows.txt
  build/bin/click_table "$clicks" > build-windows/clicks-linux.txt
  if ! cmp -s build-windows/clicks-linux.txt build-windows/clicks-windows.txt; then
    diff build-windows/clicks-linux.txt build-windows/clicks-windows.txt | head -20
    echo "FAILED: the generated clicks differ between Linux and Windows"
    return 1
  fi
  echo "== $clicks generated clicks: the same steps, texts and errors on Linux and Windows"
}
# The user's regional settings against the Linux tool given the same
# separators by --decimal and --thousands: a plain space groups digits as any
# other separator does; a setting that cannot be used is named once on
# standard error with what is used instead (the Linux row gives those).
# Rows: sDecimal|sThousand|--decimal|--thousands|amount|set aside (1) or not.
regional_settings_table() {
  local key='HKCU\Control Panel\International' nbsp failed=0 row
  nbsp=$(printf '\xc2\xa0')
  local rows=(
    ",| |,| |4000,5|0"
    ",|$nbsp|,|$nbsp|4000,5|0"
    ",||,||4000,5|0"
    ".|,|.|,|4000.5|0"
    ",|.|,|.|4000,5|0"
    ",,|$nbsp|.|,|4000.5|1"
  )
  for row in "${rows[@]}"; do
    IFS='|' read -r sdecimal sthousand decimal thousands amount aside <<< "$row"
    "$WINE64" reg add "$key" /v sDecimal /d "$sdecimal" /f > /dev/null 2>&1
    "$WINE64" reg add "$key" /v sThousand /d "$sthousand" /f > /dev/null 2>&1
    for args in "dochod_brutto=$amount lata_policja=20" "--json dochod_brutto=$amount lata_policja=20"; do
      local sa=0 sb=0 a b ea eb
      # shellcheck disable=SC2086  # the arguments split on purpose
      a=$(build/bin/wiekola-cli --decimal "$decimal" --thousands "$thousands" $args 2> build-windows/err-linux.txt) || sa=$?
      # shellcheck disable=SC2086
      b=$("$WINE64" build-windows/bin/wiekola-cli.exe $args 2> build-windows/err-windows.txt | tr -d '\r') || sb=$?
      ea=$(cat build-windows/err-linux.txt)
      eb=$(tr -d '\r' < build-windows/err-windows.txt)
      local shown="sDecimal '$sdecimal' sThousand '$sthousand': wiekola-cli $args"
      if [ "$a" != "$b" ] || [ "$sa" != "$sb" ] || [ -n "$ea" ]; then
        echo "DIFFERENT: $shown (exit $sa on Linux, $sb on Windows)"
        diff <(echo "$a$ea") <(echo "$b") | head -8
        failed=1
      fi
      if [ "$aside" = 1 ]; then
        [ "$(grep -c 'z ustawień regionalnych nie nadaje się do liczb; zamiast ustawień użyto' <<< "$eb")" = 1 ] \
          || { echo "NOT SAID ONCE: $shown: ${eb:-(nothing on standard error)}"; failed=1; }
      elif [ -n "$eb" ]; then
        echo "UNEXPECTED NOTE: $shown: $eb"
        failed=1
      fi
    done
  done
  # Without the values the locale's own separators count again, as in a
  # fresh prefix (reg query would give them back in the console's code page).
  "$WINE64" reg delete "$key" /v sDecimal /f > /dev/null 2>&1
  "$WINE64" reg delete "$key" /v sThousand /f > /dev/null 2>&1
  [ $failed -eq 0 ] && echo "== ${#rows[@]} regional settings under Wine: the Linux tool's bytes with the same separators"
  return $failed
}
step "regional settings against Linux" regional_settings_table
step "generated clicks against Linux" compare_clicks

# A batch's time with one job and two, with and without today's rules, over
# 10^5 generated rows: printed, never judged (a loaded machine shifts it).
# Two jobs once took several times one job's processor time under Wine, each
# waiting for the other on the C library's heap. Wall-clock milliseconds, the
# median of interleaved rounds.
batch_jobs_timing() {
  local csv=build-windows/timing.csv rounds=${TIMING_ROUNDS:-3} row round start
  [ -f "$csv" ] || bench/generate-batch.py csv 100000 12 > "$csv"
  local rows=("1|" "2|" "1|--przepisy 2026 --przyjety 2000-01-01" "2|--przepisy 2026 --przyjety 2000-01-01")
  declare -A ms
  for round in $(seq "$rounds"); do
    for row in "${rows[@]}"; do
      start=$(date +%s%N)
      # shellcheck disable=SC2086  # the row's options split on purpose
      # Status 1: some generated officers' service does not fit since that
      # entry, and their rows say so; a row's error is part of the work timed.
      local status=0
      "$WINE64" build-windows/bin/wiekola-cli.exe --batch --format csv --jobs "${row%%|*}" --decimal , \
        --thousands "$(printf '\xc2\xa0')" ${row#*|} < "$csv" > /dev/null || status=$?
      [ "$status" -le 1 ] || { echo "FAILED: the timed batch ended with status $status"; return 1; }
      ms[$row]+="$((($(date +%s%N) - start) / 1000000)) "
    done
  done
  for row in "${rows[@]}"; do
    printf '== 10^5 CSV rows under Wine, --jobs %s %-38s median %5d ms (rounds: %s)\n' "${row%%|*}" \
      "${row#*|}" "$(tr ' ' '\n' <<< "${ms[$row]}" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" \
      "${ms[$row]% }"
  done
}
step "batch timing with one and two jobs" batch_jobs_timing
step "installer and archive, install cycle under Wine" scripts/windows-install-test.sh
