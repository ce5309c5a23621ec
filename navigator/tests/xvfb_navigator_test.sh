#!/usr/bin/env bash
# Starts zepko in real SDL2 windows on Xvfb with a list, chooses a function
# with the mouse and checks in screenshots that the entry text changed and
# shows in the navigator's colours; then runs a search from the keyboard and
# checks that the Locations list filled; then that keys reach the navigator
# again once the search dialog has gone (Esc asks to exit); then leaves with
# the Exit buttons. Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -u
zepko=$1
list=$2
xvfb_tools="import convert compare"
. "$(dirname "$0")/../front/xvfb_session.sh"
xvfb_start 1024x768

# In a sanitizer build the libraries under SDL (D-Bus, the X client) leave
# allocations behind at exit; leaks are not what this test looks for.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
WIN16_LOCK_DIR="$work/locks" ZEPKO_SCALE=1 SDL_AUDIODRIVER=dummy "$zepko" "$list" >"$work/zepko.log" 2>&1 &
zepko_pid=$!

# The navigator: 316 x 226 dialog units at base units 8 and 16.
nav=$(find_window "$(head -1 "$list" | tr -d '\r')") || fail "the navigator did not show"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$nav")"
NX=$X NY=$Y

# Counts the pixels of colour HEX (like 000000) in the screen rectangle W H X Y.
shot() { import -window root "$work/$1.png" || fail "import failed"; }
count() {  # SHOT W H X Y HEX
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format %c histogram:info:- |
    awk -v c="#$6" 'toupper($0) ~ toupper(c) { n += $1 } END { print n + 0 }'
}
# The entry text list box: 0,94 316 x 136 units, inside the window.
text_box() { echo "600 240 $((NX + 8)) $((NY + 196))"; }

shot before
# The second item of the Function list (209,15 60 x 72 units).
xdotool mousemove --window "$nav" $(( (209 + 30) * 2 )) $(( 15 * 2 + 20 )) click 1
sleep 0.5
shot after
changed=$(compare -metric AE -crop "$(text_box | awk '{print $1"x"$2"+"$3"+"$4}')" "$work/before.png" "$work/after.png" null: 2>&1 | cut -d' ' -f1)
[ "${changed:-0}" != 0 ] || fail "choosing a function did not change the entry text"
grey=$(count after $(text_box) 808080)
white=$(count after $(text_box) FFFFFF)
[ "$grey" -gt 10000 ] || fail "the entry text is not on grey ($grey pixels)"
[ "$white" -gt 200 ] || fail "the entry text shows no white text ($white pixels)"

# Search from the keyboard: Alt+S, a pattern, Enter for Start.
xdotool key --window "$nav" alt+s
search=$(find_window "Full Text Search" 100) || fail "the search dialog did not open"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$search")"
SX=$X SY=$Y
locations="156 156 $((SX + 236)) $((SY + 42))"  # inside 117,20 80 x 80 units
shot empty
xdotool type --window "$search" --delay 20 "INT 00"
xdotool key --window "$search" Return
sleep 0.8
shot found
black_before=$(count empty $locations 000000)
black_after=$(count found $locations 000000)
[ "$black_after" -gt $((black_before + 100)) ] || fail "no locations listed ($black_before, $black_after)"

# Leave with the mouse: the search dialog's Exit (60,79 44 x 17 units), then
# the navigator's (276,40 34 x 15 units), which asks nothing.
xdotool mousemove --window "$search" $(( (60 + 22) * 2 )) $(( (79 + 8) * 2 )) click 1
sleep 0.4
xdotool search --onlyvisible --name "^Full Text Search\$" >/dev/null 2>&1 && fail "the search dialog did not close"

# The keyboard is back with the navigator (no window manager hands it on):
# Esc asks whether to exit; Esc in the question (Cancel) gives the keyboard
# back again, and a second Esc asks once more. The question bears the
# program's title, as does the main window (an icon, which without a window
# manager is not on the screen at all).
titled() { xdotool search --onlyvisible --name "^ZEPKO V1.00\$" 2>/dev/null | sort; }
main_ids=$(titled)
question_id() { comm -13 <(echo "$main_ids") <(titled) | head -1; }
# The keys go as a keyboard's would (XTEST), to whichever window has the
# X server's focus.
for round in 1 2; do
  for _ in $(seq 40); do
    focus=$(xdotool getwindowfocus 2>/dev/null)
    [ "$focus" = "$nav" ] && break
    sleep 0.05
  done
  [ "$focus" = "$nav" ] || fail "the navigator does not have the keyboard (round $round: $focus, not $nav)"
  xdotool key Escape
  question=""
  for _ in $(seq 60); do
    question=$(question_id)
    [ -n "$question" ] && break
    sleep 0.05
  done
  [ -n "$question" ] || fail "Esc in the navigator after a dialog did not ask to exit (round $round)"
  sleep 0.3
  xdotool key Escape
  for _ in $(seq 60); do
    [ -z "$(question_id)" ] && break
    sleep 0.05
  done
  [ -z "$(question_id)" ] || fail "Esc did not cancel the exit question (round $round)"
  kill -0 "$zepko_pid" 2>/dev/null || fail "zepko ended on Cancel"
  sleep 0.3
done

xdotool mousemove --window "$nav" $(( (276 + 17) * 2 )) $(( (40 + 7) * 2 )) click 1
for _ in $(seq 100); do
  kill -0 "$zepko_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$zepko_pid" 2>/dev/null && fail "zepko did not end after Exit"
wait "$zepko_pid"
code=$?
zepko_pid=""
[ "$code" = 0 ] || fail "exit code $code"
echo "function chosen, entry text shown, search listed its locations, keys reach the navigator after it, exit 0"
exit 0
