#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs make with ARGUMENTs in a copy of the tree inside a chroot of this
# machine's Debian release for ARCH, natively or through qemu-user, as a
# build daemon of that architecture would build. The chroot is made once in
# FOLDER/root and kept; the copy of the tree, FOLDER/root/src, is made anew
# each time, and what make leaves there stays for the caller. Exits with 77
# and says why when this machine lacks the means: no way to run ARCH's
# programs, no root, or no answer from the Debian archive.
#   usage: tools/make_in_chroot.sh ARCH FOLDER ARGUMENT...
#   MIRROR the Debian archive (http://deb.debian.org/debian)
set -euo pipefail
cd "$(dirname "$0")/.."

arch=$1
folder=$2
shift 2
mirror=${MIRROR:-http://deb.debian.org/debian}
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
root=$folder/root

tools/emulation.sh "$arch"
[ "$(id -u)" -eq 0 ] || { echo "make_in_chroot: a chroot needs root, and this is $(id -un)" >&2; exit 77; }
if [ ! -d "$root" ]; then
  release=$mirror/dists/$suite/InRelease
  probe=$(mktemp)
  /usr/lib/apt/apt-helper -o Acquire::http::Timeout=20 download-file "$release" "$probe" >/dev/null 2>&1 ||
    { rm -f "$probe"; echo "make_in_chroot: no answer from the Debian archive at $release" >&2; exit 77; }
  rm -f "$probe"
  mkdir -p "$folder"
  tools/chroot.sh create "$suite" "$arch" "$root" make
  tests/chroot/isolation_test.sh "$root"
fi

rm -rf --one-file-system "$root/src"
tools/copy_source.sh "$root/src" "$folder"
# LeakSanitizer stops the threads it scans through ptrace, which qemu-user
# does not emulate, and clang-tidy would take ten times as long on the same
# tree: under qemu both are left to native runs. The exhaustive walks, which
# take some 80 times as long there (26 minutes for the walk over every
# locator), take every 97th case (tests/WalkStep.h); natively they run whole.
environment=()
[ "$arch" = "$(dpkg --print-architecture)" ] ||
  environment=(ASAN_OPTIONS=detect_leaks=0 LINTED_NATIVELY="$(dpkg --print-architecture)" LOCATOR_WALK_STEP=97)
tools/chroot.sh run "$root" env "${environment[@]}" sh -c 'cd /src && exec make "$@"' make "$@"
