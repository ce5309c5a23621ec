#!/usr/bin/env bash
# Starts zepko in real SDL2 windows on Xvfb, opens the About box with the
# mouse and checks in a screenshot of the X screen that the About box is
# there in its yellow. Exit 77 (skipped) when Xvfb, xdotool or import is
# missing.
set -u
zepko=$1
list=$2
xvfb_tools="import convert"
. "$(dirname "$0")/xvfb_session.sh"
xvfb_start 1600x1200


# At scale S every window is S times its size in the layer's pixels, and
# the mouse is scaled back.
about_at_scale() {
  local s=$1
  WIN16_LOCK_DIR="$work/locks" ZEPKO_SCALE=$s SDL_AUDIODRIVER=dummy "$zepko" "$list" >"$work/zepko.log" 2>&1 &
  zepko_pid=$!

  # The navigator's caption is the list's first line once loaded: find it
  # by its size (316 x 226 dialog units at base units 8 and 16) instead.
  nav=""
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" = $((632 * s)) ] && [ "$HEIGHT" = $((452 * s)) ]; then nav=$id; break 2; fi
    done
    sleep 0.05
  done
  [ -n "$nav" ] || fail "scale $s: the navigator did not show"

  # The About button: 276,23 34x15 dialog units. A slow machine (or a
  # sanitizer build) may still be loading the list when the window shows:
  # the click is tried again a few times.
  about=""
  for _ in 1 2 3 4; do
    xdotool mousemove --window "$nav" $(( (276 + 17) * 2 * s )) $(( (23 + 7) * 2 * s )) click 1
    about=$(find_window "About ZEPKO" 60) && break
  done
  [ -n "$about" ] || fail "scale $s: the About box did not open"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$about")"
  [ "$WIDTH" = $((400 * s)) ] && [ "$HEIGHT" = $((228 * s)) ] ||
    fail "scale $s: the About box is ${WIDTH}x${HEIGHT}, not $((400 * s))x$((228 * s))"
  import -window root "$work/screen.png" || fail "import failed"
  for point in "$((X + 3)) $((Y + 3))" "$((X + WIDTH - 4)) $((Y + HEIGHT - 4))" "$((X + 10 * s)) $((Y + 200 * s))"; do
    got=$(pixel $point)
    [ "$got" = "255,255,0" ] || fail "scale $s: the pixel at $point is $got, not yellow"
  done
  echo "scale $s: the About box shows in yellow at $X,$Y"
  kill "$zepko_pid" 2>/dev/null
  wait "$zepko_pid" 2>/dev/null
  zepko_pid=""
  rm -f "$work"/locks/*
}

about_at_scale 1
about_at_scale 2
exit 0
