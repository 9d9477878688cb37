#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree into FOLDER, which must exist, for a build that
# must not write into the working tree. In a git work tree: the files git
# knows, as they stand in the working tree, and new ones it does not ignore.
# In an unpacked source without git: every file but the build folders
# (those holding a CMakeCache.txt) and those named as SKIP.
#   usage: tools/copy_tree.sh FOLDER [SKIP...]
set -euo pipefail
cd "$(dirname "$0")/.."

into=$(cd "$1" && pwd)
shift
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf - | tar -xf - -C "$into"
else
  skip=()
  for folder in "$@"; do
    skip+=(--exclude="./$(realpath --relative-to=. "$folder")")
  done
  for cache in */CMakeCache.txt; do
    [ -e "$cache" ] && skip+=(--exclude="./${cache%/CMakeCache.txt}")
  done
  tar "${skip[@]}" -cf - . | tar -xf - -C "$into"
fi
