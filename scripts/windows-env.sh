# Sourced by the Windows scripts: a Wine prefix of the build's own (so a
# developer's ~/.wine is never touched), started once and kept warm, because
# a cold start can outlast CTest's timeouts.
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}  # no Mono or Gecko installer prompts
WINE64=/usr/lib/wine/wine64
wine_warm() {
  mkdir -p "$WINEPREFIX"
  wineserver -p 2> /dev/null || true  # persistent until wine_stop (or already running)
  "$WINE64" cmd /c exit > /dev/null 2>&1 || true
  # Wine's own stand-in for the Windows sans serif face lacks some Polish
  # letters (ą, ę, ć show bare): the prefix takes the face the Linux window
  # uses. A real Windows has the face itself.
  "$WINE64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Microsoft Sans Serif' /d 'Liberation Sans' /f \
    > /dev/null 2>&1 || true
}
# Polish regional settings for Wine, which takes them (and the character set
# of the arguments it passes on) from the C library's locale: compiled into
# the build's own folder, so the machine needs no generated locales.
polish_locale() {
  local dir=$PWD/build-windows/locale
  [ -d "$dir/pl_PL.UTF-8" ] || { mkdir -p "$dir" && localedef -i pl_PL -f UTF-8 "$dir/pl_PL.UTF-8"; }
  export LOCPATH=$dir
  { export LC_ALL=pl_PL.UTF-8; } 2> /dev/null  # this shell itself cannot take it, its children do
}
# A virtual X display for the whole run: Wine's desktop process stays bound to
# the display it first met, so every window of one Wine session must use the
# same one (a display per command breaks the next command's windows). Its
# screen is XVFB_SCREEN (width×height in pixels, default 1280x1024).
virtual_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -nolisten tcp > /dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  export DISPLAY=":$n"
}
virtual_display_stop() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2> /dev/null || true
}
wine_stop() {
  wineserver -k > /dev/null 2>&1 || true
}
