#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a private X server in the given folder (an empty
# scratch folder without one), closes its window as a window manager would
# and expects a clean end: no other window, exit code 0, nothing on stderr.
#   usage: window_test.sh LOCATOR CLOSE_WINDOW [FOLDER]
set -euo pipefail

program=$1
close_window=$2
timeout_seconds=20
. "$(dirname "$0")/xserver.sh"

folder=${3:-$scratch/empty}
mkdir -p "$folder"
start_server

(cd "$folder" && exec "$program") 2>"$scratch/stderr" &
app=$!
"$close_window" Locator "$timeout_seconds" || fail "the window could not be closed"
await_end "$timeout_seconds"
exit 0
