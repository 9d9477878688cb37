#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staged prefix and checks the tree: the command
# leading to the program file, the pictures in the maps folder the program
# finds from its own place, every icon size and the scalable icon under the
# entry's icon name, metainfo naming that same entry, both manual pages,
# whose FILES name the paths of this prefix, and locator-cli with its manual
# pages, completion and German catalogue; the entry must pass its validator
# without a single remark. Then runs the installed command from an empty
# folder: "Weltkarte" must show the installed world map. The
# metainfo's validation is the package test's (tests/packaging/deb_test.sh).
#   usage: install_test.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)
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

[ -x "$stage$prefix/libexec/locator/Locator" ] || fail "missing or not executable: $prefix/libexec/locator/Locator"
[ "$(readlink "$stage$prefix/bin/locator")" = ../libexec/locator/Locator ] ||
  fail "$prefix/bin/locator does not lead to the program file"

entries=("$stage$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || { echo "expected one desktop entry, found: ${entries[*]}" >&2; exit 1; }
entry=${entries[0]}
id=$(basename "$entry" .desktop)

[ -z "$(key Path "$entry")" ] || fail "the entry sets a working directory: the program finds its maps itself"
expect_file "$prefix/share/locator/maps/world.bmp"
expect_file "$prefix/share/locator/maps/europa.bmp"
[ "$(key Exec "$entry")" = "\"$prefix/bin/locator\"" ] || fail "Exec does not start the installed command"
[ "$(key TryExec "$entry")" = "$prefix/bin/locator" ] || fail "TryExec does not name the installed command"

icon=$(key Icon "$entry")
for size in 32 48 64 128 256; do
  file=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  expect_file "$file"
  [ -f "$stage$file" ] && [ "$(png_width "$stage$file")" -ne "$size" ] && fail "$file is not $size pixels wide"
done

expect_file "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
for page in man1/locator.1 de/man1/locator.1; do
  expect_file "$prefix/share/man/$page"
  for path in "$prefix/bin/locator" "$prefix/libexec/locator/Locator" "$prefix/share/locator/maps/world.bmp"; do
    grep -qF "$path" "$stage$prefix/share/man/$page" || fail "$page does not name $path among its files"
  done
done
[ -n "$(key StartupWMClass "$entry")" ] || fail "the entry names no StartupWMClass"
[ -x "$stage$prefix/bin/locator-cli" ] || fail "missing or not executable: $prefix/bin/locator-cli"
expect_file "$prefix/share/man/man1/locator-cli.1"
expect_file "$prefix/share/man/de/man1/locator-cli.1"
expect_file "$prefix/share/bash-completion/completions/locator-cli"
expect_file "$prefix/share/locale/de/LC_MESSAGES/locator-cli.mo"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
expect_file "$metainfo"
grep -q "<id>$id</id>" "$stage$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage$metainfo" ||
  fail "metainfo does not launch $id.desktop"

remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

mkdir "$stage/empty"
"$here/accessibility_test.sh" "$stage$prefix/bin/locator" "$stage/empty" world_map ||
  fail "the installed command, run from an empty folder, does not show the installed world map"

exit $((failures > 0))
