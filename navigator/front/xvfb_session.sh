# Sourced by the Xvfb tests: a display of their own, a work folder, zepko's
# log, and the helpers they share. Before sourcing, set zepko (the program)
# and xvfb_tools (the commands the test needs besides Xvfb and xdotool).
# Exits 77 (skipped) when a tool is missing.
#   xvfb_start FIRST LAST WxH   start Xvfb on the first free display of FIRST..LAST
#   find_window NAME [TRIES]    id of the shown window named NAME, waiting up to TRIES x 50 ms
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
  local display="" n
  for n in $(seq "$1" "$2"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || fail "no free display number"
  Xvfb "$display" -screen 0 "$3x24" -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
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
