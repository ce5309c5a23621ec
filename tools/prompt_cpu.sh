#!/usr/bin/env bash
# The processor time vektab takes while it waits at its search prompt (whose
# mark blinks by polling the keyboard), in a real terminal (tmux), as a share
# of one core. With a bound, fails when the share is above it.
#
#   tools/prompt_cpu.sh VEKTAB MAKE_LIST [SECONDS [MAX_PERCENT]]
#
# SECONDS defaults to 10. The figure comes from /proc/PID/schedstat (or,
# where the kernel has none, /proc/PID/stat).
set -euo pipefail
export LC_ALL=C.UTF-8
vektab=$1
make_list=$2
seconds=${3:-10}
max_percent=${4:-}
work=$(mktemp -d /tmp/vektab-cpu.XXXXXX)
sock=vektab-cpu-$$
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
    tm kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$make_list" "$work" --topics 200 --parts 2 --no-joined >/dev/null
cp "$vektab" "$work/vektab"
tm new-session -d -s t -x 80 -y 25 \
    "env -i PATH=/usr/bin:/bin HOME=$work LANG=C.UTF-8 TERM=xterm-256color ASAN_OPTIONS=${ASAN_OPTIONS:-} bash --norc --noprofile -c 'cd $work && echo \$\$ > pid && exec ./vektab'"
wait_for() {
    for _ in $(seq 100); do
        tm capture-pane -t t -p | grep -E -- "$1" >/dev/null && return 0
        sleep 0.1
    done
    echo "prompt_cpu: never saw: $1" >&2
    tm capture-pane -t t -p >&2 || true
    exit 1
}
wait_for '^INT AH AL'
tm send-keys -t t F2
wait_for '^Enter string to search for:'
pid=$(cat "$work/pid")
sleep 1  # past the first drawing of the prompt
# Processor time in nanoseconds: the scheduler's own count where the kernel
# keeps one (exact), else user and system time in clock ticks.
cpu_ns() {
    if [ -r "/proc/$pid/schedstat" ]; then
        local run _
        read -r run _ < "/proc/$pid/schedstat"
        echo "$run"
    else
        local stat
        read -r -a stat < "/proc/$pid/stat"
        echo $(( (stat[13] + stat[14]) * 1000000000 / $(getconf CLK_TCK) ))
    fi
}
before=$(cpu_ns)
start=$(date +%s%N)
sleep "$seconds"
after=$(cpu_ns)
end=$(date +%s%N)
# Hundredths of a percent of one core.
share=$(( (after - before) * 10000 / (end - start) ))
printf 'prompt_cpu: %d.%03d ms of processor time in %d ms: %d.%02d%% of a core\n' \
    $(( (after - before) / 1000000 )) $(( (after - before) / 1000 % 1000 )) $(( (end - start) / 1000000 )) \
    $(( share / 100 )) $(( share % 100 ))
tm send-keys -t t Escape Escape
if [ -n "$max_percent" ]; then
    limit=$(awk -v p="$max_percent" 'BEGIN { printf "%d", p * 100 }')
    if [ "$share" -gt "$limit" ]; then
        echo "prompt_cpu: above the bound of $max_percent% of a core" >&2
        exit 1
    fi
fi
