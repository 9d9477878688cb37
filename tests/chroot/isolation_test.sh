#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a test run as root in a chroot of tools/chroot.sh does to /dev, and
# what it leaves running, stays in there: it replaces /dev/null and
# /dev/stdout by files of its own, writes into them and leaves a process
# behind; afterwards the host's /dev/null and /dev/stdout are what they were,
# so is the chroot's own dev/ folder on disk, nothing is mounted under the
# chroot and no process runs in it.
#   usage: tests/chroot/isolation_test.sh CHROOT
set -euo pipefail

root=$(realpath "$1")
chroot_sh=$(dirname "$0")/../../tools/chroot.sh

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A device node's type and numbers, or a link's target.
describe() {
  if [ -L "$1" ]; then readlink "$1"; else stat -c '%F %t:%T' "$1"; fi
}

host_null=$(describe /dev/null)
host_stdout=$(describe /dev/stdout)
on_disk=$(ls -l "$root/dev")

"$chroot_sh" run "$root" /bin/sh -c '
  rm /dev/null /dev/stdout &&
  echo replaced >/dev/null && echo replaced >/dev/stdout &&
  [ "$(cat /dev/null)" = replaced ] || exit 1
  sleep 600 </dev/zero >/dev/zero 2>&1 &
  ' || fail "the chroot could not replace its own /dev/null and /dev/stdout"

[ "$(describe /dev/null)" = "$host_null" ] || fail "the host's /dev/null is now $(describe /dev/null)"
[ "$(describe /dev/stdout)" = "$host_stdout" ] || fail "the host's /dev/stdout is now $(describe /dev/stdout)"
[ "$(ls -l "$root/dev")" = "$on_disk" ] || fail "the chroot's dev/ on disk changed"
! grep -qF " $root/" /proc/self/mounts || fail "still mounted: $(grep -F " $root/" /proc/self/mounts)"
for process in /proc/[0-9]*; do
  [ "$(readlink "$process/root" 2>/dev/null)" != "$root" ] ||
    fail "process ${process#/proc/} still runs in the chroot: $(tr '\0' ' ' <"$process/cmdline")"
done
echo "chroot isolation: /dev replaced inside only, no mount and no process left"
