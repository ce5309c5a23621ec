#!/usr/bin/env bash
# The front ends' own command lines, program by program: --help and
# --version on standard output with status 0, a bad option with one line of
# error and the usage on standard error with status 64; vektab's folder that
# is not there (66); zepko's word on how to join a list that is in parts.
#
#   command_lines_test.sh BIN_DIR [VERSION]
set -uo pipefail
bin=$1
version=${2:-}
work=$(mktemp -d /tmp/command-lines.XXXXXX)
trap 'rm -rf "$work"' EXIT
export WIN16_LOCK_DIR=$work  # the navigator's one-copy lock, apart from other runs
failed=0
passed=0

# run PROGRAM ARGS...: sets status, out and err. Standard input is empty, so
# a program that starts after all ends at once.
run() {
    out=$("$@" </dev/null 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
}
check() {  # what condition...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what (status $status)"
        echo "  stdout: ${out:0:300}"
        echo "  stderr: ${err:0:300}"
    fi
}

for p in vektab vektab-drive zepko zepko-drive; do
    run "$bin/$p" --help
    check "$p --help" test "$status" -eq 0 -a -z "$err"
    check "$p --help shows the usage" grep -q "^usage: $p " <<<"$out"
    run "$bin/$p" --version
    check "$p --version" test "$status" -eq 0 -a -z "$err"
    check "$p --version says its version" grep -qx "$p (Interrupt List readers) ${version:-[0-9.]*}" <<<"$out"
    # Bad options: one line of error, then the usage; nothing on stdout.
    for bad in --bogus -x --help=1 --version=yes; do
        run "$bin/$p" $bad
        check "$p $bad gives 64" test "$status" -eq 64 -a -z "$out"
        check "$p $bad: the error, then the usage" \
            test "$(sed -n 1p <<<"$err" | cut -d: -f1)" = "$p" -a "$(sed -n 2p <<<"$err" | cut -c1-7)" = "usage: " \
                 -a "$(wc -l <<<"$err")" -eq 2
    done
done

# Options that need a value, and values the drivers refuse.
for args in "vektab-drive --rows" "vektab-drive --rows 0" "vektab-drive --mode 5" "vektab-drive --dos 6" \
            "vektab-drive extra" "zepko-drive --screen" "zepko-drive --screen 10x10" "vektab a b"; do
    set -- $args
    p=$1
    shift
    run "$bin/$p" "$@"
    check "$args gives 64" test "$status" -eq 64 -a "$(sed -n 2p <<<"$err" | cut -c1-7)" = "usage: "
done

# vektab: a folder that is not there, a file that is no list.
run "$bin/vektab" "$work/nothing"
check "vektab NOTHING gives 66" test "$status" -eq 66 -a "$err" = "vektab: no such folder: $work/nothing"
touch "$work/notes.txt"
run "$bin/vektab" "$work/notes.txt"
check "vektab FILE gives 66" test "$status" -eq 66 -a "$err" = "vektab: $work/notes.txt is not a folder"

# zepko on a folder of parts, without a display: the program's own message
# and status, and the front end's one line on how to join the parts.
mkdir -p "$work/parts dir"
touch "$work/parts dir/INTERRUP.A" "$work/parts dir/INTERRUP.B" "$work/parts dir/INTERRUP.C"
run env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zepko" "$work/parts dir"
check "zepko without a display ends with 1" test "$status" -eq 1
check "zepko keeps the program's message" grep -q "requires Microsoft Windows" <<<"$out"
hint="zepko: the list there is in parts; join them into INTERRUP.LST with: cd '$work/parts dir' && cat INTERRUP.[A-C] > INTERRUP.LST"
check "zepko says how to join the parts, in one line" grep -qxF "$hint" <<<"$err"
cat "$work/parts dir"/INTERRUP.? >"$work/parts dir/INTERRUP.LST"
run env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zepko" "$work/parts dir"
parts_said=0
grep -q "in parts" <<<"$err" && parts_said=1
check "zepko on a joined list says nothing of parts" test "$status" -eq 1 -a "$parts_said" -eq 0
# Everything after -- is the program's, as is everything from its first word.
run env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zepko" -- --help
check "zepko -- --help runs the program" test "$status" -eq 1

echo "command lines: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
