# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the chroot steps: the supported Debian releases by name, and
# whether the archive of one is in reach.
#   MIRROR the Debian archive (http://deb.debian.org/debian)
mirror=${MIRROR:-http://deb.debian.org/debian}

# The codename of RELEASE: "this" is this machine's, "other" the other
# supported one (trixie on bookworm, bookworm on trixie), any other name
# itself. Empty, with a message, where this machine runs neither.
release_named() {
  local host
  host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  case $1:$host in
    this:*) echo "$host" ;;
    other:bookworm) echo trixie ;;
    other:trixie) echo bookworm ;;
    other:*) echo "this host runs '$host', neither bookworm nor trixie: name the release" >&2 ;;
    *) echo "$1" ;;
  esac
}

# Succeeds where the archive answers for SUITE within 20 seconds.
archive_answers() {
  local probe status=0
  probe=$(mktemp)
  /usr/lib/apt/apt-helper -o Acquire::http::Timeout=20 download-file "$mirror/dists/$1/InRelease" "$probe" \
    >/dev/null 2>&1 || status=1
  rm -f "$probe"
  return "$status"
}
