# Shared by scripts/play and scripts/test: a private Wine prefix and a virtual display.
# Source it; it defines functions only.

# wine_prefix NAME: exports a prefix under build/wine/NAME, created once.
wine_prefix() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  export WINEPREFIX="$root/build/wine/$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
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

# xvfb_start WIDTHxHEIGHTxDEPTH: starts Xvfb on a free display, exports DISPLAY,
# and sets XVFB_PID. Waits until the display answers.
xvfb_start() {
  local screen=${1:-1024x768x24} n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      break
    fi
  done
  Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 100); do
    if xdpyinfo >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

xvfb_stop() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
