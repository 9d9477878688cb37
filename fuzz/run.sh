#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every target at once for a bounded time and fails when any of them
# finds a crash, a hang, a leak or a sanitizer report. New inputs and the
# findings go below the build folder; the committed seeds stay as they are.
# Comparison values count as progress: Qt's picture decoder is not
# instrumented, and without them inputs that only differ in the declared
# size of a picture look all the same.
#   usage: fuzz/run.sh BUILD_FOLDER SECONDS_EACH
set -euo pipefail

build=$(cd "$1" && pwd)
seconds=$2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
work=$build/fuzz-runs

declare -A runs=()
trap 'for pid in "${runs[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

for corpus in "$seeds"/*/; do
  name=$(basename "$corpus")
  mkdir -p "$work/$name/corpus" "$work/$name/findings"
  UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/fuzz_$name" "$work/$name/corpus" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -use_value_profile=1 -print_final_stats=1 \
    -artifact_prefix="$work/$name/findings/" >"$work/$name/log" 2>&1 &
  runs[$name]=$!
done

failed=0
for name in "${!runs[@]}"; do
  if wait "${runs[$name]}"; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$') runs, no findings"
  else
    echo "fuzz_$name: FINDING, see $work/$name/log and $work/$name/findings/" >&2
    tail -n 40 "$work/$name/log" >&2
    failed=1
  fi
  unset "runs[$name]"
done
exit "$failed"
