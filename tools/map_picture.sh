#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the README's map: the built locator-cli map of JO62QM with a real
# log of the shared ADIF corpus, read where it lies beside the project, at
# a fixed time, so that the same program gives the same picture.
#   usage: tools/map_picture.sh BUILD_FOLDER [PNG]   (default docs/map.png)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:?usage: tools/map_picture.sh BUILD_FOLDER [PNG]}/cli/locator-cli
picture=${2:-docs/map.png}
log=../shared/adif-corpus/logs/magicbug-Cloudlog_lotwreport.adi
[ -r "$log" ] || { echo "map_picture: $log is not there; the picture needs the shared ADIF corpus" >&2; exit 1; }
SOURCE_DATE_EPOCH=1798761600 LC_ALL=C.UTF-8 "$program" map --home JO62QM --size 720 "$log" -o "$picture"
