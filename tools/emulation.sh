#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes this machine run programs of a Debian architecture: its own natively,
# any other through qemu-user, whose static interpreter the kernel starts for
# each such program (binfmt_misc, registered with the flag that opens the
# interpreter at once, so that it works inside a chroot too). Registers the
# architecture with the kernel if it is not yet, as root. Exits with 77 and
# says why when the machine lacks the means.
#   usage: tools/emulation.sh ARCHITECTURE
set -euo pipefail

arch=$1
lacks() {
  echo "emulation: this machine cannot run $arch programs: $*" >&2
  exit 77
}

[ "$arch" = "$(dpkg --print-architecture)" ] && exit 0
command -v arch-test >/dev/null || lacks "arch-test is not installed"
arch-test "$arch" >/dev/null 2>&1 && exit 0

# qemu's names of Debian's architectures where the two differ.
case $arch in
  arm64) qemu=aarch64 ;;
  armel | armhf) qemu=arm ;;
  ppc64el) qemu=ppc64le ;;
  *) qemu=$arch ;;
esac
rule=/usr/lib/binfmt.d/qemu-$qemu.conf
[ -f "$rule" ] || lacks "qemu-user-static has no rule $rule"
[ "$(id -u)" -eq 0 ] || lacks "registering qemu-$qemu with the kernel needs root"

misc=/proc/sys/fs/binfmt_misc
[ -e "$misc/register" ] || mount -t binfmt_misc binfmt_misc "$misc" || lacks "binfmt_misc cannot be mounted"
[ -e "$misc/qemu-$qemu" ] || cat "$rule" >"$misc/register" || lacks "the kernel refused the rule $rule"
arch-test "$arch" >/dev/null 2>&1 || lacks "qemu-$qemu is registered, but a $arch program does not run"
