#!/usr/bin/env bash
# vektab-drive end to end on the demo program: the screen, the virtual clock
# (a mark that blinks every 300 ms is seen to blink), standard output as it
# is written, the exit status, and the end of the commands.
#
#   drive_demo_test.sh VEKTAB_DRIVE_DEMO
set -euo pipefail
# The checks compare UTF-8 text character by character.
export LC_ALL=C.UTF-8
drive=$1
fail() {
    echo "FAIL: $*"
    echo "--- output:"
    printf '%s\n' "$out"
    exit 1
}
expect_line() {  # an exact line of the output
    grep -qxF -- "$1" <<<"$out" || fail "missing line: $1"
}

# The screen size and mode reach the program through the BIOS data area.
out=$(printf 'screen\nkey Esc\n' | "$drive" --rows 5 --cols 40 --mode 7 --dos 5.0 --program 'C:\DEMO.EXE') || true
grep -q '^{"rows": \["DEMO ══ 40x5 mode 7 dos 500 C:\\\\DEMO.EXE  *", ' <<<"$out" || fail "size, mode, version, path"
expect_line '{"stdout": "Goodbye from the demo\n"}'
expect_line '{"exit": 0}'

# The blink: shown at once, hidden once 300 ms have passed (strictly), and
# shown again after another 300.
status=0
out=$(printf 'key b\nwait 300\nscreen\nwait 1\nscreen\nwait 300\nscreen\nwait 1\nscreen\ncursor\nkey x\n' |
      "$drive" --rows 5 --program 'C:\D.EXE') || status=$?
mapfile -t rows < <(grep '^{"rows"' <<<"$out" | sed 's/^{"rows": \["[^"]*", "[^"]*", "[^"]*", "\(.\).*/\1/')
states=$(printf '%s|' "${rows[@]}")
[ "$states" = "■| | |■|" ] || fail "blink states: '$states'"
grep -q '"attrs": \["1E1E' <<<"$out" || fail "attributes as hex pairs"
expect_line '{"row": 100, "col": 200}'
expect_line '{"stdout": "\ndemo: Invalid data format\n"}'
expect_line '{"exit": 5}'
[ "$status" = 5 ] || fail "exit status $status, wanted 5"

# Bad commands answer an error and the program goes on; standard output is
# passed on piece by piece.
out=$(printf 'fly away\nkey Bogus\nkey o\nkey Esc\n' | "$drive") || true
expect_line '{"error": "unknown command: fly away"}'
expect_line '{"error": "unknown key: Bogus"}'
expect_line '{"stdout": "line one\nline two\n"}'
expect_line '{"stdout": "line three\n"}'
expect_line '{"exit": 0}'

# The commands end while the program waits: it is stopped with status 124.
status=0
out=$(printf 'key a\n' | "$drive") || status=$?
expect_line '{"exit": 124}'
[ "$status" = 124 ] || fail "exit status $status at the end of input, wanted 124"

# A command line of 2 MiB is answered with an error and skipped, and the
# next command works; bytes that are not UTF-8 are quoted as U+FFFD.
out=$({ head -c 2097152 /dev/zero | tr '\0' k; printf '\nfly \377\nscreen\nkey Esc\n'; } | "$drive" --rows 5) || true
expect_line '{"error": "command longer than 1048576 bytes: skipped"}'
expect_line '{"error": "unknown command: fly �"}'
grep -q '^{"rows": \["DEMO' <<<"$out" || fail "no screen after the long line"
expect_line '{"exit": 0}'

# However long a line, the driver holds no more of it than the bound: a
# line of 200 MB, then the peak of its memory while it still runs.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/in"
"$drive" --rows 5 <"$work/in" >"$work/out" &
pid=$!
exec 3>"$work/in"
head -c 200000000 /dev/zero | tr '\0' k >&3
printf '\nscreen\n' >&3
for _ in $(seq 100); do
    grep -q '^{"rows"' "$work/out" && break
    sleep 0.1
done
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
printf 'key Esc\n' >&3
exec 3>&-
wait "$pid" || true
out=$(cat "$work/out")
expect_line '{"error": "command longer than 1048576 bytes: skipped"}'
expect_line '{"exit": 0}'
[ "$peak_kb" -lt 65536 ] || fail "the driver's memory reached $peak_kb kB on a long line"
echo PASS
