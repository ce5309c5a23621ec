#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# then the same tests built with the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)
tools/build.sh build
(cd build && ctest --output-on-failure -j "$jobs")
tools/build.sh build-asan -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -LE nosan)
# The fuzz targets, each for a bounded time (a few minutes in all).
tools/fuzz.sh build-fuzz
