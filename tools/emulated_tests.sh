#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of runtime, core and cli (make test-cli) for each ARCH in a
# chroot of its own, build-chroot-ARCH, through qemu-user, and ends with a
# count of the architectures tested and of those skipped, each skipped one
# named with the reason: a machine that cannot run that architecture's
# programs, or cannot reach the Debian archive, skips it; any other fault
# fails.
#   usage: tools/emulated_tests.sh JOBS ARCH...
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$1
shift
passed=()
skipped=()
# Standard error goes to the terminal and, for the reason of a skip, to a log.
exec 3>&1
for arch in "$@"; do
  log=$(mktemp)
  set +e
  tools/make_in_chroot.sh "$arch" "build-chroot-$arch" test-cli JOBS="$jobs" 2>&1 >&3 | tee "$log" >&2
  status=${PIPESTATUS[0]}
  set -e
  reason=$(tail -n 1 "$log")
  rm -f "$log"
  case $status in
    0) passed+=("$arch") ;;
    77) skipped+=("$arch: $reason") ;;
    *) echo "emulated tests: $arch failed" >&2; exit 1 ;;
  esac
done
echo "emulated tests: ${#passed[@]} architectures passed${passed:+ (${passed[*]})}, ${#skipped[@]} skipped"
for reason in "${skipped[@]}"; do
  echo "emulated tests: SKIPPED $reason"
done
