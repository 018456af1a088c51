# Shared by scripts/play, scripts/test and tests/ui/run: a private Wine prefix and a
# virtual display. Source it; it defines functions only.
#
# Wine's desktop process is started by the first Wine process of a prefix's server
# and keeps the display it was born with. So: choose the display first, then call
# wine_prefix, which ends the prefix's server whenever the display has changed since
# that server started, so that no desktop born elsewhere (or with no display at all)
# serves what runs next.

# wine_prefix NAME: exports a prefix under build/wine/NAME, created once, whose
# server (if any is running) belongs to the current DISPLAY.
wine_prefix() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  export WINEPREFIX="$root/build/wine/$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  mkdir -p "$WINEPREFIX"
  local marker="$WINEPREFIX/.tarnwick-display"
  if [ "$(cat "$marker" 2>/dev/null)" != "display=${DISPLAY:-}" ]; then
    wine_server_end
    echo "display=${DISPLAY:-}" >"$marker"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Preparing the Wine prefix $WINEPREFIX (once)..." >&2
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  # The program names Arial, Times New Roman and Courier New; draw them with their
  # metric twins from fonts-liberation so text fits as it was laid out.
  if [ ! -f "$WINEPREFIX/.tarnwick-fonts" ]; then
    local face twin
    for face in "Arial:Liberation Sans" "Times New Roman:Liberation Serif" \
                "Courier New:Liberation Mono"; do
      twin=${face#*:}; face=${face%%:*}
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "$twin" /f \
        >/dev/null 2>&1 || true
    done
    wineserver -w
    touch "$WINEPREFIX/.tarnwick-fonts"
  fi
}

# wine_unmanaged: the prefix's windows unmanaged. Without a window manager, Wine waits
# about two seconds for one whenever a managed window closes; unmanaged windows
# behave the same and close at once.
wine_unmanaged() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# wine_no_sound: no sound card here; keeps Wine from probing for one in every process.
# Call it after wine_prefix, which sets the overrides afresh.
wine_no_sound() {
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winealsa.drv=d"
}

# wine_scaled_prefix NAME DPI: wine_prefix NAME at a display scale of its own (Wine
# takes the scale from the prefix's LogPixels, read when its server starts), its
# windows unmanaged and no sound card probed for.
wine_scaled_prefix() {
  wine_prefix "$1"
  wine_no_sound
  wine_unmanaged
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
  wine_server_end
}

# wine_server_end: ends the server of the current prefix only, and waits for it.
wine_server_end() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# xvfb_start WIDTHxHEIGHTxDEPTH: starts Xvfb on a display number of its own choosing,
# exports DISPLAY and sets XVFB_PID. Returns once the display answers.
xvfb_start() {
  local screen=${1:-1024x768x24} numberfile i n=
  if ! command -v Xvfb >/dev/null; then
    echo "xvfb_start: Xvfb is not installed (scripts/deps installs it)" >&2
    return 1
  fi
  numberfile=$(mktemp)
  # -displayfd lets the server pick a free number, so parallel runs never collide.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for i in $(seq 1 200); do
    n=$(tr -dc '0-9' <"$numberfile")
    [ -n "$n" ] && break
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.05
  done
  rm -f "$numberfile"
  if [ -z "$n" ]; then
    echo "xvfb_start: Xvfb did not start ($screen)" >&2
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    return 1
  fi
  export DISPLAY=":$n"
  for i in $(seq 1 100); do
    if xdpyinfo >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "xvfb_start: Xvfb on $DISPLAY does not answer" >&2
  return 1
}

xvfb_stop() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
