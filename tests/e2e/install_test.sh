#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staged prefix and checks the tree: the program,
# the pictures in the folder the desktop entry starts it in, both icon sizes
# under the entry's icon name, and metainfo naming that same entry; both
# files must pass their validators without a single remark.
#   usage: install_test.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
prefix=/opt/locator-test
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

expect_file() {
  [ -f "$stage$1" ] || fail "missing: $1"
}

key() {
  sed -n "s/^$1=//p" "$2"
}

png_width() {
  od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -x "$stage$prefix/bin/Locator" ] || fail "missing or not executable: $prefix/bin/Locator"

entries=("$stage$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || { echo "expected one desktop entry, found: ${entries[*]}" >&2; exit 1; }
entry=${entries[0]}
id=$(basename "$entry" .desktop)

folder=$(key Path "$entry")
[ "$folder" = "$prefix/share/locator/maps" ] || fail "Path=$folder is not the installed maps folder"
expect_file "$folder/world.bmp"
expect_file "$folder/europa.bmp"
[ "$(key Exec "$entry")" = "\"$prefix/bin/Locator\"" ] || fail "Exec does not start the installed program"
[ "$(key TryExec "$entry")" = "$prefix/bin/Locator" ] || fail "TryExec does not name the installed program"

icon=$(key Icon "$entry")
for size in 32 128; do
  file=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  expect_file "$file"
  [ -f "$stage$file" ] && [ "$(png_width "$stage$file")" -ne "$size" ] && fail "$file is not $size pixels wide"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
expect_file "$metainfo"
grep -q "<id>$id</id>" "$stage$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage$metainfo" ||
  fail "metainfo does not launch $id.desktop"

remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
appstreamcli validate --no-net --strict "$stage$metainfo" >"$stage/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$stage/appstream.log")"

exit $((failures > 0))
