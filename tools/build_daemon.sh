#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages with their tests as a build daemon does: in a
# chroot of SUITE made fresh in FOLDER/root (tools/chroot.sh) from
# build-essential alone, to which apt adds exactly the Build-Depends of
# debian/control and what they depend on, nothing of the tests' set-up. The
# build runs offline, as an unprivileged user who owns nothing but the copy
# of the source, so no test can replace a file outside its own folder. The
# .debs and build.log land in FOLDER, and the chroot is removed once the build
# passed. SUITE "this" is this machine's release, "other" the other supported
# one: trixie on bookworm, bookworm on trixie. Exits with 77 and says why
# (SKIPPED, on standard output) where this machine cannot: not root, or the
# archive out of reach.
#   usage: tools/build_daemon.sh SUITE FOLDER JOBS
#   MIRROR the Debian archive (http://deb.debian.org/debian)
set -euo pipefail
cd "$(dirname "$0")/.."

suite=$1
folder=$2
jobs=$3
. tools/releases.sh

cannot() {
  echo "SKIPPED: 1 step, the package build on Debian $suite as a build daemon: $*"
  exit 77
}

fail() {
  echo "FAIL: the package build on Debian $suite as a build daemon: $*" >&2
  exit 1
}

suite=$(release_named "$suite")
[ -n "$suite" ] || fail "no release to build for"
[ "$(id -u)" -eq 0 ] || cannot "a chroot needs root, and this is $(id -un)"
archive_answers "$suite" || cannot "Debian $suite's archive at $mirror cannot be reached"

root=$folder/root
rm -rf --one-file-system "$folder"
mkdir -p "$folder"
echo "Debian $suite, build daemon: a chroot of build-essential in $root (log: $folder/create.log)"
tools/chroot.sh create "$suite" "$(dpkg --print-architecture)" "$root" build-essential >"$folder/create.log" 2>&1 ||
  { tail -n 20 "$folder/create.log" >&2; fail "the chroot could not be made; the whole log: $folder/create.log"; }
tests/chroot/isolation_test.sh "$root" || fail "the chroot does not keep its /dev, mounts and processes to itself"

# The builder's account, written as the passwd package would; the builder
# owns its home and the copy of the source, nothing else.
echo "builder:x:2000:2000:build daemon:/build:/bin/sh" >>"$root/etc/passwd"
echo "builder:x:2000:" >>"$root/etc/group"
mkdir -p "$root/build"
tools/copy_source.sh "$root/build/locator" "$folder"
chown -R 2000:2000 "$root/build"

echo "Debian $suite, build daemon: apt-get build-dep (log: $folder/build-dep.log)"
tools/chroot.sh run "$root" /bin/sh -c 'apt-get update &&
  DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends /build/locator' \
  >"$folder/build-dep.log" 2>&1 ||
  { tail -n 30 "$folder/build-dep.log" >&2; fail "the Build-Depends could not be installed; the whole log: $folder/build-dep.log"; }

echo "Debian $suite, build daemon: dpkg-buildpackage -us -uc -b with the tests, as builder (log: $folder/build.log)"
tools/chroot.sh run --offline "$root" setpriv --reuid=2000 --regid=2000 --clear-groups \
  env HOME=/build USER=builder LOGNAME=builder DEB_BUILD_OPTIONS="parallel=$jobs" \
  sh -c 'cd /build/locator && exec dpkg-buildpackage -us -uc -b' >"$folder/build.log" 2>&1 ||
  { tail -n 60 "$folder/build.log" >&2; fail "dpkg-buildpackage failed; the whole log: $folder/build.log"; }
grep -E 'tests passed|tests failed|\(Skipped\)|\(Not Run\)' "$folder/build.log" || true
cp "$root"/build/*.deb "$folder/"
rm -rf --one-file-system "$root"
echo "Debian $suite, build daemon: $(cd "$folder" && echo *.deb)"
