#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree into FOLDER, which must be new or empty. In a git
# work tree: the files git knows, as they stand in the working tree, and new
# ones it does not ignore. In an unpacked source without git: every file but
# the build folders (build, build-*, and those holding a CMakeCache.txt),
# FOLDER and the SKIPped folders.
#   usage: tools/copy_source.sh FOLDER [SKIP...]
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf - | tar -xf - -C "$out"
else
  skip=(--exclude=./build --exclude='./build-*')
  for folder in "$out" "$@"; do
    skip+=(--exclude="./$(realpath --relative-to=. "$folder")")
  done
  for cache in */CMakeCache.txt; do
    [ -e "$cache" ] && skip+=(--exclude="./${cache%/CMakeCache.txt}")
  done
  tar "${skip[@]}" -cf - . | tar -xf - -C "$out"
fi
