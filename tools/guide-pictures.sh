#!/usr/bin/env bash
# Makes the pictures of the user guide (docs/pictures/*.png) with the
# project's own tools, on the sample list of samples/: the viewer's screens
# read by vektab-drive and drawn by screen_png, the navigator's windows
# written by zepko-drive's screenshot command (and compressed by png_squeeze).
#
#   tools/guide-pictures.sh [BUILD_DIR [OUT_DIR]]
#
# BUILD_DIR defaults to build (what the pictures need is built there first),
# OUT_DIR to docs/pictures. The pictures come out the same on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vektab-drive zepko zepko-drive screen_png png_squeeze >/dev/null
build=$(cd "$build" && pwd)
mkdir -p "${2:-docs/pictures}"
out=$(cd "${2:-docs/pictures}" && pwd)
work=$(mktemp -d /tmp/guide-pictures.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A lock folder of its own: a navigator the user has open is no reason to stop.
export WIN16_LOCK_DIR=$work

# --- the viewer: one session, a screen read at each step -------------------
mkdir "$work/viewer"
cp samples/parts/INTERRUP.* "$work/viewer/"
"$build/bin/vektab-drive" --program "C:$work/viewer/vektab" >"$work/viewer.out" <<'COMMANDS'
key Down Down Down
screen
key Enter
key Down Down
screen
key Esc
key F2
type disk
screen
key Esc
key F1
screen
key Esc
key Esc
COMMANDS
n=0
for name in viewer-reference viewer-detail viewer-search viewer-help; do
    n=$((n + 1))
    grep '^{"rows"' "$work/viewer.out" | sed -n "${n}p" >"$work/$name.json"
    [ -s "$work/$name.json" ] || { echo "guide-pictures: vektab-drive gave no screen for $name" >&2; exit 1; }
    "$build/tools/screen_png" "$work/$name.json" "$out/$name.png"
done

# --- the navigator: screenshots of its three windows -----------------------
(cd "$work" && "$build/bin/zepko-drive" "$root/samples/list/INTERRUP.LST" >"$work/navigator.out") <<'COMMANDS'
select 1000 5
select 1001 1
select 1002 0
screenshot navigator.png
click 1004
type 2000 disk
click 2004
select 2003 0
screenshot navigator-search.png
click 2005
click 1005
screenshot navigator-about.png
key Enter
COMMANDS
if grep -q '"error"' "$work/navigator.out"; then
    echo "guide-pictures: zepko-drive: $(grep '"error"' "$work/navigator.out" | head -1)" >&2
    exit 1
fi
for name in navigator navigator-search navigator-about; do
    "$build/tools/png_squeeze" "$work/$name.png" "$out/$name.png"
done
ls -l "$out"/viewer-*.png "$out"/navigator*.png
