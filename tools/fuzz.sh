#!/usr/bin/env bash
# Builds the fuzz targets (clang, -DFUZZ=ON, with the address and
# undefined-behaviour sanitizers) into DIR (default build-fuzz) and runs every
# *_fuzz target of the tree for a bounded time, several at once. Fails when a
# target finds anything (a crash, a sanitizer report, a leak, a timeout, an
# input that runs out of memory); the input that did it is kept in
# DIR/fuzz-findings.
#
#   tools/fuzz.sh [DIR]
#
# FUZZ_SECONDS   time for each target (default 60)
# FUZZ_BUDGET    the most the runs may take together, in seconds (default 480);
#                each target gets less time when the targets would not fit
# FUZZ_JOBS      targets run at once (default: half the processors, at least 1)
#
# A target's seed corpus is the folder corpus/NAME (NAME without _fuzz)
# anywhere in the source tree; the runs work on a copy of it, so the tree is
# left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
budget=${FUZZ_BUDGET:-480}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 ))}
[ "$jobs" -ge 1 ] || jobs=1

# FUZZ=ON builds every file with coverage for the fuzzer; the sanitizers on
# for the whole tree check the code under test, not only the targets' own.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DFUZZ=ON -DSANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the fuzz targets (and what they need) are built: the rest of the tree
# is built and tested elsewhere.
mapfile -t fuzz_targets < <(ninja -C "$dir" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_fuzz\): phony$/\1/p' | grep -v '^cmake_')
if [ ${#fuzz_targets[@]} -eq 0 ]; then
  echo "fuzz: the tree defines no *_fuzz targets" >&2
  exit 1
fi
cmake --build "$dir" --target "${fuzz_targets[@]}"
dir=$(cd "$dir" && pwd)

mapfile -t targets < <(find "$dir" -type f -name '*_fuzz' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no *_fuzz targets were built" >&2
  exit 1
fi

# Fit the runs into the budget: rounds of $jobs targets at a time.
rounds=$(( (${#targets[@]} + jobs - 1) / jobs ))
if [ $(( rounds * seconds )) -gt "$budget" ]; then
  seconds=$(( budget / rounds ))
  [ "$seconds" -ge 10 ] || seconds=10
fi
echo "fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"

work="$dir/fuzz-work"
findings="$dir/fuzz-findings"
rm -rf "$work"
mkdir -p "$work" "$findings"

# Inputs that lists, indexes and files are made of need room; command lines
# and key bytes do not.
max_len() {
  case "$1" in
    *index*|*list*|*stream*|*load*) echo 70000 ;;
    *) echo 4096 ;;
  esac
}

run_one() {
  local exe=$1 name base corpus
  base=$(basename "$exe")
  name=${base%_fuzz}
  corpus="$work/$name/corpus"
  mkdir -p "$corpus"
  while IFS= read -r seeds; do
    cp -r "$seeds"/. "$corpus"/
  done < <(find "$root" -path "$root/build*" -prune -o -type d -path "*/corpus/$name" -print)
  # Each target runs in a folder of its own: the viewer's targets make files
  # in the temporary folder, named by their process.
  local status=0
  (cd "$work/$name" &&
   "$exe" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=20 -rss_limit_mb=2048 \
          -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" \
          >"$work/$name/log" 2>&1) || status=$?
  echo "$status" >"$work/$name/status"
}

for exe in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$exe" &
done
wait

failed=0
for exe in "${targets[@]}"; do
  base=$(basename "$exe")
  name=${base%_fuzz}
  if [ "$(cat "$work/$name/status" 2>/dev/null)" = 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -1)
    echo "fuzz: $base: ${runs:-?} runs in $seconds s, nothing found"
  else
    failed=1
    echo "fuzz: $base: FOUND SOMETHING (input kept in $findings):" >&2
    grep -E '^(==[0-9]+==|SUMMARY|.*runtime error|.*deadly signal|.*Test unit written)' "$work/$name/log" | head -20 >&2 || true
    tail -5 "$work/$name/log" >&2
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: a target found something" >&2
  exit 1
fi
echo "fuzz: nothing found"
