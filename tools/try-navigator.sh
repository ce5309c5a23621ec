#!/usr/bin/env bash
# Installs what is missing, builds the navigator (only the zepko target and
# what it needs), and opens ZEPKO on the sample Interrupt List
# (samples/list/INTERRUP.LST) in a window of this desktop. Without a desktop
# (no X11 or Wayland display) it says so and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "try-navigator: the navigator shows its windows on a desktop, and there is none here" >&2
    echo "  (neither DISPLAY nor WAYLAND_DISPLAY is set). Run this from a terminal of an X11 or" >&2
    echo "  Wayland desktop, or try the viewer in this terminal: tools/try-viewer.sh" >&2
    exit 1
fi
tools/deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target zepko
exec build/bin/zepko samples/list/INTERRUP.LST
