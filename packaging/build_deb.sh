#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the tree, so that neither the
# build nor the .deb, which dpkg-buildpackage writes beside the source
# folder, lands in the working tree. The package's own test run is left
# out: make test runs the same tests on its own build.
#   usage: packaging/build_deb.sh FOLDER JOBS
set -euo pipefail
cd "$(dirname "$0")/.."

out=$1
jobs=$2
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

tools/copy_source.sh "$out/source" "$out"

cd "$out/source"
DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b -Pnocheck >"$out/build.log" 2>&1 ||
  { tail -n 40 "$out/build.log" >&2; echo "dpkg-buildpackage failed; the whole log: $out/build.log" >&2; exit 1; }
ls "$out"/locator_*.deb "$out"/locator-cli_*.deb "$out"/locator-cli-map_*.deb "$out"/python3-locator_*.deb
