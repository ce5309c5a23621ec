#!/usr/bin/env bash
# The generated list has the promised number of topics, its parts join to the
# single file byte for byte, and every line ends with CR LF.
set -euo pipefail
gen=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$gen" "$dir" --topics 300 --parts 3 --seed 5 >/dev/null
[ "$(ls "$dir"/INTERRUP.? | wc -l)" -eq 3 ]
cmp <(cat "$dir"/INTERRUP.A "$dir"/INTERRUP.B "$dir"/INTERRUP.C) "$dir"/INTERRUP.LST
headers=$(grep -c -- '^--------[^!]-' "$dir"/INTERRUP.LST)
[ "$headers" -eq 300 ] || { echo "expected 300 topics, found $headers"; exit 1; }
lf=$(tr -cd '\n' < "$dir"/INTERRUP.LST | wc -c)
crlf=$(grep -c $'\r$' "$dir"/INTERRUP.LST)
[ "$lf" -eq "$crlf" ] || { echo "lines without CR LF"; exit 1; }
echo "make_list: 1 passed, 0 failed"
