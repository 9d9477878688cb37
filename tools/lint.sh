#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lints the C++ sources: no file includes across the layers
# (tools/check_layers.py), clang-format must leave every file as it stands,
# and clang-tidy (checks in .clang-tidy) must find nothing in the project's
# .cpp files that the given builds compile; generated files (moc, rcc) in
# the build trees are skipped, but made first, as the sources include some.
# The builds need only be configured. The tree is kept clean for the
# clang-format and clang-tidy of both supported releases, 14 on Debian 12 and
# 19 on Debian 13; under any other version both are skipped, and said so.
#   usage: tools/lint.sh BUILD_FOLDER...
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

folders=()
for folder in $(awk '/^[a-z]/ { print $1 }' tools/rooms.txt) tests bench fuzz; do
  [ -d "$folder" ] && folders+=("$folder")
done
ours="^$root/($(IFS='|'; echo "${folders[*]}"))/"

kept_for="14 19"

status=0
tools/check_layers.py || status=1
version=$(clang-format --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p')
if ! grep -qw -- "$version" <<<"$kept_for"; then
  echo "SKIPPED: 1 step, clang-format and clang-tidy: the tree is kept clean for versions $kept_for, this is '$version'"
  exit "$status"
fi
# Under qemu-user clang-tidy takes ten times as long, on the tree that the
# run on the build machine lints: LINTED_NATIVELY names that machine's
# architecture.
if [ -n "${LINTED_NATIVELY:-}" ]; then
  echo "SKIPPED: 1 step, clang-format and clang-tidy: the same tree is linted natively on $LINTED_NATIVELY"
  exit "$status"
fi
find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run --Werror || status=1

database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
builds=()
for build in "$@"; do
  builds+=("$(cd "$build" && pwd)")
  mapfile -t generators < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([A-Za-z0-9_.-]*_autogen\)$/\1/p')
  [ ${#generators[@]} -eq 0 ] || cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${generators[@]}" >/dev/null
done
# The headers, also as the builds' layer links reach them.
headers="^($root|$(IFS='|'; echo "${builds[*]/%//layers/[a-z]+}"))/($(IFS='|'; echo "${folders[*]}"))/"
cmake -DBUILDS="$(IFS=';'; echo "${builds[*]}")" -DSOURCES="$ours.*\\.cpp\$" -DOUTPUT="$database" \
  -P tools/MergeCompileCommands.cmake

# Findings only: clang-tidy's tallies of suppressed warnings are dropped.
tidy_one='out=$(clang-tidy -p "$0" --quiet --header-filter="$1" "$2" 2>&1) ||
  { printf "%s\n" "$out" | grep -v "warnings\{0,1\} generated\.$"; exit 1; }'
tr '\n' '\0' <"$database/sources.txt" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c "$tidy_one" "$database" "$headers" || status=1
exit "$status"
