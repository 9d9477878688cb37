#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the README's screenshot on a private X server: the built program
# beside the map pictures, the world map chosen, its window alone.
#   usage: tools/screenshot.sh BUILD_FOLDER [PNG]   (default docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=$root/${1:?usage: tools/screenshot.sh BUILD_FOLDER [PNG]}/app/Locator
picture=${2:-docs/screenshot.png}
. tests/e2e/xserver.sh
start_server

(cd maps && exec "$program") 2>"$scratch/stderr" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Locator$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1
# The "Weltkarte" button, in window coordinates.
xdotool mousemove $((X + 412)) $((Y + 188)) click 1
xdotool mousemove 1000 700
sleep 1
import -window "$window" "$scratch/shot.png"
# Without a time stamp and other ancillary chunks, the same window gives the same bytes.
convert "$scratch/shot.png" -strip "$picture"
kill "$app"
