#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The other Debian release, as its build daemon and a packager meet the tree:
# the package built with its tests as a build daemon does, in a chroot holding
# only its Build-Depends (tools/build_daemon.sh, into build-deb-RELEASE/);
# then a new chroot of that release with the tests' set-up (tools/chroot.sh,
# in build-RELEASE/): first its isolation test, then, offline, the build
# with every warning an error and lint with that release's compiler,
# clang-format and clang-tidy (make build lint), and the package test of the
# build daemon's packages (tests/packaging/deb_test.sh). The rest of the
# suite is the package build's own test run. Only the packages come from the
# network; offline, no server of the host's, such as an X server on the same
# display number, is in reach.
# RELEASE "other" is the other supported release than the host's: trixie on
# bookworm, bookworm on trixie. Not root, or without access to the Debian
# archive, the step is skipped with its reason; any other failure fails it.
#   usage: tests/chroot/release_test.sh RELEASE JOBS
#   MIRROR the Debian archive (http://deb.debian.org/debian)
set -euo pipefail
cd "$(dirname "$0")/../.."

release=$1
jobs=$2
. tools/releases.sh

skip() {
  echo "SKIPPED: 1 step, the other Debian release's package build, lint and package test: $1"
  exit 0
}

fail() {
  echo "FAIL: the test run on Debian $release: $1" >&2
  exit 1
}

[ -n "$release" ] || skip "no release named (RELEASE_CHROOT is empty)"
release=$(release_named "$release")
[ -n "$release" ] || fail "no release to test"
[ "$(id -u)" -eq 0 ] || skip "a chroot needs root, and this is $(id -un) (RELEASE_CHROOT= leaves the step out)"
archive_answers "$release" || skip "Debian $release's archive at $mirror cannot be reached"

daemon=build-deb-$release
status=0
tools/build_daemon.sh "$release" "$daemon" "$jobs" || status=$?
case $status in
  0) ;;
  77) exit 0 ;;
  *) fail "the package build as a build daemon failed" ;;
esac

folder=build-$release
root=$folder/root
rm -rf --one-file-system "$folder"
mkdir -p "$folder"
echo "Debian $release: creating the test chroot in $root (log: $folder/create.log)"
tools/chroot.sh create "$release" "$(dpkg --print-architecture)" "$root" >"$folder/create.log" 2>&1 ||
  { tail -n 20 "$folder/create.log" >&2; fail "the chroot could not be set up; the whole log: $folder/create.log"; }
tests/chroot/isolation_test.sh "$root" || fail "the chroot does not keep its /dev, mounts and processes to itself"

tools/copy_source.sh "$root/src/locator" "$folder" "$daemon"
mkdir -p "$root/src/debs"
cp "$daemon"/locator_*.deb "$daemon"/locator-cli_*.deb "$daemon"/locator-cli-map_*.deb "$daemon"/python3-locator_*.deb "$root/src/debs/"

echo "Debian $release: apt-get install make, make setup SETUP=test (log: $folder/setup.log)"
tools/chroot.sh run "$root" /bin/sh -c "cd /src/locator && apt-get update && apt-get install -y make &&
  make setup SETUP=test" >"$folder/setup.log" 2>&1 ||
  { tail -n 30 "$folder/setup.log" >&2; fail "the set-up failed; the whole log: $folder/setup.log"; }

echo "Debian $release: make build lint, every warning an error, with clang $(tools/chroot.sh run "$root" clang-format --version | grep -o '[0-9][0-9.]*' | head -n 1) (log: $folder/lint.log)"
tools/chroot.sh run --offline "$root" /bin/sh -c "cd /src/locator && make build lint JOBS=$jobs" >"$folder/lint.log" 2>&1 ||
  { tail -n 60 "$folder/lint.log" >&2; fail "the build or lint failed; the whole log: $folder/lint.log"; }
sed -n "s/^SKIPPED/Debian $release: SKIPPED/p" "$folder/lint.log"

echo "Debian $release: the package test of the build daemon's packages (log: $folder/package-test.log)"
tools/chroot.sh run --offline "$root" /bin/sh -c "cd /src/locator &&
  tests/packaging/deb_test.sh /src/debs/locator_*.deb /src/debs/locator-cli_*.deb /src/debs/locator-cli-map_*.deb \
    /src/debs/python3-locator_*.deb build/tests/e2e/close_window" \
  >"$folder/package-test.log" 2>&1 ||
  { tail -n 30 "$folder/package-test.log" >&2; fail "the package test failed; the whole log: $folder/package-test.log"; }
echo "Debian $release: built against Qt $(tools/chroot.sh run "$root" dpkg-query -W -f='${Version}' qt6-base-dev)"
echo "Debian $release: the package built as a build daemon with its tests, lint and the package test passed"
