#!/usr/bin/env bash
# Starts zepko --desktop=800x600 on Xvfb: one SDL2 window shows the layer's
# own Windows screen at twice its size (the largest whole factor that fits
# 1600x1200). Checks by pixels the navigator's active caption, the desktop,
# the program's icon with its caption at the bottom, and that dragging the
# caption with the mouse moves the navigator; then that a second start ends
# silently and brings the screen back to the front with the keyboard. Exit 77
# (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -u
zepko=$1
list=$2
xvfb_tools="import convert xwininfo"
. "$(dirname "$0")/xvfb_session.sh"
xvfb_start 1600x1200

colours() {  # W H X Y -> how many colours that part of the screenshot has
  convert "$work/screen.png" -crop "$1x$2+$3+$4" +repage -format "%k" info:
}
shot() { import -window root "$work/screen.png" || fail "import failed"; }

WIN16_LOCK_DIR="$work/locks" SDL_AUDIODRIVER=dummy "$zepko" --desktop=800x600 "$list" >"$work/zepko.log" 2>&1 &
zepko_pid=$!
screen=$(window_of_size 1600 1200) || fail "the screen's window did not show at 1600x1200"
eval "$(xdotool getwindowgeometry --shell "$screen")"
X0=$X Y0=$Y

# The navigator's frame is 79,50 - 721,531 on the 800x600 screen; its caption
# dark blue once it is active (the list may take a moment to load).
got=""
for _ in $(seq 60); do
  shot
  got=$(pixel $((X0 + 700 * 2)) $((Y0 + 58 * 2)))
  [ "$got" = "0,0,128" ] && break
  sleep 0.1
done
[ "$got" = "0,0,128" ] || fail "the navigator's caption is $got, not dark blue"
[ "$(pixel $((X0 + 10)) $((Y0 + 10)))" = "192,192,192" ] || fail "the desktop is not light grey"
# The icon at 22,544 (32x32) and "ZEPKO V1.00" below it.
[ "$(colours 64 64 $((X0 + 44)) $((Y0 + 1088)))" -ge 3 ] || fail "no icon at the bottom left"
[ "$(colours 160 30 $((X0 + 0)) $((Y0 + 1160)))" -ge 2 ] || fail "no caption under the icon"
echo "the navigator's caption is dark blue, the icon and its caption show"


# Drag the caption 40 pixels right and 20 down (80 and 40 on the host): the
# frame goes to 119,70; where its corner was, the desktop shows again.
xdotool mousemove $((X0 + 300 * 2)) $((Y0 + 58 * 2)) mousedown 1
sleep 0.2
xdotool mousemove $((X0 + 320 * 2)) $((Y0 + 68 * 2))
sleep 0.2
xdotool mousemove $((X0 + 340 * 2)) $((Y0 + 78 * 2))
sleep 0.2
xdotool mouseup 1
got=""
for _ in $(seq 40); do
  shot
  got=$(pixel $((X0 + 740 * 2)) $((Y0 + 78 * 2)))
  [ "$got" = "0,0,128" ] && break
  sleep 0.1
done
[ "$got" = "0,0,128" ] || fail "after the drag the caption is not at its new place ($got)"
[ "$(pixel $((X0 + 82 * 2)) $((Y0 + 55 * 2)))" = "192,192,192" ] || fail "the uncovered corner is not the desktop"
echo "dragging the caption moved the navigator"

# Another program's window (a copy of zepko elsewhere, whose lock is its
# own, in windows of their own) takes the keyboard and the top; a second
# start of this zepko ends at once, silently and with status 0, and the
# screen comes back to the front with the keyboard.
topmost() {  # the topmost of the windows given, in the X server's stacking order
  xwininfo -root -children | awk '/^ +0x/ { print $1 }' | while read -r hex; do
    for id in "$@"; do [ "$((hex))" = "$id" ] && { echo "$id"; return 0; }; done
  done
}
mkdir -p "$work/other"
cp "$zepko" "$work/other/zepko"
WIN16_LOCK_DIR="$work/locks" ZEPKO_SCALE=1 SDL_AUDIODRIVER=dummy "$work/other/zepko" "$list" >"$work/other.log" 2>&1 &
other_pid=$!
other=$(window_of_size 632 452 "$other_pid") || fail "the other program's navigator did not show"
for _ in $(seq 100); do [ "$(xdotool getwindowfocus)" = "$other" ] && break; sleep 0.05; done
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other program did not get the keyboard"
[ "$(topmost "$screen" "$other")" = "$other" ] || fail "the other program's window is not on top"
WIN16_LOCK_DIR="$work/locks" SDL_AUDIODRIVER=dummy timeout 20 "$zepko" --desktop=800x600 "$list" >"$work/second.log" 2>&1
status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status"
[ -s "$work/second.log" ] && fail "the second start said: $(cat "$work/second.log")"
for _ in $(seq 100); do [ "$(xdotool getwindowfocus)" = "$screen" ] && break; sleep 0.05; done
[ "$(xdotool getwindowfocus)" = "$screen" ] || fail "the screen did not get the keyboard"
[ "$(topmost "$screen" "$other")" = "$screen" ] || fail "the screen is not on top"
shot
[ "$(pixel $((X0 + 740 * 2)) $((Y0 + 78 * 2)))" = "0,0,128" ] || fail "the navigator is not active on the screen"
kill -0 "$zepko_pid" 2>/dev/null || fail "the running zepko ended"
kill "$other_pid" 2>/dev/null
wait "$other_pid" 2>/dev/null
echo "a second start ends silently and the screen comes to the front with the keyboard"
exit 0
