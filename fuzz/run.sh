#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the targets one after another, each on JOBS workers (libFuzzer's
# fork mode) for a bounded time, and fails when any of them finds a crash, a
# hang, a leak or a sanitizer report. New inputs and the findings go below
# the build folder; the committed seeds stay as they are. Comparison values
# count as progress: Qt's picture decoder is not instrumented, and without
# them inputs that only differ in the declared size of a picture look all
# the same.
#   usage: fuzz/run.sh BUILD_FOLDER SECONDS_EACH JOBS [TARGET...]
#   (all targets with a seed corpus when none is named)
set -euo pipefail

build=$(cd "$1" && pwd)
seconds=$2
jobs=$3
shift 3
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
work=$build/fuzz-runs

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for corpus in "$seeds"/*/; do
    names+=("$(basename "$corpus")")
  done
fi

failed=0
for name in "${names[@]}"; do
  mkdir -p "$work/$name/corpus" "$work/$name/findings"
  if UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/fuzz_$name" "$work/$name/corpus" "$seeds/$name" \
    -fork="$jobs" -max_total_time="$seconds" -timeout=10 -use_value_profile=1 \
    -artifact_prefix="$work/$name/findings/" >"$work/$name/log" 2>&1; then
    # The fork mode's own progress lines count every run of every worker.
    runs=$(grep -E '^#[0-9]+: cov:' "$work/$name/log" | tail -n 1 | grep -oE '^#[0-9]+' | tr -d '#')
    echo "fuzz_$name: ${runs:-0} runs in ${seconds} s on $jobs workers, no findings"
  else
    echo "fuzz_$name: FINDING, see $work/$name/log and $work/$name/findings/" >&2
    tail -n 40 "$work/$name/log" >&2
    failed=1
  fi
done
exit "$failed"
