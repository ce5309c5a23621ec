#!/usr/bin/env bash
# Installs what is missing, builds the viewer (only the vektab target and what
# it needs), and starts VEKTAB in this terminal on the sample Interrupt List:
# the part files of samples/parts, or the joined list of samples/list with
# --joined. The list is copied into a folder of the build, which the viewer is
# pointed at; its first start there builds the index.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target vektab
src=samples/parts
[ "${1:-}" = "--joined" ] && src=samples/list
run=build/sample-$(basename "$src")
mkdir -p "$run"
cp "$src"/INTERRUP.* "$run"/
exec build/bin/vektab "$run"
