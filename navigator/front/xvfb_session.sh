# Sourced by the Xvfb tests: a display of their own, a work folder, zepko's
# log, and the helpers they share. Before sourcing, set zepko (the program)
# and xvfb_tools (the commands the test needs besides Xvfb and xdotool).
# Exits 77 (skipped) when a tool is missing.
#   xvfb_start WxH [DPI]        start Xvfb on a free display at DPI (default 96),
#                               stopping one started before
#   find_window NAME [TRIES]    id of the shown window named NAME, waiting up to TRIES x 50 ms
#   window_of_size W H [PID]    id of a shown window of W x H pixels (of process PID, by
#                               default zepko's), waiting up to 10 s while that process runs
#   pixel X Y                   R,G,B of $work/screen.png at X, Y (needs convert)
#   fail MESSAGE                report, show zepko's log, exit 1
for tool in Xvfb xdotool $xvfb_tools; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=""
zepko_pid=""
cleanup() {
  [ -n "$zepko_pid" ] && kill "$zepko_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/zepko.log" ] && { echo "zepko said:"; cat "$work/zepko.log"; }
  exit 1
}

xvfb_start() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  # Xvfb takes the first free display number and says which on the
  # descriptor: two tests that start at once (this worktree's or another's)
  # never share a server. -noreset keeps the root window's properties when
  # the last client goes.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -dpi "${2:-96}" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local n=""
  for _ in $(seq 200); do
    n=$(head -1 "$work/display" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$n" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$n
  xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb does not answer: $(cat "$work/xvfb.log")"
  mkdir -p "$work/locks"
}

find_window() {
  for _ in $(seq "${2:-200}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$zepko_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

window_of_size() {
  local id pid=${3:-$zepko_pid}
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && { echo "$id"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

pixel() {
  convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
