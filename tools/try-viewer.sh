#!/usr/bin/env bash
# Installs what is missing, builds, and starts VEKTAB in this terminal on the
# sample Interrupt List (part files in samples/parts, or the joined list in
# samples/list with --joined). The viewer is copied next to the list, as a user
# would install it; the first start builds the index.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/build.sh build
src=samples/parts
[ "${1:-}" = "--joined" ] && src=samples/list
run=build/sample-$(basename "$src")
mkdir -p "$run"
cp "$src"/INTERRUP.* "$run"/
cp build/bin/vektab "$run"/
exec "$run"/vektab
