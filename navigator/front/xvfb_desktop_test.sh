#!/usr/bin/env bash
# zepko on X11 desktops under Xvfb, as a desktop user meets it: the scale
# found from the display's DPI for every window, a scale that never puts a
# window past the screen's edges, dialogs marked as dialogs of their owner,
# a beep on a machine without sound that writes nothing to standard error,
# and a second start that brings the running navigator to the front. Exit
# 77 (skipped) when Xvfb, xdotool, xprop or xwininfo is missing.
set -u
zepko=$1
list=$2
xvfb_tools="xprop xwininfo"
. "$(dirname "$0")/xvfb_session.sh"

start_zepko() {  # ENV... : zepko on the list, its output in zepko.log
  env WIN16_LOCK_DIR="$work/locks" "$@" "$zepko" "$list" >"$work/zepko.log" 2>&1 &
  zepko_pid=$!
}
stop_zepko() {
  kill "$zepko_pid" 2>/dev/null
  wait "$zepko_pid" 2>/dev/null
  zepko_pid=""
  rm -f "$work"/locks/*
}
size_of() {  # ID -> WxH
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}
# A click at dialog units X, Y of the navigator (base units 8 and 16) at scale S.
click_units() {
  xdotool mousemove --window "$nav" "$(awk "BEGIN { print int($1 * 2 * $3) }")" \
    "$(awk "BEGIN { print int($2 * 2 * $3) }")" click 1
}
open_about() {  # SCALE
  local about=""
  for _ in 1 2 3 4; do
    click_units $((276 + 17)) $((23 + 7)) "$1"
    about=$(find_window "About ZEPKO" 60) && break
  done
  [ -n "$about" ] || fail "scale $1: the About box did not open"
  echo "$about"
}

# The main window, an icon: without a window manager it is made but never
# mapped, so it is found among all windows, not the visible ones.
main_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --name '^ZEPKO V1.00$' 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# 1. A 2560 x 1600 screen at 192 DPI: scale 2 for every window, found from
# the display. The main window is 3/4 of the layer's 1280 x 800 screen.
xvfb_start 2560x1600 192
unset ZEPKO_SCALE SDL_AUDIODRIVER
start_zepko
nav=$(window_of_size 1264 904) || fail "scale 2 from 192 DPI: no 1264x904 navigator: $(xdotool search --name . 2>/dev/null | while read -r i; do size_of "$i"; done)"
main=$(main_window) || fail "no main window"
[ "$(size_of "$main")" = 1920x1200 ] || fail "the main window is $(size_of "$main"), not 1920x1200"
about=$(open_about 2)
[ "$(size_of "$about")" = 800x456 ] || fail "the About box is $(size_of "$about"), not 800x456"
echo "192 DPI: scale 2 for the main window, the navigator and the About box"

# 2. The About box is a dialog of the navigator: transient for it, of the
# dialog type, out of the taskbar, with only Move and Close (Motif functions
# 4 and 32: no minimise 8, no maximise 16). The navigator itself stays an
# ordinary window: its owner is the main window, an icon.
props=$(xprop -id "$about")
nav_hex=$(printf '0x%x' "$nav")
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $nav_hex\$" <<<"$props" ||
  fail "the About box is not transient for the navigator ($nav_hex): $(grep TRANSIENT <<<"$props")"
grep -q "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG" <<<"$props" || fail "the About box is no dialog: $props"
grep -q "_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR" <<<"$props" || fail "the About box is in the taskbar"
grep -q "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, " <<<"$props" || fail "the About box may be minimised: $props"
xprop -id "$nav" | grep -q "_NET_WM_WINDOW_TYPE_NORMAL" || fail "the navigator is not an ordinary window"
echo "the About box is a dialog of the navigator"
# 3. The exit question is a dialog of the navigator too. (Keys go through
# XTEST to the window that has the focus: one sent to a window would reach
# it after it closed.)
xdotool key Return
question=""
for i in $(seq 100); do
  [ $((i % 20)) = 1 ] && xdotool key Escape
  for id in $(xdotool search --onlyvisible --name "^ZEPKO V1.00\$" 2>/dev/null); do [ "$id" != "$main" ] && question=$id; done
  [ -n "$question" ] && break
  sleep 0.05
done
[ -n "$question" ] || fail "the exit question did not open"
xprop -id "$question" | grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $nav_hex\$" ||
  fail "the exit question is not transient for the navigator"
xprop -id "$question" | grep -q "_NET_WM_WINDOW_TYPE_DIALOG" || fail "the exit question is no dialog"
echo "the exit question is a dialog of the navigator"
xdotool key Escape
stop_zepko

# 4. A beep: the line-up button with the topic text at its top. Through
# SDL's disk audio driver the tone is written to a file (so the click does
# beep); with the machine's own audio (none here, or a real device) nothing
# reaches standard error.
beep_once() {
  for _ in 1 2 3 4; do
    click_units $((276 + 8)) $((57 + 7)) 2
    sleep 0.3
    [ -n "${1:-}" ] && [ -s "$1" ] && return 0
  done
  return 0
}
start_zepko SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/tone.raw"
nav=$(window_of_size 1264 904) || fail "no navigator for the beep"
beep_once "$work/tone.raw"
[ -s "$work/tone.raw" ] || fail "the click on the line-up button did not beep"
stop_zepko
start_zepko
nav=$(window_of_size 1264 904) || fail "no navigator for the beep without sound"
beep_once
kill -0 "$zepko_pid" 2>/dev/null || fail "zepko ended after the beep"
stop_zepko
[ -s "$work/zepko.log" ] && fail "a beep wrote to standard error: $(cat "$work/zepko.log")"
echo "a beep without sound is quiet"

# 5. ZEPKO_SCALE=4 on a 1600 x 1200 screen would put the navigator past its
# edges: the largest scale that fits, 2.5, leaves the layer 640 x 480.
xvfb_start 1600x1200 96
start_zepko ZEPKO_SCALE=4 SDL_AUDIODRIVER=dummy
nav=$(window_of_size 1580 1130) || fail "ZEPKO_SCALE=4 on 1600x1200: no 1580x1130 navigator"
eval "$(xdotool getwindowgeometry --shell "$nav")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1600 ] && [ $((Y + HEIGHT)) -le 1200 ] ||
  fail "the navigator at $X,$Y ${WIDTH}x$HEIGHT is past the screen's edges"
main=$(main_window) || fail "no main window"
[ "$(size_of "$main")" = 1200x900 ] || fail "the main window is $(size_of "$main"), not 1200x900"
about=$(open_about 2.5)
[ "$(size_of "$about")" = 1000x570 ] || fail "the About box is $(size_of "$about"), not 1000x570"
echo "ZEPKO_SCALE=4 on 1600x1200: scale 2.5 for every window, inside the screen"
stop_zepko

# 6. A second start ends at once, silently and with status 0, and the
# running navigator comes to the front with the keyboard: over another
# program's window (here a copy of zepko elsewhere, whose lock is its own)
# that had both.
navigator_of() {  # PID -> its shown 632 x 452 window
  local id
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      [ "$(size_of "$id")" = 632x452 ] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}
topmost() {  # the topmost of the windows given, in the X server's stacking order
  xwininfo -root -children | awk '/^ +0x/ { print $1 }' | while read -r hex; do
    for id in "$@"; do [ "$((hex))" = "$id" ] && { echo "$id"; return 0; }; done
  done
}
start_zepko ZEPKO_SCALE=1 SDL_AUDIODRIVER=dummy
first_pid=$zepko_pid
first=$(navigator_of "$first_pid") || fail "the first navigator did not show"
mkdir -p "$work/other"
cp "$zepko" "$work/other/zepko"
WIN16_LOCK_DIR="$work/locks" ZEPKO_SCALE=1 SDL_AUDIODRIVER=dummy "$work/other/zepko" "$list" >"$work/other.log" 2>&1 &
other_pid=$!
other=$(navigator_of "$other_pid") || fail "the other program's navigator did not show"
for _ in $(seq 100); do [ "$(xdotool getwindowfocus)" = "$other" ] && break; sleep 0.05; done
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other program did not get the keyboard"
[ "$(topmost "$first" "$other")" = "$other" ] || fail "the other program's window is not on top"
WIN16_LOCK_DIR="$work/locks" ZEPKO_SCALE=1 SDL_AUDIODRIVER=dummy timeout 20 "$zepko" "$list" >"$work/second.log" 2>&1
status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status"
[ -s "$work/second.log" ] && fail "the second start said: $(cat "$work/second.log")"
for _ in $(seq 100); do [ "$(xdotool getwindowfocus)" = "$first" ] && break; sleep 0.05; done
[ "$(xdotool getwindowfocus)" = "$first" ] || fail "the running navigator did not get the keyboard"
[ "$(topmost "$first" "$other")" = "$first" ] || fail "the running navigator is not on top"
kill -0 "$first_pid" 2>/dev/null || fail "the running navigator ended"
kill "$other_pid" 2>/dev/null
wait "$other_pid" 2>/dev/null
echo "a second start ends silently with status 0 and the running navigator comes to the front"
stop_zepko
exit 0
