#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite on another Debian release, as a new user and a build
# daemon meet it there: in a new chroot of that release (tools/chroot.sh)
# in build-SUITE/, first its isolation test, then the README's commands on a
# copy of the tree (apt-get install make, make test), then
# `dpkg-buildpackage -us -uc -b` with the package's tests on another copy.
# Only the packages come from the network: make's set-up (tools/setup.sh test)
# runs first, then the tests run offline, where no server of the host's, such
# as an X server on the same display number, is in reach.
# RELEASE "other" is the other supported release than the host's: trixie on
# bookworm, bookworm on trixie. Without access to the Debian archive the
# step is skipped, with its reason; any other failure fails it.
#   usage: tests/chroot/release_test.sh RELEASE JOBS
#   MIRROR the Debian archive (http://deb.debian.org/debian)
set -euo pipefail
cd "$(dirname "$0")/../.."

release=$1
jobs=$2
mirror=${MIRROR:-http://deb.debian.org/debian}

skip() {
  echo "SKIPPED: 1 step, the test run in a chroot of another Debian release: $1"
  exit 0
}

fail() {
  echo "FAIL: the test run on Debian $release: $1" >&2
  exit 1
}

[ -n "$release" ] || skip "no release named (RELEASE_CHROOT is empty)"
if [ "$release" = other ]; then
  host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  case $host in
    bookworm) release=trixie ;;
    trixie) release=bookworm ;;
    *) fail "this host runs '$host', neither bookworm nor trixie: name the release to test" ;;
  esac
fi
[ "$(id -u)" -eq 0 ] || fail "a chroot needs root; run make test as root, or with RELEASE_CHROOT= to leave this step out"

probe=$(mktemp)
trap 'rm -f "$probe"' EXIT
/usr/lib/apt/apt-helper -o Acquire::http::Timeout=20 download-file "$mirror/dists/$release/InRelease" "$probe" \
  >"$probe.log" 2>&1 || skip "Debian $release's archive at $mirror cannot be reached: $(tail -n 1 "$probe.log"; rm -f "$probe.log")"
rm -f "$probe.log"

folder=build-$release
root=$folder/root
rm -rf --one-file-system "$folder"
mkdir -p "$folder"
echo "Debian $release: creating the chroot in $root (log: $folder/create.log)"
tools/chroot.sh create "$release" "$(dpkg --print-architecture)" "$root" >"$folder/create.log" 2>&1 ||
  { tail -n 20 "$folder/create.log" >&2; fail "the chroot could not be set up; the whole log: $folder/create.log"; }
tests/chroot/isolation_test.sh "$root" || fail "the chroot does not keep its /dev, mounts and processes to itself"

tools/copy_source.sh "$root/src/locator" "$folder"
tools/copy_source.sh "$root/src/package/locator" "$folder"

echo "Debian $release: apt-get install make, make setup SETUP=test (log: $folder/setup.log)"
tools/chroot.sh run "$root" /bin/sh -c "cd /src/locator && apt-get update && apt-get install -y make &&
  make setup SETUP=test" >"$folder/setup.log" 2>&1 ||
  { tail -n 30 "$folder/setup.log" >&2; fail "the set-up failed; the whole log: $folder/setup.log"; }

echo "Debian $release: make test (log: $folder/make-test.log)"
tools/chroot.sh run --offline "$root" /bin/sh -c "cd /src/locator && make test JOBS=$jobs RELEASE_CHROOT= EMULATED=" \
  >"$folder/make-test.log" 2>&1 ||
  { tail -n 60 "$folder/make-test.log" >&2; fail "make test failed; the whole log: $folder/make-test.log"; }
sed -n '/tests passed/,/^$/p' "$folder/make-test.log"
sed -n "s/^SKIPPED/Debian $release: SKIPPED/p" "$folder/make-test.log"

echo "Debian $release: dpkg-buildpackage -us -uc -b with the tests (log: $folder/package-build.log)"
tools/chroot.sh run --offline "$root" /bin/sh -c "cd /src/package/locator &&
  DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -us -uc -b" >"$folder/package-build.log" 2>&1 ||
  { tail -n 60 "$folder/package-build.log" >&2; fail "the package build failed; the whole log: $folder/package-build.log"; }
grep -E 'Test +#[0-9]+: e2e\.announcements |tests passed|tests failed|\(Skipped\)|\(Not Run\)' "$folder/package-build.log" || true
grep -q 'e2e\.announcements .*Passed' "$folder/package-build.log" ||
  fail "the package build did not pass the announcements test"
echo "Debian $release: built against Qt $(tools/chroot.sh run "$root" dpkg-query -W -f='${Version}' qt6-base-dev)," \
  "$(grep -o 'announcements by [a-z]*; orca --version: .*' "$folder/package-build.log" | head -n 1)"
echo "Debian $release: make test and the package build with its tests passed"
