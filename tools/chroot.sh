#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian chroot of any release and architecture, for the tests of that
# release. `create` makes a minimal one in DIR with mmdebstrap: essential
# packages, apt and the PACKAGEs, the release's main, updates and security
# archives in its sources. `run` runs COMMAND in it, as root, in mount, PID,
# IPC and UTS namespaces of its own: whatever it mounts, starts or replaces
# under /dev goes when COMMAND ends, and never reaches the host. Its /dev is
# a tmpfs with device nodes of its own and a new devpts instance; nothing of
# the host's /dev is bound into it. A foreign ARCH needs qemu-user-static's
# binfmt handlers on the host.
#   usage: tools/chroot.sh create SUITE ARCH DIR [PACKAGE...]
#          tools/chroot.sh run DIR COMMAND...
#   MIRROR the Debian archive (http://deb.debian.org/debian)
#   SECURITY_MIRROR its security archive (http://deb.debian.org/debian-security)
set -euo pipefail

MIRROR=${MIRROR:-http://deb.debian.org/debian}
SECURITY_MIRROR=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}

usage() {
  echo "usage: tools/chroot.sh create SUITE ARCH DIR [PACKAGE...] | run DIR COMMAND..." >&2
  exit 2
}

# The sources of a stable or testing release; unstable has neither updates
# nor security archive.
sources() {
  local suite=$1
  echo "deb $MIRROR $suite main"
  case $suite in
    sid | unstable | experimental) ;;
    *)
      echo "deb $MIRROR $suite-updates main"
      echo "deb $SECURITY_MIRROR $suite-security main"
      ;;
  esac
}

# Builds in DIR.new and renames it only when mmdebstrap succeeded, so that a
# broken attempt is never taken for a chroot. mmdebstrap's own mounts stay in
# a private namespace, and it makes the device nodes itself instead of
# binding the host's.
create() {
  [ $# -ge 3 ] || usage
  local suite=$1 arch=$2 dir=$3 include
  shift 3
  include=$(IFS=,; echo "$*")
  [ ! -e "$dir" ] || { echo "chroot: $dir exists already; remove it first" >&2; exit 1; }
  command -v mmdebstrap >/dev/null || { echo "chroot: mmdebstrap is not installed" >&2; exit 1; }
  [ "$(id -u)" -eq 0 ] || { echo "chroot: creating a chroot needs root" >&2; exit 1; }
  rm -rf --one-file-system "$dir.new"
  mkdir -p "$dir.new"
  local sources_list
  mapfile -t sources_list < <(sources "$suite")
  unshare --mount --pid --fork --mount-proc --propagation private \
    mmdebstrap --mode=root --variant=apt --architectures="$arch" --skip=chroot/mount/dev \
    ${include:+--include="$include"} --format=directory "$suite" "$dir.new" "${sources_list[@]}" ||
    { echo "chroot: mmdebstrap could not create $suite/$arch in $dir.new" >&2; exit 1; }
  mv "$dir.new" "$dir"
}

# What runs in the new namespaces: mounts of their own, then COMMAND in the
# chroot. PID 1 of the namespace is this shell, so every process that
# COMMAND leaves behind ends with it.
inside() {
  local root=$1
  shift
  [ $$ -eq 1 ] || { echo "chroot: inside runs only as the first process of new namespaces" >&2; exit 2; }
  mount --make-rprivate /
  mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
  mount -t tmpfs -o nosuid,mode=0755,size=64m dev "$root/dev"
  local node
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    mknod -m 0666 "$root/dev/$name" c "$major" "$minor"
  done
  mkdir -m 0755 "$root/dev/pts"
  mkdir -m 1777 "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5,nosuid,noexec devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  mount -t tmpfs -o nosuid,nodev,mode=1777 shm "$root/dev/shm"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

run() {
  [ $# -ge 2 ] || usage
  local root
  root=$(realpath "$1")
  shift
  [ -x "$root/usr/bin/env" ] || { echo "chroot: $root holds no chroot (no usr/bin/env)" >&2; exit 1; }
  [ "$(id -u)" -eq 0 ] || { echo "chroot: running in a chroot needs root" >&2; exit 1; }
  unshare --mount --pid --ipc --uts --fork --propagation private "$0" inside "$root" "$@"
}

case ${1:-} in
  create) shift; create "$@" ;;
  run) shift; run "$@" ;;
  inside) shift; inside "$@" ;;
  *) usage ;;
esac
